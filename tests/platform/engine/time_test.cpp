/*
 * Tests the engine's notion of time: scaled and unscaled clocks, replaceable real and wall clocks,
 * fixed steps and the frame scheduler, followed by the random generator tied to the current
 * engine. Engines are stepped with chosen frame lengths, so the expected values can be worked out
 * by hand. Several tests depend on when an engine is created or destroyed, because the current
 * engine, scheduler and global generator change with it.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace platform {
namespace {

TEST(Time, ScaledAndUnscaledClocks) {
    Engine engine;
    const Time& time = engine.GetTime();
    EXPECT_EQ(time.FrameCount(), 0);
    engine.Step(0.1f);
    engine.GetTime().SetTimeScale(0.5f);
    engine.Step(0.1f);
    EXPECT_EQ(time.FrameCount(), 2);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    // The scale applies only to frames stepped after it was set: 0.1 + 0.1 * 0.5 = 0.15.
    EXPECT_NEAR(time.ScaledTime(), 0.15, 1e-6);
    EXPECT_NEAR(time.UnscaledTime(), 0.2, 1e-6);
    EXPECT_NEAR(time.RealtimeSinceStartup(), 0.2, 1e-6);  // stepped real clock by default
    engine.GetTime().SetTimeScale(-3.0f);
    // A negative scale is clamped to zero, so scaled time can stop but not run backwards.
    EXPECT_EQ(time.TimeScale(), 0.0f);
}

TEST(Time, InjectedClocks) {
    // The test keeps shared pointers to both clocks, so it can move them after the engine has been
    // built with them.
    auto real = std::make_shared<SteppedRealClock>();
    const UtcTime start = std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{23};
    auto wall = std::make_shared<FakeWallClock>(start, std::chrono::minutes{120});
    Engine engine(EngineOptions{real, wall});
    const Time& time = engine.GetTime();

    real->Advance(5.0);  // e.g. a slow frame outside the step
    engine.Step(0.1f);
    // The 5.0 seconds added by hand plus the 0.1 that the step itself puts on this clock.
    EXPECT_NEAR(time.RealtimeSinceStartup(), 5.1, 1e-6);

    // Stepping the engine does not move the wall clock; it changes only through Advance.
    EXPECT_EQ(time.UtcNow(), start);
    // 23:00 UTC at +2h is 01:00 on the next day locally.
    const auto localDay = std::chrono::floor<std::chrono::days>(time.Now());
    EXPECT_EQ(std::chrono::year_month_day{localDay}, std::chrono::year{2024} / 3 / 2);
    wall->Advance(std::chrono::minutes{30});
    EXPECT_EQ(time.UtcNow() - start, std::chrono::minutes{30});
}

TEST(Time, SystemWallClockLocalIsUtcPlusOffset) {
    SystemWallClock clock;
    const auto utc = clock.UtcNow().time_since_epoch();
    const auto local = clock.LocalNow().time_since_epoch();
    // Offsets in use run from -12 to +14 hours. The two clocks are read one after the other, so
    // the difference is not the exact offset, and the bound leaves room for that.
    EXPECT_LE(std::chrono::abs(local - utc), std::chrono::hours{15});
}

struct FixedCase {
    const char* Name;
    float Dt;
    float TimeScale;
    int Frames;
    int ExpectedSteps;
};

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedStepTest, CountMatchesElapsedScaledTime) {
    const FixedCase& c = GetParam();
    Engine engine;
    engine.GetTime().SetTimeScale(c.TimeScale);
    int steps = 0;
    float seen = 0.0f;
    engine.OnFixedStep += [&](float dt) {
        ++steps;
        seen = dt;
    };
    for (int i = 0; i < c.Frames; ++i) engine.Step(c.Dt);
    EXPECT_EQ(steps, c.ExpectedSteps);
    // PausedTime takes no fixed step, so there is no step length to check.
    if (steps > 0) {
        EXPECT_FLOAT_EQ(seen, 0.02f);
    }
}

// Carries takes one step in the first frame and keeps 0.01; the next frame makes that 0.04 and
// takes two more, 3 in all. LongFrameCapped counts 2 seconds as 1/3, and 0.333 / 0.02 = 16.7 gives
// 16 whole steps.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStepTest,
                         ::testing::Values(FixedCase{"OnePerFrame", 0.02f, 1.0f, 10, 10},
                                           FixedCase{"FiveInATenth", 0.1f, 1.0f, 1, 5},
                                           FixedCase{"Carries", 0.03f, 1.0f, 2, 3},  // 0.06 s
                                           FixedCase{"SixtyFpsSecond", 1.0f / 60.0f, 1.0f, 60, 50},
                                           FixedCase{"PausedTime", 0.1f, 0.0f, 5, 0},
                                           FixedCase{"LongFrameCapped", 2.0f, 1.0f, 1, 16}),  // 1/3 s
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Time, SchedulerIsCurrentAndAdvancedWithTheFrame) {
    Engine engine;
    EXPECT_EQ(rx::FrameScheduler::Current(), &engine.GetScheduler());
    EXPECT_EQ(Engine::Current(), &engine);
    engine.GetTime().SetTimeScale(0.5f);
    int scaled = 0, unscaled = 0;
    engine.GetScheduler().Schedule(0.1, [&] { ++scaled; });
    // This one runs on unscaled time. After one step that clock stands at 0.1 and the callback is
    // due, while the scaled clock is at 0.05 and needs the second step.
    engine.GetScheduler().Schedule(0.1, [&] { ++unscaled; }, 0.0, true);
    engine.Step(0.1f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    engine.Step(0.1f);
    EXPECT_EQ(scaled, 1);
}

TEST(Time, SchedulerCurrentClearedWithEngine) {
    { Engine engine; }
    EXPECT_EQ(rx::FrameScheduler::Current(), nullptr);
    EXPECT_EQ(Engine::Current(), nullptr);
}

TEST(Time, EngineExposesGlobalRandom) {
    Engine engine;
    EXPECT_EQ(&engine.GetRandom(), &Random::Global());
    const Random::State saved = engine.GetRandom().GetState();
    const uint32_t first = engine.GetRandom().NextUInt();
    engine.GetRandom().SetState(saved);
    EXPECT_EQ(engine.GetRandom().NextUInt(), first);
}

// Draws made while one engine ran do not carry into the next: each engine starts its
// generator from the default seed, and a seed given to one engine stays with it.
TEST(Time, EachEngineHasItsOwnRandomSequence) {
    // A generator built with the default seed gives the reference value that a new engine's first
    // draw must equal.
    const uint32_t fresh = Random().NextUInt();
    {
        Engine first;
        Random::Global().InitState(99);
        Random::Global().NextUInt();
        Random::Global().NextUInt();
    }
    Engine second;
    EXPECT_EQ(&Random::Global(), &second.GetRandom());
    EXPECT_EQ(Random::Global().NextUInt(), fresh);
}

TEST(Time, WithoutAnEngineRandomBelongsToNoEngine) {
    // Taken before the engine exists, so it refers to the generator used when there is none. The
    // comparison below is of addresses, not of drawn values.
    Random& outside = Random::Global();
    Engine engine;
    EXPECT_NE(&Random::Global(), &outside);
}

}  // namespace
}  // namespace platform
