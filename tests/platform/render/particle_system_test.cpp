/*
 * Runs particle systems in a hand-stepped engine and checks how many particles they hold, where
 * those are and whether the system still plays. Tests start from a stopped, fixed-seed system, set
 * up its emission, call Play or Emit and advance time with Engine::Step. Expected counts follow
 * from rate, bursts, lifetime and the particle cap.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace platform {
namespace {

// The engine owns the returned system, so the reference must not outlive it. The 10 s lifetime
// exceeds every run that keeps it (3.5 s at most), so there the live count equals the number
// emitted.
ParticleSystem& MakeSystem(Engine& engine, const char* name = "fx") {
    auto& ps = engine.CreateGameObject(name).AddComponent<ParticleSystem>();
    ps.Stop(false, ParticleStopBehavior::StopEmittingAndClear);  // played on awake; tests start it
    ps.UseAutoRandomSeed = false;
    ps.RandomSeed = 7;
    ps.Main().StartLifetime = 10.0f;
    return ps;
}

TEST(ParticleSystem, EmitsTheRatePerSecondAndBurstsOnTime) {
    struct Case {
        const char* Name;
        float Rate;
        // Start time, count, cycles and interval: {0, 4, 3, 0.1} fires at 0, 0.1 and 0.2 s, and 3
        // x 4 = 12.
        std::vector<ParticleBurst> Bursts;
        float Seconds;
        int Expected;
    } cases[] = {
        {"rate 10 for 1 s", 10, {}, 1.0f, 10},
        {"rate 10 for 2.5 s", 10, {}, 2.5f, 25},
        {"rate 3 for 1 s", 3, {}, 1.0f, 3},
        {"burst at 0", 0, {{0.0f, 30, 1, 0.01f}}, 0.1f, 30},
        {"burst at 0.5 not yet", 0, {{0.5f, 5, 1, 0.01f}}, 0.4f, 0},
        {"burst at 0.5", 0, {{0.5f, 5, 1, 0.01f}}, 0.6f, 5},
        {"burst three cycles", 0, {{0.0f, 4, 3, 0.1f}}, 0.9f, 12},
        {"burst each loop of 1 s", 0, {{0.0f, 2, 1, 0.01f}}, 3.5f, 8},
        {"rate and burst", 10, {{0.0f, 5, 1, 0.01f}}, 0.9f, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine engine;
        ParticleSystem& ps = MakeSystem(engine);
        // With 1 s loops, a 3.5 s run starts four of them, at 0, 1, 2 and 3 s, so a burst of 2
        // adds up to 8.
        ps.Main().Duration = 1.0f;
        ps.Emission().RateOverTime = c.Rate;
        ps.Emission().Bursts = c.Bursts;
        ps.Play();
        const int frames = int(std::lround(c.Seconds * 60.0f));
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
        EXPECT_EQ(ps.ParticleCount(), c.Expected);
    }
}

TEST(ParticleSystem, SameSeedSameParticlesAndLifetimesEnd) {
    // 30 frames make 0.5 s, which at 20 per second gives 10 particles; the shortest lifetime is
    // 0.5 s, so none has died yet. Positions are copied out because the engine ends with the call.
    auto run = [](uint32_t seed) {
        Engine engine;
        ParticleSystem& ps = MakeSystem(engine);
        ps.RandomSeed = seed;
        ps.Main().StartLifetime = {0.5f, 1.0f};
        ps.Main().StartSpeed = {1.0f, 3.0f};
        ps.Main().StartColor = {1, 0, 0, 1};  // the game tints effects by pencil colour
        ps.Emission().RateOverTime = 20;
        ps.Play();
        for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);
        std::vector<glm::vec3> positions;
        for (const auto& p : ps.Particles()) {
            EXPECT_EQ(p.Color, glm::vec4(1, 0, 0, 1));
            EXPECT_GE(p.Lifetime, 0.5f);
            EXPECT_LE(p.Lifetime, 1.0f);
            positions.push_back(p.Position);
        }
        return positions;
    };
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 10u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);

    // Non-looping: stops emitting after Duration, stops playing when the last one dies.
    Engine engine;
    ParticleSystem& ps = MakeSystem(engine);
    ps.Main().Loop = false;
    ps.Main().Duration = 0.5f;
    ps.Main().StartLifetime = 0.25f;
    ps.Emission().RateOverTime = 0;
    ps.Emission().Bursts = {{0.0f, 3, 1, 0.01f}};
    ps.Play();
    engine.Step(0.1f);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 3);
    // The expected counts take the burst as born at the end of the first step: 0.2 s old here,
    // under the 0.25 s lifetime, and 0.3 s old after the next step.
    engine.Step(0.2f);
    EXPECT_EQ(ps.ParticleCount(), 3);
    engine.Step(0.1f);  // 0.4 s: the burst's particles are gone, still within Duration
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsPlaying());
    engine.Step(0.2f);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
}

TEST(ParticleSystem, PlayStopClearReachChildrenAndStopLetsParticlesLive) {
    Engine engine;
    ParticleSystem& root = MakeSystem(engine, "root");
    auto& child = engine.CreateGameObject("child", &root.GetTransform()).AddComponent<ParticleSystem>();
    // The child does not come from MakeSystem and needs its own stop; otherwise playing on awake
    // could satisfy the check after root.Play().
    child.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    root.Emission().RateOverTime = 10;
    child.Emission().RateOverTime = 10;
    child.Main().StartLifetime = 10.0f;

    root.Play();
    EXPECT_TRUE(child.IsPlaying());
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(root.ParticleCount(), 5);
    EXPECT_EQ(child.ParticleCount(), 5);

    root.Stop();
    EXPECT_FALSE(root.IsPlaying());
    EXPECT_TRUE(root.IsAlive());
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60.0f);
    EXPECT_EQ(root.ParticleCount(), 5);  // no new ones, old ones live on
    root.Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(root.IsAlive());

    // Emit works without playing; MaxParticles caps everything.
    root.Main().MaxParticles = 4;
    // Clear left no particles, so the cap alone decides: 10 asked for, 4 kept.
    root.Emit(10);
    EXPECT_EQ(root.ParticleCount(), 4);
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereTheyWereEmitted) {
    Engine engine;
    ParticleSystem& ps = MakeSystem(engine);
    ps.Main().SimulationSpace = ParticleSimulationSpace::World;
    // Zero speed and a point shape put the particle exactly at the emitter's origin, which allows
    // the exact comparison below.
    ps.Main().StartSpeed = 0.0f;
    ps.Shape().Shape = ParticleShapeType::Point;
    ps.GetTransform().SetPosition({3, 0, 0});
    ps.Emit(1);
    ps.GetTransform().SetPosition({-3, 0, 0});
    engine.Step(0.1f);
    EXPECT_EQ(ps.Particles().front().Position, glm::vec3(3, 0, 0));
    EXPECT_EQ(ps.ParticleToWorld(), glm::mat4(1.0f));
    // Gravity pulls down.
    ps.Main().GravityModifier = 1.0f;
    // The velocity was zero until now, so its sign comes from gravity alone.
    engine.Step(0.1f);
    EXPECT_LT(ps.Particles().front().Velocity.y, 0.0f);
}

}  // namespace
}  // namespace platform
