/*
 * Sleeps off what remains of a frame period and reports the time that really passed between calls.
 * m_last holds the clock reading of the previous call, so a late frame does not shorten the wait
 * of the ones after it.
 */
#include "platform/sdl/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform::sdl {

FramePacer::FramePacer(Clock now, Sleep sleep) : m_now(std::move(now)), m_sleep(std::move(sleep)) {}

FramePacer FramePacer::System() {
    return FramePacer(
        [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        },
        [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
}

float FramePacer::NextFrame(int targetFrameRate) {
    const double period = 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
    // The first call has no earlier reading, so it returns without waiting.
    if (!m_started) {
        m_started = true;
        m_last = m_now();
        return static_cast<float>(std::min(period, double(kMaxDelta)));
    }
    const double due = m_last + period;
    const double before = m_now();
    if (before < due) m_sleep(due - before);
    // Read again after the sleep, which may overrun.
    const double now = m_now();
    const double delta = now - m_last;
    m_last = now;
    // A clock that did not move (or went back) still gives the game a frame's worth.
    if (!(delta > 0.0)) return static_cast<float>(period);
    return static_cast<float>(std::min(delta, double(kMaxDelta)));
}

}  // namespace platform::sdl
