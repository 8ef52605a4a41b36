/*
 * Checks the timed and frame-counted streams against a scheduler stepped by hand, so that no test
 * waits for real time. A stream puts its task on the scheduler when subscribed and ticks with a
 * count from 0. The task must be gone once the stream completes or is disposed, which the
 * scheduler's task count shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/frame_scheduler.h"
#include "platform/rx/observable.h"

namespace platform::rx {

class Timers : public ::testing::Test {
protected:
    // The default 0.25 is exact in binary, so sums of it meet due times without rounding: four
    // steps make exactly 1.0.
    void Step(int frames, double dt = 0.25) {
        for (int i = 0; i < frames; ++i) clock.Advance(dt, dt);
    }
    FrameScheduler clock;
    std::vector<int64_t> seen;
    bool completed = false;
    DisposablePtr Watch(const Stream<int64_t>& s) {
        return s.Subscribe([this](int64_t v) { seen.push_back(v); }, [this] { completed = true; });
    }
};

TEST_F(Timers, TimerFiresOnceThenCompletes) {
    Watch(Observable::Timer(1.0, &clock));
    Step(3);
    EXPECT_TRUE(seen.empty());
    Step(1);
    EXPECT_EQ(seen, (std::vector<int64_t>{0}));
    EXPECT_TRUE(completed);
    Step(8);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(clock.Count(), 0u);
}

TEST_F(Timers, ZeroDelayFiresOnTheNextFrame) {
    Watch(Observable::Timer(0.0, &clock));
    EXPECT_TRUE(seen.empty());
    Step(1);
    EXPECT_TRUE(completed);
}

TEST_F(Timers, DisposingCancelsTheTask) {
    auto sub = Watch(Observable::Interval(0.5, &clock));
    // Four steps make 1.0, which holds two intervals of 0.5: ticks 0 and 1.
    Step(4);
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1}));
    sub->Dispose();
    EXPECT_EQ(clock.Count(), 0u);
    Step(4);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(completed);
}

TEST_F(Timers, UnscaledTimeRunsWhilePaused) {
    std::string log;
    Observable::Timer(0.5, TimeMode::Scaled, &clock).Subscribe([&](int64_t) { log += "s"; });
    Observable::Timer(0.5, TimeMode::Unscaled, &clock).Subscribe([&](int64_t) { log += "u"; });
    Observable::Interval(0.5, TimeMode::Unscaled, &clock).Take(2).Subscribe([&](int64_t v) { log += std::to_string(v); });
    // Unscaled time moves by 1.0 in total: the timer fires at 0.5 and the interval at 0.5 and 1.0,
    // where Take(2) ends it. Scaled time stands still until the Advance below.
    for (int i = 0; i < 4; ++i) clock.Advance(0.0, 0.25);
    EXPECT_EQ(log, "u01");
    clock.Advance(0.5, 0.0);
    EXPECT_EQ(log, "u01s");
}

TEST_F(Timers, FrameCountedStreams) {
    std::vector<int64_t> every;
    Observable::EveryUpdate(&clock).Take(3).Subscribe([&](int64_t v) { every.push_back(v); });
    Watch(Observable::TimerFrame(2, &clock));
    std::vector<int64_t> third;
    Observable::IntervalFrame(3, &clock).Subscribe([&](int64_t v) { third.push_back(v); });
    Step(1, 0.0);
    EXPECT_TRUE(seen.empty());
    Step(1, 0.0);
    EXPECT_EQ(seen, (std::vector<int64_t>{0}));
    // Makes seven frames in all, so the interval of 3 ticks at frames 3 and 6, while Take(3) has
    // ended the per-frame stream. No time passes, as these streams count frames only.
    Step(5, 0.0);
    EXPECT_EQ(every, (std::vector<int64_t>{0, 1, 2}));
    EXPECT_EQ(third, (std::vector<int64_t>{0, 1}));
}

TEST_F(Timers, DefaultSchedulerIsTheCurrentOneAtSubscribe) {
    FrameScheduler::SetCurrent(nullptr);
    std::string error;
    auto timer = Observable::Timer(0.25);
    timer.Subscribe([](int64_t) {}, [&](std::exception_ptr e) { error = ErrorMessage(e); });
    EXPECT_NE(error.find("frame scheduler"), std::string::npos);

    FrameScheduler::SetCurrent(&clock);
    // The same timer failed above and works now, so the scheduler is looked up at each Subscribe
    // and not when Timer is called.
    Watch(timer);
    // Clearing the current scheduler again shows that a running subscription keeps the one it
    // found.
    FrameScheduler::SetCurrent(nullptr);
    Step(1);
    EXPECT_TRUE(completed);
}

TEST(TimersLifetime, DisposingAfterTheSchedulerIsGoneIsSafe) {
    DisposablePtr sub;
    {
        FrameScheduler clock;
        sub = Observable::Interval(1.0, &clock).Subscribe([](int64_t) {});
    }
    // The clock and its task no longer exist, so disposing must not reach through the raw pointer
    // given to Interval.
    sub->Dispose();
}

}  // namespace platform::rx
