#pragma once
// Frame pacing for the window: waits until the next frame is due at the rate the game
// asked for (Application::TargetFrameRate; 60 when it leaves it to the platform) and
// returns the measured time since the previous frame, clamped so that a stall (a
// dragged window, a breakpoint) does not throw the game forward.
// Clock and sleep are injected; the window uses the steady clock.

#include <functional>

namespace platform::sdl {

class FramePacer {
public:
    using Clock = std::function<double()>;        // seconds, any origin
    using Sleep = std::function<void(double)>;    // seconds
    static constexpr int kDefaultFrameRate = 60;
    static constexpr float kMaxDelta = 0.1f;

    FramePacer(Clock now, Sleep sleep);
    // The steady clock and the thread's sleep.
    static FramePacer System();

    // Waits for the frame (targetFrameRate <= 0 means the default rate) and returns the
    // delta to step the engine with: in (0, kMaxDelta].
    float NextFrame(int targetFrameRate);

private:
    Clock m_now;
    Sleep m_sleep;
    double m_last = 0.0;
    bool m_started = false;
};

}  // namespace platform::sdl
