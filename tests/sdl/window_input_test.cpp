/*
 * Queues SDL mouse, key and window events by hand, runs whole frames, and checks what the engine
 * then reports as touches, key states, clicks and screen size. The fixture's Frame() polls the
 * queue, steps the engine, renders and reads the pixels back, so an event has to be pushed before
 * the frame that should see it. The later tests leave input aside: they swap in a flat-coloured
 * scene, save screenshots through the runner and decode the files again to compare pixels.
 */
#include <filesystem>

#include "platform/sdl/image_io.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "tests/sdl/window_fixture.h"

namespace platform::sdl::test {
namespace {

// The sizes are read before the first Frame(), so opening the runner alone must have set the
// engine's screen.
TEST_F(WindowTest, OpensPortraitAndTheScreenFollows) {
    EXPECT_EQ(runner->GetWindow().DrawableSize(), glm::ivec2(kWidth, kHeight));
    EXPECT_EQ(engine.GetScreen().Width(), kWidth);
    EXPECT_EQ(engine.GetScreen().Height(), kHeight);
    Frame();
    // The default frame is the sky: lighter at the bottom than at the top.
    EXPECT_GT(At(kWidth / 2, 5).r, At(kWidth / 2, kHeight - 5).r);
}

TEST_F(WindowTest, ADragArrivesAsOneFingerWithItsPhases) {
    const uint32_t id = runner->GetWindow().Id();
    struct Step {
        std::function<void()> push;
        TouchPhase phase;
        glm::vec2 position;
    };
    // Window points from the top-left to screen pixels from the bottom-left (pixel centres).
    const Step steps[] = {
        {[&] { PushMouseButton(id, true, 100, 200); }, TouchPhase::Began, {100.5f, 759.5f}},
        {[&] { PushMotion(id, 150, 210, true); }, TouchPhase::Moved, {150.5f, 749.5f}},
        {[] {}, TouchPhase::Stationary, {150.5f, 749.5f}},
        {[&] { PushMotion(id, 200, 210, true); }, TouchPhase::Moved, {200.5f, 749.5f}},
        {[&] { PushMouseButton(id, false, 200, 210); }, TouchPhase::Ended, {200.5f, 749.5f}},
    };
    // A press at window point (100, 200) lands at (100 + 0.5, 960 - 200 - 0.5) = (100.5, 759.5).
    // The third step pushes nothing, so the held finger has to turn Stationary and keep its last
    // position.
    for (const Step& step : steps) {
        step.push();
        Frame();
        const Input& input = engine.GetInput();
        ASSERT_EQ(input.TouchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).FingerId, InputBridge::kMouseFinger);
        EXPECT_EQ(input.GetTouch(0).Phase, step.phase);
        // Halves are exact in a float, so the positions can be compared without a tolerance.
        EXPECT_EQ(input.GetTouch(0).Position, step.position);
        // One finger, not also a mouse button: the UI would see the press twice.
        EXPECT_FALSE(engine.GetInput().GetMouseButton(0));
    }
    // The Ended touch lasts one frame; the next, with no new event, has to report no finger.
    Frame();
    EXPECT_EQ(engine.GetInput().TouchCount(), 0);

    // A release away from where the finger last was moves it there, then ends it.
    PushMouseButton(id, true, 10, 10);
    // Both events wait in the queue for the same poll, yet three frames follow: the finger shows
    // one phase per frame, so the move and the end must be held over, not lost.
    PushMouseButton(id, false, 30, 10);
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Frame();
        ASSERT_EQ(engine.GetInput().TouchCount(), 1);
        EXPECT_EQ(engine.GetInput().GetTouch(0).Phase, phase);
    }
    EXPECT_EQ(engine.GetInput().GetTouch(0).Position, glm::vec2(30.5f, 949.5f));
}

TEST_F(WindowTest, AClickOnAButtonClicksItOnce) {
    GameObject& root = engine.CreateGameObject("Canvas");
    root.AddComponent<ui::Canvas>();
    root.AddComponent<ui::CanvasScaler>().SetReferenceResolution({float(kWidth), float(kHeight)});
    root.AddComponent<ui::RectTransform>();
    GameObject& buttonObject = engine.CreateGameObject("Button", &root.GetTransform());
    auto& rect = buttonObject.AddComponent<ui::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({200, 200});  // the bottom-left corner of the window
    buttonObject.AddComponent<ui::Image>();
    int clicks = 0;
    buttonObject.AddComponent<ui::Button>().OnClick += [&] { ++clicks; };
    engine.CreateGameObject("EventSystem").AddComponent<ui::UIEventSystem>();

    const uint32_t id = runner->GetWindow().Id();
    // Window y 910 is 960 - 910 - 0.5 = 49.5 from the bottom, inside the 200-unit button; the
    // reference resolution equals the window's size, so a unit is a pixel.
    PushMouseButton(id, true, 50, kHeight - 50);
    Frame();
    PushMouseButton(id, false, 50, kHeight - 50);
    Frame();
    // An idle frame after the release, so that a click repeated late would be counted too.
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, KeysReachTheKeyInput) {
    PushKey(true, SDLK_a);
    Frame();
    EXPECT_TRUE(engine.GetInput().GetKeyDown(KeyCode::A));
    PushKey(false, SDLK_a);
    Frame();
    EXPECT_TRUE(engine.GetInput().GetKeyUp(KeyCode::A));
    EXPECT_EQ(InputBridge::MapKey(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(InputBridge::MapKey(SDLK_9), KeyCode::Alpha9);
    // A key without a counterpart gives an empty optional, not some default code.
    EXPECT_EQ(InputBridge::MapKey(SDLK_CAPSLOCK), std::nullopt);
}

TEST_F(WindowTest, ResizeUpdatesTheScreenAndTheGameGoesOn) {
    int changes = 0;
    auto token = engine.GetScreen().Changed += [&] { ++changes; };
    runner->GetWindow().SetSize(600, 800);
    // Pushed by hand so that the next poll finds a size event whenever the window system delivers
    // its own. Changed may then fire more than once, hence the at-least check below.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.windowID = runner->GetWindow().Id();
    e.window.data1 = 600;
    e.window.data2 = 800;
    SDL_PushEvent(&e);
    const long before = engine.GetTime().FrameCount();
    Frame();
    EXPECT_EQ(engine.GetScreen().Width(), 600);
    EXPECT_EQ(engine.GetScreen().Height(), 800);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(size, glm::ivec2(600, 800));
    Frame();
    EXPECT_EQ(engine.GetTime().FrameCount(), before + 2);
    // The handler refers to a local counter, while the engine is a fixture member that outlives
    // this body, so it has to be removed here.
    engine.GetScreen().Changed -= token;
}

TEST_F(WindowTest, ScreenshotWritesThePictureAsPng) {
    runner->SceneSource = [](SceneFrame& frame) {
        frame.Sky.Enabled = false;
        frame.ClearColor = {0.0f, 1.0f, 0.0f, 1.0f};
    };
    Frame();
    runner->Render();  // the back buffer again, as the loop saves it before presenting
    const std::string path = ArtefactDir() + "/window-screenshot.png";
    // The artefact folder can outlast a run, and a file left there could pass for a new one.
    std::filesystem::remove(path);
    ASSERT_TRUE(runner->SaveScreenshot(path));
    const auto image = DecodeImageFile(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width, kWidth);
    EXPECT_EQ(image->Height, kHeight);
    EXPECT_EQ(image->Pixels[1], 255);
    EXPECT_EQ(image->Pixels[0], 0);
}

// The loop of a screenshot run: every frame gets the fixed delta whatever the clock
// says, nothing waits, and each asked frame is saved (frames the run never reaches are not).
TEST_F(WindowTest, RunWithAFixedStepSavesEachAskedFrameWithoutPacing) {
    runner->SceneSource = [this](SceneFrame& frame) {
        frame.Sky.Enabled = false;
        // Frame 2 red, frame 4 blue: each file holds its own frame.
        const bool second = engine.GetTime().FrameCount() == 2;
        frame.ClearColor = second ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 1);
    };
    const std::string dir = ArtefactDir();
    WindowRunOptions options;
    options.MaxFrames = 5;
    options.FixedStep = 1.0f / 60.0f;
    options.Screenshots = {{2, dir + "/run-frame-2.png"}, {4, dir + "/run-frame-4.png"}, {9, dir + "/run-frame-9.png"}};
    for (const auto& shot : options.Screenshots) std::filesystem::remove(shot.Path);

    double now = 0.0;
    int sleeps = 0;
    // Each reading moves this clock on by 0.05 s, three times the fixed step of about 0.0167 s, so
    // a delta taken from the clock would show in the list below. The second callback counts the
    // waits.
    FramePacer slowClock([&now] { return now += 0.05; }, [&sleeps](double) { ++sleeps; });
    std::vector<float> deltas;
    // The callback has to step the engine itself: the scene above picks its colour by the engine's
    // frame count.
    const long frames = runner->Run(options, [&](float dt) {
        deltas.push_back(dt);
        engine.Step(dt);
    }, slowClock);

    EXPECT_EQ(frames, 5);
    EXPECT_EQ(deltas, std::vector<float>(5, 1.0f / 60.0f));
    EXPECT_EQ(sleeps, 0);
    const auto second = DecodeImageFile(dir + "/run-frame-2.png");
    const auto fourth = DecodeImageFile(dir + "/run-frame-4.png");
    ASSERT_TRUE(second && fourth);
    EXPECT_EQ(glm::ivec3(second->Pixels[0], second->Pixels[1], second->Pixels[2]), glm::ivec3(255, 0, 0));
    EXPECT_EQ(glm::ivec3(fourth->Pixels[0], fourth->Pixels[1], fourth->Pixels[2]), glm::ivec3(0, 0, 255));
    EXPECT_FALSE(std::filesystem::exists(dir + "/run-frame-9.png"));
}

TEST(ImageIo, FlipRowsSwapsTopAndBottom) {
    std::vector<uint8_t> rgba = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};  // 1x3
    // With an odd number of rows the middle one stays where it is.
    FlipRows(rgba, 1, 3);
    EXPECT_EQ(rgba, (std::vector<uint8_t>{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace platform::sdl::test
