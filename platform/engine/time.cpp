/*
 * Advances the frame, scaled and fixed clocks. BeginFrame feeds the accumulator, which
 * TakeFixedSteps then drains in whole steps, carrying the remainder over.
 */
#include "platform/engine/time.h"

#include <algorithm>

namespace platform {

namespace {
// Float deltas summed in double drift by far less than this; it keeps 5 x 0.1 from
// falling just short of 0.5.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Time::Time() : m_realClock(std::make_shared<SteppedRealClock>()), m_wallClock(std::make_shared<SystemWallClock>()) {}

double Time::RealtimeSinceStartup() const { return m_realClock->Seconds() - m_realStart; }

// The floor keeps the step above zero, without which the loop in TakeFixedSteps would never end.
void Time::SetFixedDeltaTime(float seconds) { m_fixedDeltaTime = std::max(seconds, 1e-4f); }

void Time::SetRealClock(std::shared_ptr<IRealClock> clock) {
    if (!clock) return;
    // Keep RealtimeSinceStartup continuous across the switch.
    const double elapsed = RealtimeSinceStartup();
    m_realClock = std::move(clock);
    // With 10 seconds elapsed and a new clock reading 100, the start becomes 90, so elapsed time
    // still reads 10.
    m_realStart = m_realClock->Seconds() - elapsed;
}

void Time::SetWallClock(std::shared_ptr<IWallClock> clock) {
    if (clock) m_wallClock = std::move(clock);
}

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    ++m_frameCount;
    m_realClock->OnFrame(unscaledDelta);
    m_unscaledDeltaTime = unscaledDelta;
    m_deltaTime = unscaledDelta * m_timeScale;
    m_unscaledTime += unscaledDelta;
    m_scaledTime += m_deltaTime;
    // The cap limits only fixed-step catch-up after a long frame; scaled time still advances by
    // the full delta.
    m_fixedAccumulator += std::min(m_deltaTime, m_maximumDeltaTime);
}

int Time::TakeFixedSteps() {
    int steps = 0;
    while (m_fixedAccumulator + kTimeEpsilon >= m_fixedDeltaTime) {
        m_fixedAccumulator -= m_fixedDeltaTime;
        m_fixedTime += m_fixedDeltaTime;
        ++steps;
    }
    // The epsilon can admit a step slightly early and leave a tiny negative remainder, which is
    // dropped here.
    if (m_fixedAccumulator < 0.0) m_fixedAccumulator = 0.0;
    return steps;
}

}  // namespace platform
