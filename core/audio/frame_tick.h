#pragma once
// A per-frame callback with the frame's scaled delta, cancelled when stopped or destroyed
// (and safe when its scheduler went first).

#include <functional>
#include <memory>

#include "platform/rx/frame_scheduler.h"

namespace core {

class FrameTick {
public:
    FrameTick() = default;
    ~FrameTick() { Stop(); }
    FrameTick(const FrameTick&) = delete;
    FrameTick& operator=(const FrameTick&) = delete;

    // Replaces any earlier callback. The first call covers the time from now to the next frame.
    void Start(platform::rx::FrameScheduler* scheduler, std::function<void(double)> onFrame) {
        Stop();
        if (!scheduler) return;
        m_scheduler = scheduler;
        m_life = scheduler->Lifetime();
        auto last = std::make_shared<double>(scheduler->ScaledNow());
        m_task = scheduler->ScheduleFrames(1, [scheduler, last, fn = std::move(onFrame)] {
            const double now = scheduler->ScaledNow();
            const double dt = now - *last;
            *last = now;
            fn(dt);
        }, 1);
    }
    void Stop() {
        if (m_scheduler && !m_life.expired()) m_scheduler->Cancel(m_task);
        m_scheduler = nullptr;
        m_task = 0;
    }
    bool IsRunning() const { return m_scheduler && !m_life.expired() && m_scheduler->IsScheduled(m_task); }

private:
    platform::rx::FrameScheduler* m_scheduler = nullptr;
    std::weak_ptr<const void> m_life;
    platform::rx::FrameScheduler::TaskId m_task = 0;
};

}  // namespace core
