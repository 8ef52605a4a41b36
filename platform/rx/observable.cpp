/*
 * Builds the timer streams on top of a frame scheduler. Nothing is scheduled until Subscribe, and
 * each subscription gets a task of its own. The factories choose the delay, the period and the
 * clock, and pair them with an action that either emits once and completes or keeps counting.
 */
#include "platform/rx/observable.h"

#include "platform/rx/frame_scheduler.h"

namespace platform::rx {

namespace {

// Schedules through `start` on the given (or current) scheduler; disposing cancels
// the task unless the scheduler is already gone.
using StartFn = std::function<FrameScheduler::TaskId(FrameScheduler&, const ObserverPtr<int64_t>&)>;

Stream<int64_t> OnScheduler(FrameScheduler* chosen, StartFn start) {
    return Observable::Create<int64_t>([chosen, start = std::move(start)](ObserverPtr<int64_t> down) {
        // Looked up on Subscribe, so a stream may be built before a scheduler is current. A chosen
        // scheduler is held as a bare pointer and must still exist here.
        FrameScheduler* scheduler = chosen ? chosen : FrameScheduler::Current();
        if (!scheduler) {
            down->OnError(MakeError("rx: a timer needs a frame scheduler and none is current"));
            return MakeDisposable(nullptr);
        }
        const FrameScheduler::TaskId id = start(*scheduler, down);
        // The weak token is tested before the raw pointer is used, as a subscription may outlive
        // the scheduler. Cancelling a one-shot task that already ran finds no such id and does
        // nothing.
        return MakeDisposable([scheduler, id, alive = scheduler->Lifetime()] {
            if (!alive.expired()) scheduler->Cancel(id);
        });
    });
}

FrameScheduler::Action EmitOnceThenComplete(const ObserverPtr<int64_t>& down) {
    return [down] {
        down->OnNext(0);
        down->OnCompleted();
    };
}

FrameScheduler::Action EmitCount(const ObserverPtr<int64_t>& down) {
    // The count lives in the action, which the scheduler keeps between runs; a new subscription
    // starts again at 0.
    return [down, count = int64_t{0}]() mutable { down->OnNext(count++); };
}

}  // namespace

Stream<int64_t> Observable::Timer(double seconds, FrameScheduler* scheduler) {
    return Timer(seconds, TimeMode::Scaled, scheduler);
}

Stream<int64_t> Observable::Timer(double seconds, TimeMode mode, FrameScheduler* scheduler) {
    return OnScheduler(scheduler, [seconds, mode](FrameScheduler& s, const ObserverPtr<int64_t>& down) {
        return s.Schedule(seconds, EmitOnceThenComplete(down), 0.0, mode == TimeMode::Unscaled);
    });
}

Stream<int64_t> Observable::Interval(double period, FrameScheduler* scheduler) {
    return Interval(period, TimeMode::Scaled, scheduler);
}

Stream<int64_t> Observable::Interval(double period, TimeMode mode, FrameScheduler* scheduler) {
    // Schedule treats a period of 0 or less as a single run, so such an interval must go by
    // frames, where the mode plays no part.
    if (period <= 0.0) return EveryUpdate(scheduler);
    return OnScheduler(scheduler, [period, mode](FrameScheduler& s, const ObserverPtr<int64_t>& down) {
        return s.Schedule(period, EmitCount(down), period, mode == TimeMode::Unscaled);
    });
}

Stream<int64_t> Observable::TimerFrame(int64_t frames, FrameScheduler* scheduler) {
    return OnScheduler(scheduler, [frames](FrameScheduler& s, const ObserverPtr<int64_t>& down) {
        return s.ScheduleFrames(frames, EmitOnceThenComplete(down));
    });
}

Stream<int64_t> Observable::IntervalFrame(int64_t frames, FrameScheduler* scheduler) {
    // At least 1, since a period of 0 would not repeat. With 3, value 0 comes on the third Advance
    // and 1 on the sixth.
    const int64_t period = frames < 1 ? 1 : frames;
    return OnScheduler(scheduler, [period](FrameScheduler& s, const ObserverPtr<int64_t>& down) {
        return s.ScheduleFrames(period, EmitCount(down), period);
    });
}

Stream<int64_t> Observable::EveryUpdate(FrameScheduler* scheduler) { return IntervalFrame(1, scheduler); }

}  // namespace platform::rx
