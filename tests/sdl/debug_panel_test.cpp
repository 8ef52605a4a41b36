#include "platform/debug/debug_options.h"
#include "tests/sdl/window_fixture.h"

namespace platform::sdl::test {
namespace {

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

    PushKeyPress(SDLK_F1);
    Frame();
    Frame();
    EXPECT_TRUE(runner->Panel().IsVisible());
    EXPECT_GT(litPixels(), 100);  // the panel's window in the top-left corner

    PushKeyPress(SDLK_BACKQUOTE);
    Frame();
    EXPECT_FALSE(runner->Panel().IsVisible());
    EXPECT_EQ(litPixels(), 0);
    options.Remove(token);
}

// An action may change the registry it is listed in (here it removes its own group):
// the panel runs it after walking the list. The click lands on the panel, not the game.
TEST_F(WindowTest, DebugPanelActionsMayChangeTheOptionsTheyComeFrom) {
    auto& options = debug::DebugOptions::Instance();
    int runs = 0;
    debug::DebugOptions::Token token = 0;
    token = options.Add({debug::DebugOptions::Action("Level", "Win", [&] {
        ++runs;
        options.Remove(token);
        options.Add({debug::DebugOptions::Action("Level", "Again", [] {})});
    })});
    runner->Panel().SetVisible(true);
    Frame();
    // The first item under the first header: the panel sits at (10, 10) with the default style.
    const uint32_t id = runner->GetWindow().Id();
    const int x = 26, y = 68;
    // The panel reads the pointer from SDL's own state, so the pointer really moves there.
    SDL_WarpMouseInWindow(runner->GetWindow().Handle(), x, y);
    PushMotion(id, x, y, false);
    Frame();
    Frame();
    // The display server applies the warp in its own time; on a busy machine that can
    // take more than two frames, so the click waits until SDL sees the pointer there.
    for (int frame = 0; frame < 300; ++frame) {
        int px = -1, py = -1;
        SDL_GetMouseState(&px, &py);
        if (px == x && py == y) break;
        Frame();
    }
    // The panel knows the item under the pointer only a frame after the pointer got there.
    Frame();
    Frame();
    PushMouseButton(id, true, x, y);
    Frame();
    Frame();
    PushMouseButton(id, false, x, y);
    Frame();
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(engine.GetInput().TouchCount(), 0);
    EXPECT_NE(options.Find("Level", "Again"), nullptr);
    EXPECT_EQ(options.Find("Level", "Win"), nullptr);
    options.Clear();
}

}  // namespace
}  // namespace platform::sdl::test
