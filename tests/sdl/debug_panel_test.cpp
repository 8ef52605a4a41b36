#include "platform/debug/debug_options.h"
#include "window_fixture.h"

namespace platform::sdl::test {
namespace {

void PushKey(SDL_Keycode key) {
    for (bool down : {true, false}) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

TEST_F(WindowTest, DebugPanelTogglesWithItsKeysAndDrawsTheOptions) {
    auto& options = debug::DebugOptions::Instance();
    bool flag = false;
    int number = 3;
    const auto token = options.Add({
        debug::DebugOptions::Action("Level", "Win", [] {}),
        debug::DebugOptions::Toggle("Level", "God mode", [&] { return flag; }, [&](bool v) { flag = v; }),
        debug::DebugOption{"Coins", "Cheats", debug::OptionKind::Int, {}, [&] { return debug::OptionValue{number}; },
                           [&](const debug::OptionValue& v) { number = std::get<int>(v); }, 0},
        debug::DebugOption{"Seed", "Cheats", debug::OptionKind::Text, {}, [] { return debug::OptionValue{std::string("42")}; },
                           {}, 0},
    });
    runner->SceneSource = [](SceneFrame& f) {
        f.Sky.Enabled = false;
        f.ClearColor = {0, 0, 0, 1};
    };
    Frame();
    EXPECT_FALSE(runner->Panel().IsVisible());
    auto litPixels = [&] {
        int lit = 0;
        for (int y = kHeight - 300; y < kHeight - 20; y += 4)
            for (int x = 20; x < 300; x += 4) lit += At(x, y).r + At(x, y).g + At(x, y).b > 30;
        return lit;
    };
    EXPECT_EQ(litPixels(), 0);

    PushKey(SDLK_F1);
    Frame();
    Frame();
    EXPECT_TRUE(runner->Panel().IsVisible());
    EXPECT_GT(litPixels(), 100);  // the panel's window in the top-left corner

    PushKey(SDLK_BACKQUOTE);
    Frame();
    EXPECT_FALSE(runner->Panel().IsVisible());
    EXPECT_EQ(litPixels(), 0);
    options.Remove(token);
}

}  // namespace
}  // namespace platform::sdl::test
