#pragma once
// Drives an audio backend from a frame scheduler: each frame it hands the callback the
// scaled time since the last one. It cancels itself on destruction unless the scheduler
// is already gone.

#include <functional>
#include <memory>

#include "platform/rx/frame_scheduler.h"

namespace platform::audio {

class AudioClock {
public:
    using Tick = std::function<void(double deltaSeconds)>;

    // A null scheduler leaves the clock idle (the owner advances by hand).
    AudioClock(rx::FrameScheduler* scheduler, Tick tick) : m_scheduler(scheduler) {
        if (!m_scheduler) return;
        m_schedulerLife = m_scheduler->Lifetime();
        m_lastNow = m_scheduler->ScaledNow();
        m_task = m_scheduler->ScheduleFrames(1, [this, tick = std::move(tick)] {
            const double now = m_scheduler->ScaledNow();
            tick(now - m_lastNow);
            m_lastNow = now;
        }, 1);
    }
    ~AudioClock() {
        if (m_scheduler && !m_schedulerLife.expired()) m_scheduler->Cancel(m_task);
    }
    AudioClock(const AudioClock&) = delete;
    AudioClock& operator=(const AudioClock&) = delete;

private:
    rx::FrameScheduler* m_scheduler = nullptr;
    std::weak_ptr<const void> m_schedulerLife;
    rx::FrameScheduler::TaskId m_task = 0;
    double m_lastNow = 0.0;
};

}  // namespace platform::audio
