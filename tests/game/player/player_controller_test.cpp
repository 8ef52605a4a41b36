// The squad: steering, forward speed, the track curve, the failure report and the
// life of broken pencils.
#include <gtest/gtest.h>

#include "game/player/track_curve.h"
#include "tests/game/player/squad_fixture.h"

namespace game::test {
namespace {

class PlayerControllerTest : public SquadFixture {
protected:
    PlayerControllerTest() {
        pencilDesc.DrawingTime = 1000.0f;
        // On a screen 1000 pixels wide a drag in pixels divided by 1000 is its share of the width,
        // which is the unit the steering works in.
        engine.GetScreen().SetSize(1000, 2000);
    }
};

struct TargetCase {
    PlayerController::MovementType Movement;
    // Where the target stands before the drag. The further it is from the centre, the more the
    // drag is damped.
    float StartTarget;
    float Dx;  // pixels on a 1000 px wide screen
    float Expected;
};

TEST_F(PlayerControllerTest, CalculateTargetXTable) {
    using M = PlayerController::MovementType;
    // Side speed 5; damping 1 / (|target| + 1); curve cases: shift curve 0..1 over 0.1 screen widths.
    const TargetCase cases[] = {
        {M::Linear, 0.0f, 100.0f, 0.5f},
        {M::Linear, 0.0f, -100.0f, -0.5f},
        {M::Linear, 2.0f, 300.0f, 2.0f + 0.3f / 3.0f * 5.0f},
        {M::Linear, -2.0f, -300.0f, -2.0f - 0.3f / 3.0f * 5.0f},
        {M::Linear, 1.0f, 0.0f, 1.0f},
        {M::ControlByCurve, 0.0f, 50.0f, 0.05f * 0.5f * 5.0f},    // half-way along the curve
        {M::ControlByCurve, 0.0f, 200.0f, 0.2f * 1.0f * 5.0f},    // past the maximum shift
        {M::ControlByCurve, 0.0f, -50.0f, 0.0f},                  // leftward reads the curve's start (0 here)
        {M::ControlByCurve, 1.0f, 100.0f, 1.0f + 0.05f * 0.5f * 5.0f},
    };
    // For a drag of 300 px with the target at 2, 0.3 widths are damped to 0.1 and times 5 add 0.5,
    // giving 2.5. In the last curve case the damping comes first: 0.1 becomes 0.05, and the curve
    // is read at that damped shift, so it gives 0.5 and the target ends at 1.125.
    for (const TargetCase& c : cases) {
        playerDesc.Movement = c.Movement;
        PlayerController& squad = SpawnPlayer();
        squad.SetTargetX(c.StartTarget);
        squad.CalculateTargetX(c.Dx);
        EXPECT_NEAR(squad.TargetX(), c.Expected, 1e-5f)
            << "movement " << static_cast<int>(c.Movement) << " target " << c.StartTarget << " dx " << c.Dx;
    }
}

TEST_F(PlayerControllerTest, FollowsOneFingerAndIgnoresASecond) {
    PlayerController& squad = SpawnPlayer({ColorType::Green});
    squad.StartMoving();
    Steps(2);
    // -1 means that no finger is followed.
    EXPECT_EQ(squad.TrackedFingerId(), -1);
    EXPECT_EQ(squad.TargetX(), 0.0f);

    auto& input = engine.GetInput();
    input.BeginTouch(1, {500.0f, 100.0f});
    Steps(1);
    EXPECT_EQ(squad.TrackedFingerId(), 1);
    // A new touch only sets the point from which movement is measured, so the squad does not jump
    // towards the finger.
    EXPECT_EQ(squad.TargetX(), 0.0f);
    input.MoveTouch(1, {600.0f, 100.0f});
    Steps(1);
    EXPECT_NEAR(squad.TargetX(), 0.5f, 1e-5f);

    input.BeginTouch(2, {100.0f, 100.0f});
    Steps(1);
    // The second finger sweeps 800 px, which would shift the target far if it were read.
    input.MoveTouch(2, {900.0f, 100.0f});
    Steps(1);
    EXPECT_EQ(squad.TrackedFingerId(), 1);
    EXPECT_NEAR(squad.TargetX(), 0.5f, 1e-5f);

    input.EndTouch(1);
    Steps(2);
    EXPECT_NE(squad.TrackedFingerId(), 1);
    // Once the first finger is gone the one still down is taken from where it is.
    Steps(1);
    EXPECT_EQ(squad.TrackedFingerId(), 2);
    // The second finger is at 900 px by now, far from where it went down, yet taking it over
    // leaves the target alone: its earlier movement is not made up for.
    EXPECT_NEAR(squad.TargetX(), 0.5f, 1e-5f);
}

TEST_F(PlayerControllerTest, NothingMovesOrSteersBeforeTheStartOrWhilePaused) {
    PlayerController& squad = SpawnPlayer({ColorType::Green});
    // The finger is already down before the start, so what is checked is that the squad does not
    // even begin to follow it.
    engine.GetInput().BeginTouch(1, {500.0f, 0.0f});
    Steps(2);
    EXPECT_EQ(squad.GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(squad.TrackedFingerId(), -1);

    squad.StartMoving();
    Steps(2);
    const glm::vec3 at = squad.GetTransform().Position();
    EXPECT_GT(at.z, 0.0f);
    squad.SetPause(true);
    // A drag of 400 px during the pause must leave the target at 0.
    engine.GetInput().MoveTouch(1, {900.0f, 0.0f});
    Steps(3);
    EXPECT_EQ(squad.GetTransform().Position(), at);
    EXPECT_EQ(squad.TargetX(), 0.0f);
}

TEST_F(PlayerControllerTest, ForwardSpeedRampsOverRealTime) {
    PlayerController& squad = SpawnPlayer({ColorType::Green});
    squad.StartMoving();
    Steps(2);  // 0.5 s into the 1 s linear ramp
    EXPECT_NEAR(squad.CurrentForwardSpeed(), 2.5f, 1e-4f);
    // The speed is 1.25 in the first frame and 2.5 in the second, so each frame moves by the speed
    // reached at its end: 3.75 x 0.25 = 0.9375.
    EXPECT_NEAR(squad.GetTransform().Position().z, (1.25f + 2.5f) * kDt, 1e-4f);
    squad.SetPause(true);  // the ramp runs on real time: a pause does not hold it
    Steps(2);
    EXPECT_NEAR(squad.CurrentForwardSpeed(), 5.0f, 1e-4f);
    // The setting is read live: with the ramp complete, a new top speed applies at once without
    // another ramp.
    squadSettings.PlayerForwardSpeed = 8.0f;
    EXPECT_NEAR(squad.CurrentForwardSpeed(), 8.0f, 1e-4f);
}

class StraightTrack final : public player::TrackCurve {
public:
    glm::vec3 PositionAt(float d) const override { return {d, 0.0f, 10.0f}; }
    // Neither of unit length nor level, so the check of the squad's heading shows that the tangent
    // is flattened and normalised before use.
    glm::vec3 TangentAt(float) const override { return {2.0f, 1.0f, 0.0f}; }
};

TEST_F(PlayerControllerTest, FollowsATrackCurveAndSteersItsMovingChild) {
    // Without a ramp the squad runs at full speed from the first frame, so four frames at speed 4
    // cover exactly 4 units.
    playerDesc.TimeToIncreaseSpeed = 0.0f;
    PlayerController& squad = SpawnPlayer({ColorType::Green});
    StraightTrack track;
    squad.SetMovingCurve(&track);
    squadSettings.PlayerForwardSpeed = 4.0f;
    // Set before the start because the camera's rotation at that moment is the one later combined
    // with the heading.
    camera.Rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    squad.StartMoving();
    squad.SetTargetX(1.0f);
    Steps(4);
    EXPECT_NEAR(squad.PassedDistance(), 4.0f, 1e-4f);
    const glm::vec3 position = squad.GetTransform().Position();
    EXPECT_NEAR(position.x, 4.0f, 1e-4f);
    EXPECT_NEAR(position.z, 10.0f, 1e-4f);
    const glm::vec3 forward = squad.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    // The moving child closes 5 % of its gap each frame, in local x.
    platform::Transform& moving = *squad.GetTransform().Find("moving_root");
    // On a track the squad's root follows the curve and steering moves only this child. After four
    // frames 0.95^4, about 0.815, of the gap is left, so x is about 0.185.
    EXPECT_NEAR(moving.LocalPosition().x, 1.0f - std::pow(0.95f, 4.0f), 1e-4f);
    // The camera turns towards the track's heading combined with its starting rotation.
    const glm::quat goal = squad.GetTransform().Rotation() * glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    const float before = std::abs(glm::dot(glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)), goal));
    // The turn is gradual, so the test asks only that the camera is closer to the goal than at its
    // start; a larger absolute dot product means a smaller angle.
    EXPECT_GT(std::abs(glm::dot(camera.Rotation, goal)), before);
}

TEST_F(PlayerControllerTest, InitAimsTheCameraAndHidesTheTemplateRow) {
    PlayerController& squad = SpawnPlayer({ColorType::Red, ColorType::Blue, ColorType::Red});
    ASSERT_NE(camera.Target, nullptr);
    EXPECT_EQ(camera.Target->GetGameObject().Name(), "camera_point");
    // The row in the scene serves as a template and stays inactive; the rows in use are separate
    // objects named layout_0, layout_1 and so on.
    EXPECT_FALSE(squad.GetTransform().Find("moving_root/layout")->GetGameObject().ActiveSelf());
    ASSERT_EQ(squad.Layouts().size(), 1u);
    EXPECT_EQ(squad.FrontLayout()->GetGameObject().Name(), "layout_0");
    // Pencils are grouped by colour, so size() counts colours, two here. TotalCount() is the one
    // that counts pencils.
    ASSERT_EQ(squad.Pencils().size(), 2u);
    EXPECT_EQ(squad.Pencils().Find(ColorType::Red)->size(), 2u);
    EXPECT_EQ(squad.Pencils().Find(ColorType::Blue)->size(), 1u);
    EXPECT_EQ(squad.Pencils().begin()->first, ColorType::Red);
    // Start pencils pop in after a short delay.
    Pencil& first = *squad.FrontLayout()->ItemAt(2);
    EXPECT_EQ(first.GetTransform().LocalScale(), glm::vec3(0.0f));
    Steps(5);
    EXPECT_NEAR(first.GetTransform().LocalScale().x, 1.0f, 1e-5f);
}

TEST_F(PlayerControllerTest, TheLastLossWhileMovingReportsTheFailureOnce) {
    PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Green});
    squad.StartMoving();
    Steps(1);
    Pencil& a = *squad.FrontLayout()->ItemAt(2);
    Pencil& b = *squad.FrontLayout()->ItemAt(1);
    squad.OnCollisionWithObstacle(a);
    // One pencil is left, so the squad goes on. The second loss below empties it, which stops the
    // movement and reports the failure in the same call.
    EXPECT_EQ(noPencilsReports, 0);
    squad.OnCollisionWithObstacle(b);
    EXPECT_EQ(noPencilsReports, 1);
    EXPECT_FALSE(squad.IsMoving());
    EXPECT_TRUE(squad.IsEmpty());
    // Asking again must not report again, and the eight frames also go past the 1 s repair delay
    // started by the losses.
    squad.CheckHasNoPencils();
    Steps(8);
    EXPECT_EQ(noPencilsReports, 1);
}

TEST_F(PlayerControllerTest, LossesAfterTheFinishReportNothing) {
    PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Green});
    squad.StartMoving();
    Steps(1);
    Pencil& a = *squad.FrontLayout()->ItemAt(2);
    Pencil& b = *squad.FrontLayout()->ItemAt(1);
    squad.Finished(true);
    EXPECT_EQ(a.CurrentState(), Pencil::State::Finished);
    squad.OnCollisionWithObstacle(a);  // not moving: ignored
    EXPECT_TRUE(squad.FrontLayout()->HasItem(a));
    // Remove() still works after the finish, while a collision is ignored because the squad no
    // longer moves. Emptying the squad in this way counts as no failure and starts no repair of
    // the rows.
    squad.Remove(a);  // a glass pane still takes pencils
    squad.Remove(b);
    EXPECT_TRUE(squad.IsEmpty());
    Steps(8);
    EXPECT_EQ(noPencilsReports, 0);
    EXPECT_FALSE(squad.IsLayoutRecalculationPending());
}

TEST_F(PlayerControllerTest, FinishPullsTheMovingChildBackToTheCentre) {
    PlayerController& squad = SpawnPlayer({ColorType::Green});
    StraightTrack track;
    squad.SetMovingCurve(&track);
    squad.StartMoving();
    squad.SetTargetX(3.0f);
    Steps(4);
    platform::Transform& moving = *squad.GetTransform().Find("moving_root");
    // After four frames the child has covered about 0.185 x 3 = 0.56 units, so there is a real
    // offset for the finish to pull back.
    ASSERT_GT(moving.LocalPosition().x, 0.1f);
    squad.Finished(true);
    Steps(1);  // the 0.2 s pull
    EXPECT_NEAR(moving.LocalPosition().x, 0.0f, 1e-5f);
}

TEST_F(PlayerControllerTest, ABrokenPencilGoesAfterFiveUnpausedSeconds) {
    PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Green});
    squad.StartMoving();
    Steps(1);
    Pencil& lost = *squad.FrontLayout()->ItemAt(2);
    // The pencil is destroyed at the end of the test, so its presence is checked through a handle
    // and not through the reference.
    platform::Handle<platform::GameObject> handle = lost.GetGameObject().GetHandle();
    squad.SetTargetX(1.0f);
    squad.OnCollisionWithObstacle(lost);
    EXPECT_EQ(lost.CurrentState(), Pencil::State::Broken);
    EXPECT_TRUE(lost.GetTransform().Parent() == &RootTransform());
    Steps(8);  // 2 s
    squad.SetPause(true);
    // The pause alone lasts twice the 5 s lifetime. The 2 s before it and the 2.75 s after it give
    // 4.75 s, and one more frame reaches 5 s.
    Steps(40);  // 10 s paused: the timer holds
    squad.SetPause(false);
    Steps(11);  // 4.75 s unpaused
    EXPECT_TRUE(handle);
    Steps(1);
    EXPECT_FALSE(handle);
}

TEST_F(PlayerControllerTest, ABrokenPencilStaysWhenTheSquadFinishes) {
    PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Green});
    squad.StartMoving();
    Steps(1);
    Pencil& lost = *squad.FrontLayout()->ItemAt(2);
    platform::Handle<platform::GameObject> handle = lost.GetGameObject().GetHandle();
    squad.OnCollisionWithObstacle(lost);
    Steps(4);
    squad.Finished(true);
    // Ten seconds are well past the 5 s after which the pencil would have gone; finishing ends
    // that countdown, so the pencil stays in the scene.
    Steps(40);
    EXPECT_TRUE(handle);
}

}  // namespace
}  // namespace game::test
