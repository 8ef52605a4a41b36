/*
 * Tests how Rigidbody turns forces, torques and gravity into motion, and how bodies respond to
 * colliders. The usual course is to add a body and collider, apply something, step the engine at
 * 0.02 s a frame and compare position, velocity or logged messages with values worked out by hand.
 * Collision tests use the fixture's static boxes as ground and its MessageLog to show that each
 * contact is reported once.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/physics_fixture.h"

namespace platform::physics {
namespace {

using testing::MessageLog;
using testing::PhysicsTest;

using Bodies = PhysicsTest;

TEST_F(Bodies, KinematicIgnoresForcesThenFallsAfterAnImpulse) {
    GameObject& pencil = Make("pencil", {0, 10, 0});
    auto& body = pencil.AddComponent<Rigidbody>(RigidbodyDesc{.Mass = 2.0f, .IsKinematic = true});
    pencil.AddComponent<CapsuleCollider>();
    // An impulse on a kinematic body must be dropped, not saved up: otherwise the velocity checked
    // after the switch would be 4 instead of 2.
    body.AddForce({0, 0, 4}, ForceMode::Impulse);
    Step(5);
    EXPECT_EQ(pencil.GetTransform().Position(), glm::vec3(0, 10, 0));

    body.SetIsKinematic(false);
    body.AddForce({0, 0, 4}, ForceMode::Impulse);  // 4 / mass 2 = 2 units per second forward
    // Read before any step, because an impulse changes the velocity at once.
    EXPECT_EQ(body.Velocity, glm::vec3(0, 0, 2));
    const int steps = 10;
    Step(steps);
    // Semi-implicit Euler: velocity first, then position, each fixed step.
    const float g = 9.81f, dt = PhysicsTest::kStep;
    float y = 10.0f, vy = 0.0f;
    // The comma keeps the order: velocity, then position with the new velocity. Ten steps drop
    // 9.81 * 0.0004 * 55 = 0.216, while moving first would give 45 in place of 55 and miss the
    // tolerance.
    for (int i = 0; i < steps; ++i) vy -= g * dt, y += vy * dt;
    const glm::vec3 p = pencil.GetTransform().Position();
    EXPECT_NEAR(p.y, y, 1e-4f);
    EXPECT_NEAR(p.z, 2.0f * dt * steps, 1e-4f);
    EXPECT_NEAR(body.Velocity.y, vy, 1e-4f);

    body.SetIsKinematic(true);  // stops
    EXPECT_EQ(body.Velocity, glm::vec3(0.0f));
}

TEST_F(Bodies, ForceModesTable) {
    struct Case {
        ForceMode Mode;
        glm::vec3 VelocityAfterOneStep;  // force (2, 0, 0) on mass 4, no gravity, one 0.02 s step
    };
    // Two things vary: Force and Impulse divide by mass, and Force and Acceleration multiply by
    // the step time. The four speeds are 0.01, 0.04, 0.5 and 2.
    const Case cases[] = {
        {ForceMode::Force, {2.0f / 4.0f * 0.02f, 0, 0}},
        {ForceMode::Acceleration, {2.0f * 0.02f, 0, 0}},
        {ForceMode::Impulse, {2.0f / 4.0f, 0, 0}},
        {ForceMode::VelocityChange, {2.0f, 0, 0}},
    };
    for (const Case& c : cases) {
        Engine e;
        auto& body = e.CreateGameObject("b").AddComponent<Rigidbody>(RigidbodyDesc{.Mass = 4.0f, .UseGravity = false});
        body.AddForce({2, 0, 0}, c.Mode);
        e.Step(PhysicsTest::kStep);
        EXPECT_NEAR(body.Velocity.x, c.VelocityAfterOneStep.x, 1e-6f) << static_cast<int>(c.Mode);
        e.Step(PhysicsTest::kStep);  // a force lasts one step only
        EXPECT_NEAR(body.Velocity.x, c.VelocityAfterOneStep.x, 1e-6f) << static_cast<int>(c.Mode);
    }
}

TEST_F(Bodies, TorqueAndForceAtAPointSpinTheBody) {
    GameObject& go = Make("piece", {0, 0, 0});
    auto& body = go.AddComponent<Rigidbody>(RigidbodyDesc{.UseGravity = false});
    body.AngularDrag = 0.0f;
    // The collider's size feeds the inertia: mass * (1 + 1) / 12 = 1/6.
    go.AddComponent<BoxCollider>().Size = {1, 1, 1};
    // Solid unit cube of mass 1: inertia 1/6 on every axis.
    EXPECT_NEAR(body.InertiaTensor().x, 1.0f / 6.0f, 1e-6f);
    body.AddTorque({0, 0.1f, 0}, ForceMode::Impulse);
    // 0.1 divided by the inertia of 1/6 gives 0.6 radians per second.
    EXPECT_NEAR(body.AngularVelocity.y, 0.6f, 1e-5f);
    body.AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);  // pushes +z at +x: turns about -y
    EXPECT_NEAR(body.Velocity.z, 1.0f, 1e-6f);
    // The lever (1, 0, 0) crossed with the impulse (0, 0, 1) gives (0, -1, 0), and dividing by 1/6
    // makes it -6, added to the 0.6 already there.
    EXPECT_NEAR(body.AngularVelocity.y, 0.6f - 6.0f, 1e-4f);
    const glm::quat before = go.GetTransform().Rotation();
    Step();
    // The dot product of equal unit quaternions is 1, so a clear distance from 1 shows that the
    // body turned.
    EXPECT_GT(std::abs(glm::dot(before, go.GetTransform().Rotation()) - 1.0f), 1e-6f);
    EXPECT_LE(glm::length(body.AngularVelocity), body.MaxAngularVelocity + 1e-4f);
}

TEST_F(Bodies, ConstraintsFreezeAxes) {
    GameObject& go = Make("b", {0, 5, 0});
    // Gravity stays on, so the frozen y axis is really put to work, while x remains free to move.
    auto& body = go.AddComponent<Rigidbody>(RigidbodyDesc{.Constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation});
    body.AddForce({1, 0, 0}, ForceMode::VelocityChange);
    body.AddTorque({1, 1, 1}, ForceMode::VelocityChange);
    Step(3);
    EXPECT_NEAR(go.GetTransform().Position().y, 5.0f, 1e-6f);
    EXPECT_GT(go.GetTransform().Position().x, 0.0f);
    EXPECT_EQ(go.GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(Bodies, FallingBodyRestsOnTheGroundAndReportsTheHitOnce) {
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& pencil = Make("pencil", {0, 1, 0});
    pencil.AddComponent<Rigidbody>();
    pencil.AddComponent<BoxCollider>().Size = {0.2f, 0.2f, 1.0f};
    auto& log = pencil.AddComponent<MessageLog>();
    // Falling 0.9 takes under half a second, so for most of the run the pencil is at rest, and
    // that contact must not be reported again.
    Step(150);  // 3 s
    // The ground's top is at y = 0 and the pencil is 0.2 high, so its centre rests at 0.1.
    EXPECT_NEAR(pencil.GetTransform().Position().y, 0.1f, 0.02f);
    EXPECT_EQ(log.Take(), "hit:ground");
    ASSERT_EQ(log.Collisions.size(), 1u);
    ASSERT_EQ(log.Collisions[0].Contacts.size(), 1u);
    EXPECT_NEAR(log.Collisions[0].Contacts[0].Normal.y, 1.0f, 1e-4f);
    EXPECT_LT(log.Collisions[0].RelativeVelocity.y, 0.0f + 10.0f);  // the ground came "up" at the pencil
    // Relative velocity is the other object's minus this one's: 0 - (-4.2) is about +4.2 for a
    // fall of 0.9.
    EXPECT_GT(log.Collisions[0].RelativeVelocity.y, 0.0f);
}

TEST_F(Bodies, IgnoredBorderLetsTheBodyFallThrough) {
    GameObject& border = StaticBox("border", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& pencil = Make("pencil", {0, 1, 0});
    pencil.AddComponent<Rigidbody>();
    auto& collider = pencil.AddComponent<SphereCollider>();
    collider.Radius = 0.1f;
    // The exception is for this pair of colliders, not for their layers.
    Physics::IgnoreCollision(collider, *border.GetComponent<BoxCollider>());
    Step(100);
    // Without the exception the sphere would come to rest at y = 0.1.
    EXPECT_LT(pencil.GetTransform().Position().y, -2.0f);
}

TEST_F(Bodies, DynamicPairSharesThePushByMass) {
    GameObject& heavy = Make("heavy", {0, 0, 0});
    auto& a = heavy.AddComponent<Rigidbody>(RigidbodyDesc{.Mass = 3.0f, .UseGravity = false});
    heavy.AddComponent<SphereCollider>();
    GameObject& light = Make("light", {0.6f, 0, 0});
    heavy.AddComponent<MessageLog>();
    auto& b = light.AddComponent<Rigidbody>(RigidbodyDesc{.Mass = 1.0f, .UseGravity = false});
    light.AddComponent<SphereCollider>();
    Step();
    // Overlap 0.4: the light one moves three times as far.
    EXPECT_NEAR(heavy.GetTransform().Position().x, -0.1f, 1e-4f);
    EXPECT_NEAR(light.GetTransform().Position().x, 0.9f, 1e-4f);
    // The push corrects positions only and must not leave the bodies with any speed.
    EXPECT_EQ(a.Velocity, glm::vec3(0.0f));
    EXPECT_EQ(b.Velocity, glm::vec3(0.0f));
}

// A body with its collisions off falls through the ground and sets off no trigger; with
// them on again it meets both, and a pair touching when they go off exits on the next step.
TEST_F(Bodies, CollisionsOffLeaveTheBodyOutOfEveryPair) {
    StaticBox("ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& zone = StaticBox("zone", {0, 3, 0}, {4, 1, 4});
    zone.GetComponent<BoxCollider>()->IsTrigger = true;
    GameObject& cup = Make("cup", {0, 4, 0});
    auto& body = cup.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true, .DetectCollisions = false});
    cup.AddComponent<SphereCollider>().Radius = 0.2f;
    auto& log = cup.AddComponent<MessageLog>();

    cup.GetTransform().SetPosition({0, 3, 0});  // inside the zone, unseen
    Step(2);
    EXPECT_EQ(log.Take(), "");
    // The cup already lies inside the zone, so the enter has to come from the flag, without a
    // move.
    body.DetectCollisions = true;
    Step();
    EXPECT_EQ(log.Take(), "enter:zone");
    body.DetectCollisions = false;
    Step();
    EXPECT_EQ(log.Take(), "exit:zone");

    body.SetIsKinematic(false);
    Step(60);
    // Sixty steps fall about 7.2 from y = 3, to roughly -4.2. On the way it leaves the zone and
    // crosses the ground, both without a message.
    EXPECT_LT(cup.GetTransform().Position().y, -1.0f);  // through the ground
    EXPECT_EQ(log.Take(), "");

    body.DetectCollisions = true;
    // The zone starts at y = 2.5, above the cup's new place, so the ground is the only thing it
    // can meet.
    cup.GetTransform().SetPosition({0, 1, 0});
    // Clears the speed of about 11.8 gathered in the fall, so the cup starts again from rest.
    body.Velocity = glm::vec3(0.0f);
    Step(100);
    EXPECT_NEAR(cup.GetTransform().Position().y, 0.2f, 0.02f);  // rests on the ground again
    EXPECT_EQ(log.Take(), "hit:ground");
}

}  // namespace
}  // namespace platform::physics
