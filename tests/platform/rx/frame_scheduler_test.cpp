/*
 * Drives a scheduler by hand through Advance, whose two arguments are the scaled and unscaled time
 * of one frame, and checks which tasks run and in what order. Tasks wait on scaled time, unscaled
 * time or a frame count, and repeat when given a period. Some tasks cancel or add others while
 * they run.
 */
#include "platform/rx/frame_scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform::rx {

TEST(FrameScheduler, LongFrameRunsDueTasksInDueOrderWithoutBurst) {
    FrameScheduler s;
    std::string calls;
    s.Schedule(0.3, [&] { calls += "b"; });
    s.Schedule(0.1, [&] { calls += "a"; });
    s.Schedule(0.1, [&] { calls += "r"; }, 0.1);  // repeats: once per frame at most
    s.Advance(1.0, 1.0);
    // a and r are both due at 0.1 and keep the order they were scheduled in, ahead of b at 0.3.
    EXPECT_EQ(calls, "arb");
    s.Advance(0.05, 0.05);
    EXPECT_EQ(calls, "arb");  // next due 1.1, not caught up from 0.2
    s.Advance(0.05, 0.05);
    EXPECT_EQ(calls, "arbr");
}

TEST(FrameScheduler, ClocksAreIndependent) {
    FrameScheduler s;
    int scaled = 0, unscaled = 0, frames = 0;
    s.Schedule(0.5, [&] { ++scaled; });
    s.Schedule(0.5, [&] { ++unscaled; }, 0.0, true);
    s.ScheduleFrames(2, [&] { ++frames; });
    s.Advance(0.0, 1.0);  // paused game: only unscaled time moves
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(frames, 0);
    s.Advance(0.0, 0.0);  // a frame with no time at all still counts as a frame
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(s.FrameCount(), 2);
    s.Advance(1.0, 0.0);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(s.Count(), 0u);
}

TEST(FrameScheduler, TaskCancelledByEarlierTaskOfSameFrameDoesNotRun) {
    FrameScheduler s;
    bool ran = false;
    // Declared before the first task because its lambda reads the id by reference, after the
    // second Schedule has filled it in.
    FrameScheduler::TaskId second = 0;
    s.Schedule(0.0, [&] { s.Cancel(second); });
    second = s.Schedule(0.0, [&] { ran = true; });
    s.Advance(0.1, 0.1);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(s.IsScheduled(second));
}

TEST(FrameScheduler, TaskAddedWhileRunningWaitsForNextFrame) {
    FrameScheduler s;
    int inner = 0;
    s.Schedule(0.0, [&] { s.Schedule(0.0, [&] { ++inner; }); });
    s.Advance(0.1, 0.1);
    EXPECT_EQ(inner, 0);
    s.Advance(0.1, 0.1);
    EXPECT_EQ(inner, 1);
}

TEST(FrameScheduler, LifetimeAndCurrentEndWithScheduler) {
    std::weak_ptr<const void> lifetime;
    {
        FrameScheduler s;
        FrameScheduler::SetCurrent(&s);
        lifetime = s.Lifetime();
        EXPECT_FALSE(lifetime.expired());
    }
    EXPECT_TRUE(lifetime.expired());
    // Nothing here resets the current scheduler, so its destructor must clear the pointer.
    EXPECT_EQ(FrameScheduler::Current(), nullptr);
}

}  // namespace platform::rx

namespace platform::rx {

TEST(FrameScheduler, RepeatingActionKeepsItsStateAndMayCancelItself) {
    FrameScheduler s;
    std::string seen;
    FrameScheduler::TaskId id = 0;
    // The lambda owns n, so 012 shows that one stored action is run again each time; a fresh copy
    // per run would log 0 throughout.
    id = s.ScheduleFrames(1, [&, n = 0]() mutable {
        seen += std::to_string(n++);
        if (n == 3) s.Cancel(id);
    }, 1);
    for (int i = 0; i < 5; ++i) s.Advance(0.0, 0.0);
    EXPECT_EQ(seen, "012");
}

}  // namespace platform::rx
