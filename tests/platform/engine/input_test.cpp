/*
 * Feeds scripted keys, mouse buttons and touches to the engine's Input and reads them back frame
 * by frame. Calls such as PressKey or BeginTouch are only queued; the next Step applies them, so
 * each test alternates between queueing, stepping and checking. Down and up edges last for a
 * single frame, while the held state stays until a release. Events that would hide each other in
 * one frame are spread over several.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace platform {
namespace {

class InputTest : public ::testing::Test {
protected:
    Engine engine;
    // Bound to the engine's own input, so the engine has to be declared first.
    Input& input = engine.GetInput();
    void Step() { engine.Step(0.1f); }
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    input.PressKey(KeyCode::Space);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));  // not before the step
    Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_TRUE(input.AnyKeyDown());
    Step();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    input.ReleaseKey(KeyCode::Space);
    Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    Step();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
}

// Press and release of one key are split, as a key going down and up in the same frame would never
// read as held. Taps of different keys do not wait for each other: F1 and A both go down in the
// first frame.
TEST_F(InputTest, TapSpreadsPressAndReleaseOverTwoFrames) {
    input.TapKey(KeyCode::F1);
    input.TapKey(KeyCode::A);
    Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::F1));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::F1));
    Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::F1));
    EXPECT_FALSE(input.GetKey(KeyCode::A));
}

TEST_F(InputTest, MouseButtonsAndPointer) {
    input.SetPointer({100, 200});
    input.PressMouseButton(0);
    Step();
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 200));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButton(1));
    EXPECT_FALSE(input.GetMouseButton(7));  // out of range reads as up
    input.ReleaseMouseButton(0);
    Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

struct TouchFrame {
    TouchPhase Phase;
    glm::vec2 Position;
    glm::vec2 Delta;
};

// One frame per phase, although everything is queued at once. The two moves collapse into one that
// ends at {20, 12}; its delta is measured from where the touch began, so {20 - 10, 12 - 10} = {10,
// 2}. Ended keeps the position with a zero delta, and a frame later the touch is gone.
TEST_F(InputTest, TouchPhasesAcrossFrames) {
    input.BeginTouch(3, {10, 10});
    input.MoveTouch(3, {15, 10});  // queued behind Began: next frame
    input.MoveTouch(3, {20, 12});  // merges with the previous move
    input.EndTouch(3);
    const std::vector<TouchFrame> expected = {
        {TouchPhase::Began, {10, 10}, {0, 0}},
        {TouchPhase::Moved, {20, 12}, {10, 2}},
        {TouchPhase::Ended, {20, 12}, {0, 0}},
    };
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        Step();
        // Stops the test at once if there is no touch, since the lines below read index 0.
        ASSERT_EQ(input.TouchCount(), 1) << "frame " << frame;
        const Touch& t = input.GetTouch(0);
        EXPECT_EQ(t.FingerId, 3);
        EXPECT_EQ(t.Phase, expected[frame].Phase) << "frame " << frame;
        EXPECT_EQ(t.Position, expected[frame].Position) << "frame " << frame;
        EXPECT_EQ(t.DeltaPosition, expected[frame].Delta) << "frame " << frame;
    }
    Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, HeldTouchBecomesStationaryAndFingersAreIndependent) {
    input.BeginTouch(0, {1, 1});
    Step();
    input.BeginTouch(1, {5, 5});
    input.MoveTouch(0, {2, 1});
    Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(1).Phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(input.GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, glm::vec2(0));
    // A finished touch is still reported for one frame with its final phase and is dropped in the
    // next, which leaves only finger 0.
    input.CancelTouch(1);
    Step();
    EXPECT_EQ(input.GetTouch(1).Phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(input.TouchCount(), 1);
}

// Input scripted from inside a frame (a bot component) shows on the next frame.
class Bot : public Component {
public:
    int SawDown = -1;
    void Update() override {
        // The press is queued during frame 1, so this check first succeeds in frame 2 and stores
        // 2. The -1 means that the key was never seen going down.
        if (GetInput().GetKeyDown(KeyCode::Return)) SawDown = static_cast<int>(GetTime().FrameCount());
        if (GetTime().FrameCount() == 1) GetInput().PressKey(KeyCode::Return);
    }
};

TEST_F(InputTest, ScriptedDuringFrameAppliesNextFrame) {
    Bot& bot = engine.CreateGameObject("bot").AddComponent<Bot>();
    Step();
    EXPECT_EQ(bot.SawDown, -1);
    Step();
    EXPECT_EQ(bot.SawDown, 2);
}

TEST_F(InputTest, ResetDropsEverything) {
    input.PressKey(KeyCode::W);
    input.BeginTouch(0, {0, 0});
    Step();
    // Queued but not yet applied when Reset is called, so it must not turn up later as a key-up
    // edge.
    input.ReleaseKey(KeyCode::W);
    input.Reset();
    Step();
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::W));
    EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
}  // namespace platform
