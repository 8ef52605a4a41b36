#include "platform/render/trail_renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace platform {
namespace {

TEST(TrailRenderer, DropsPointsAsTheObjectMovesAndExpiresThemByAge) {
    Engine engine;
    GameObject& pencil = engine.CreateGameObject("pencil");
    auto& trail = pencil.AddComponent<TrailRenderer>();
    trail.Time = 1.0f;
    trail.MinVertexDistance = 0.1f;
    const float dt = 0.1f;

    engine.Step(dt);  // the first point at once
    ASSERT_EQ(trail.PositionCount(), 1);
    engine.Step(dt);  // standing still: nothing new
    EXPECT_EQ(trail.PositionCount(), 1);

    // 0.06 a frame: a point every second frame (0.12 >= 0.1 > 0.06).
    for (int i = 1; i <= 4; ++i) {
        pencil.GetTransform().SetPosition({0, 0, 0.06f * float(i)});
        engine.Step(dt);
    }
    EXPECT_EQ(trail.PositionCount(), 3);
    EXPECT_NEAR(trail.Points().back().Position.z, 0.24f, 1e-5f);
    EXPECT_NEAR(trail.Points().back().Time, engine.GetTime().ScaledTime(), 1e-6);

    // Stop emitting: no new points, the old ones leave once older than Time.
    trail.Emitting = false;
    pencil.GetTransform().SetPosition({0, 0, 5});
    const double firstDropped = trail.Points().front().Time;
    while (engine.GetTime().ScaledTime() + 0.1 - firstDropped <= 1.0 - 1e-6) {
        EXPECT_EQ(trail.Points().front().Time, firstDropped);
        engine.Step(dt);
    }
    engine.Step(dt);  // now older than Time
    EXPECT_EQ(trail.PositionCount(), 2);
    for (int i = 0; i < 10; ++i) engine.Step(dt);
    EXPECT_EQ(trail.PositionCount(), 0);

    // Paused game time (time scale 0) ages nothing.
    trail.Emitting = true;
    engine.Step(dt);
    engine.GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 20; ++i) engine.Step(dt);
    EXPECT_EQ(trail.PositionCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST(TrailRenderer, SamplesRunFromTailToHeadWithWidthAndColour) {
    Engine engine;
    GameObject& go = engine.CreateGameObject("pencil");
    auto& trail = go.AddComponent<TrailRenderer>();
    trail.Time = 1.0f;
    trail.StartWidth = 0.2f;
    trail.EndWidth = 0.0f;
    trail.StartColor = {1, 0, 0, 1};
    trail.EndColor = {1, 0, 0, 0};
    trail.Simulate(0.0);
    go.GetTransform().SetPosition({0, 0, 1});
    trail.Simulate(0.5);
    go.GetTransform().SetPosition({0, 0, 1.05f});  // not yet a point: the head follows

    const auto samples = trail.Samples(0.5);
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_NEAR(samples[0].Width, 0.1f, 1e-6f);  // half its life gone
    EXPECT_NEAR(samples[0].Color.a, 0.5f, 1e-6f);
    EXPECT_NEAR(samples[1].Width, 0.2f, 1e-6f);
    EXPECT_NEAR(samples[2].Position.z, 1.05f, 1e-6f);

    // Turned 90 degrees about x (as the pencil does), the ribbon faces down: it lies on the ground.
    trail.Alignment = TrailAlignment::TransformZ;
    go.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    EXPECT_NEAR(std::abs(trail.AlignmentNormal().y), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace platform
