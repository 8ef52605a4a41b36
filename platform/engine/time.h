#pragma once
// The engine's clocks, as seen by gameplay. Advanced once per Engine::Step.
// "Scaled" values follow TimeScale (0 pauses game time); "unscaled" ones do not.

#include <cstdint>
#include <memory>

#include "platform/engine/clock.h"

namespace platform {

class Time {
public:
    Time();

    float DeltaTime() const { return m_deltaTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    float TimeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }

    // Seconds since the engine started: scaled, unscaled, and from the real clock.
    double ScaledTime() const { return m_scaledTime; }
    double UnscaledTime() const { return m_unscaledTime; }
    double RealtimeSinceStartup() const;
    // Number of Steps begun so far (1 during the first Step).
    int64_t FrameCount() const { return m_frameCount; }

    // Fixed steps (physics): run at FixedDeltaTime of scaled time; a frame feeds at
    // most MaximumDeltaTime into the accumulator so a long stall does not snowball.
    float FixedDeltaTime() const { return m_fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds);
    float MaximumDeltaTime() const { return m_maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds) { m_maximumDeltaTime = seconds; }
    double FixedTime() const { return m_fixedTime; }

    UtcTime UtcNow() const { return m_wallClock->UtcNow(); }
    LocalTime Now() const { return m_wallClock->LocalNow(); }

    void SetRealClock(std::shared_ptr<IRealClock> clock);
    void SetWallClock(std::shared_ptr<IWallClock> clock);
    IRealClock& RealClock() const { return *m_realClock; }
    IWallClock& WallClock() const { return *m_wallClock; }

private:
    friend class Engine;
    void BeginFrame(float unscaledDelta);
    int TakeFixedSteps();

    std::shared_ptr<IRealClock> m_realClock;
    std::shared_ptr<IWallClock> m_wallClock;
    double m_realStart = 0.0;
    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    float m_timeScale = 1.0f;
    double m_scaledTime = 0.0;
    double m_unscaledTime = 0.0;
    int64_t m_frameCount = 0;
    float m_fixedDeltaTime = 0.02f;
    float m_maximumDeltaTime = 1.0f / 3.0f;
    double m_fixedAccumulator = 0.0;
    double m_fixedTime = 0.0;
};

}  // namespace platform
