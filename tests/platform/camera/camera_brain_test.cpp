/*
 * Steps an engine and checks which virtual camera a brain selects and how its position and field
 * of view reach the rendering camera. The fixture's helpers create the virtual cameras and one
 * game object that holds both camera and brain. Selection comes from an explicit activation or
 * else from priority, and a change is either blended over time or cut. The tests step the engine
 * after a change before they read the resulting pose.
 */
#include <gtest/gtest.h>

#include "platform/camera/camera_brain.h"
#include "platform/camera/mixing_camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"

namespace platform::camera {
namespace {

constexpr float kTol = 1e-4f;

class CameraRig : public ::testing::Test {
protected:
    // With the default priority of 10, a camera created here outranks those the tests give
    // priority 0, which then go live only when activated.
    VirtualCamera& Virtual(const std::string& name, glm::vec3 position, float fov, int priority = 10) {
        GameObject& go = engine.CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        return go.AddComponent<VirtualCamera>(VirtualCameraDesc{.Priority = priority, .FieldOfView = fov});
    }
    // Also sets the camera member, so call it before Shown() or any use of camera, which is null
    // until then.
    CameraBrain& Brain(float blend = 1.0f, tween::Ease ease = tween::Ease::Linear) {
        GameObject& go = engine.CreateGameObject("main");
        camera = &go.AddComponent<Camera>();
        return go.AddComponent<CameraBrain>(CameraBrainDesc{.DefaultBlendTime = blend, .DefaultEase = ease});
    }
    glm::vec3 Shown() { return camera->GetTransform().Position(); }

    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(CameraRig, BlendsToTheActivatedCameraAndCuts) {
    Virtual("default", {0, 0, 0}, 40);
    Virtual("coloring", {10, 0, 0}, 60, 0);
    CameraBrain& brain = Brain(1.0f);
    engine.Step(0.1f);
    EXPECT_EQ(brain.ActiveCamera()->GetGameObject().Name(), "default");  // the first camera cuts in
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_NEAR(camera->FieldOfView, 40.0f, kTol);

    ASSERT_TRUE(brain.Activate("coloring"));
    struct Point {
        float Dt;
        float X;
        float Fov;
    };
    // Linear ease over the default 1 s; the switch frame counts.
    const Point points[] = {{0.25f, 2.5f, 45.0f}, {0.25f, 5.0f, 50.0f}, {0.25f, 7.5f, 55.0f}, {0.25f, 10.0f, 60.0f}};
    // The steps add up to 0.25, 0.5, 0.75 and 1 s. At 0.75, x is 10 * 0.75 = 7.5 and the field of
    // view 40 + 20 * 0.75 = 55. The last step completes the blend.
    for (const Point& p : points) {
        engine.Step(p.Dt);
        EXPECT_NEAR(Shown().x, p.X, kTol);
        EXPECT_NEAR(camera->FieldOfView, p.Fov, kTol);
    }
    EXPECT_FALSE(brain.IsBlending());

    // An explicit blend time, cut halfway.
    ASSERT_TRUE(brain.Activate("default", 2.0f));
    // One second of two is half the way back from x = 10 to x = 0.
    engine.Step(1.0f);
    EXPECT_NEAR(Shown().x, 5.0f, kTol);
    EXPECT_NEAR(brain.BlendProgress(), 0.5f, kTol);
    // Drops the second that is left of the blend, so the next step shows the target itself even
    // though it lasts only 0.1 s.
    brain.Cut();
    engine.Step(0.1f);
    EXPECT_NEAR(Shown().x, 0.0f, kTol);
    EXPECT_FALSE(brain.IsBlending());

    // A blend time of 0 is a cut.
    ASSERT_TRUE(brain.Activate("coloring", 0.0f));
    engine.Step(0.1f);
    EXPECT_NEAR(Shown().x, 10.0f, kTol);
}

TEST_F(CameraRig, EaseShapesTheMidwayValueAndAnInterruptedBlendStartsWhereItWas) {
    Virtual("a", {0, 0, 0}, 40);
    Virtual("b", {10, 0, 0}, 40, 0);
    Virtual("c", {0, 10, 0}, 40, 0);
    CameraBrain& brain = Brain(1.0f, tween::Ease::InQuad);
    engine.Step(0.1f);
    brain.Activate("b");
    engine.Step(0.5f);
    EXPECT_NEAR(Shown().x, 2.5f, kTol);  // 10 * 0.5^2
    // The new blend starts from the pose on screen, not from camera b. Starting at b's x = 10
    // would make the picture jump and give 7.5 in the next x check.
    brain.Activate("c");
    engine.Step(0.5f);
    // From (2.5, 0, 0) towards (0, 10, 0) a quarter of the way.
    EXPECT_NEAR(Shown().x, 2.5f * 0.75f, kTol);
    EXPECT_NEAR(Shown().y, 2.5f, kTol);
}

TEST_F(CameraRig, PriorityPicksTheLiveCameraWhenNoneIsActivated) {
    VirtualCamera& low = Virtual("low", {0, 0, 0}, 40, 5);
    VirtualCamera& high = Virtual("high", {5, 0, 0}, 40, 20);
    // A blend time of 0 makes each switch below take effect within a single step.
    CameraBrain& brain = Brain(0.0f);
    engine.Step(0.1f);
    EXPECT_EQ(brain.ActiveCamera(), &high);
    high.SetEnabled(false);
    engine.Step(0.1f);
    EXPECT_EQ(brain.ActiveCamera(), &low);
    high.SetEnabled(true);  // equal priority, enabled later wins; higher still wins
    // Both cameras now have priority 20, so the tie goes to high, which was enabled last.
    low.Priority = 20;
    engine.Step(0.1f);
    EXPECT_EQ(brain.ActiveCamera(), &high);
    // Activation overrides the priority rule: low would lose the tie without it.
    brain.Activate("low");
    engine.Step(0.1f);
    EXPECT_EQ(brain.ActiveCamera(), &low);
    // Hands the choice back to the priority rule, where high wins the tie again.
    brain.ClearActivation();
    engine.Step(0.1f);
    EXPECT_EQ(brain.ActiveCamera(), &high);
}

TEST_F(CameraRig, MissingNameIsLoggedAndChangesNothing) {
    Virtual("default", {0, 0, 0}, 40);
    CameraBrain& brain = Brain();
    engine.Step(0.1f);
    // Starts after the first step, so the one line expected below can only come from the failed
    // Activate.
    ScopedLogCapture capture;
    EXPECT_FALSE(brain.Activate("nowhere"));
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].Text.find("nowhere"), std::string::npos);
    // Steps once more to show that the failed call left no pending switch behind.
    engine.Step(0.1f);
    EXPECT_EQ(brain.ActiveCamera()->GetGameObject().Name(), "default");
}

TEST_F(CameraRig, FollowAndLookAtTargetsWithOffsets) {
    GameObject& squad = engine.CreateGameObject("squad");
    squad.GetTransform().SetPosition({2, 0, 7});
    VirtualCamera& follow = Virtual("default", {0, 0, 0}, 40);
    // Added to the target's position: (2, 0, 7) + (0, 5, -6) puts the camera at (2, 5, 1),
    // whatever its own start position was.
    follow.FollowOffset = {0, 5, -6};
    follow.SetFollow(&squad);
    follow.SetLookAt(&squad);
    CameraBrain& brain = Brain(0.0f);
    engine.Step(0.1f);
    EXPECT_NEAR(Shown().x, 2.0f, kTol);
    EXPECT_NEAR(Shown().y, 5.0f, kTol);
    EXPECT_NEAR(Shown().z, 1.0f, kTol);
    const glm::vec3 forward = camera->GetTransform().Forward();
    // From (2, 5, 1) to the squad at (2, 0, 7) is (0, -5, 6). The dot product of two unit vectors
    // is 1 only when they point the same way.
    const glm::vec3 expected = glm::normalize(glm::vec3(0, -5, 6));
    EXPECT_NEAR(glm::dot(forward, expected), 1.0f, kTol);
    // The target is followed each step, not just when set: z = 17 - 6 = 11.
    squad.GetTransform().SetPosition({2, 0, 17});
    engine.Step(0.1f);
    EXPECT_NEAR(Shown().z, 11.0f, kTol);
    EXPECT_NEAR(brain.State().Position.z, 11.0f, kTol);
    // The virtual camera's own transform carries the pose too.
    EXPECT_NEAR(follow.GetTransform().Position().z, 11.0f, kTol);
}

TEST_F(CameraRig, MixingCameraBlendsItsChildrenByWeight) {
    GameObject& mixRoot = engine.CreateGameObject("mixing");
    auto& mixing = mixRoot.AddComponent<MixingCamera>();
    // Parenting under mixRoot is what makes a camera the mixer's child; nothing registers it by
    // hand.
    auto child = [&](const char* name, glm::vec3 p, float fov) -> VirtualCamera& {
        GameObject& go = engine.CreateGameObject(name, &mixRoot.GetTransform());
        go.GetTransform().SetPosition(p);
        return go.AddComponent<VirtualCamera>(VirtualCameraDesc{.FieldOfView = fov});
    };
    VirtualCamera& a = child("default", {0, 0, 0}, 40);
    VirtualCamera& b = child("coloring", {8, 0, 0}, 60);
    CameraBrain& brain = Brain(0.0f);
    EXPECT_EQ(brain.FindCamera("coloring"), nullptr);  // children belong to the mixer
    EXPECT_EQ(mixing.GetChildCamera("coloring"), &b);
    engine.Step(0.1f);
    EXPECT_EQ(brain.ActiveCamera(), &mixing);
    EXPECT_NEAR(Shown().x, 0.0f, kTol);  // no weights: the first child
    ASSERT_TRUE(mixing.SetWeight(a, 0.75f));
    ASSERT_TRUE(mixing.SetWeight(b, 0.25f));
    engine.Step(0.1f);
    // 0 * 0.75 + 8 * 0.25 = 2 for x, and 40 * 0.75 + 60 * 0.25 = 45 for the field of view.
    EXPECT_NEAR(Shown().x, 2.0f, kTol);
    EXPECT_NEAR(camera->FieldOfView, 45.0f, kTol);
    mixing.SetWeight(a, 0.0f);
    engine.Step(0.1f);
    // b's weight is still 0.25, yet it shows in full: weights count relative to their sum, so they
    // need not add up to 1.
    EXPECT_NEAR(Shown().x, 8.0f, kTol);
    // Not parented under the mixer, so giving it a weight must fail.
    VirtualCamera& stranger = Virtual("stranger", {0, 0, 0}, 40, 0);
    EXPECT_FALSE(mixing.SetWeight(stranger, 1.0f));
}

}  // namespace
}  // namespace platform::camera
