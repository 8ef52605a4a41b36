#pragma once
// Injectable clocks. The real clock measures time since start-up (for realtime
// waits); the wall clock gives calendar time (UTC and local). Tests use the stepped
// real clock (moves exactly with each frame's unscaled delta) and a FakeWallClock.

#include <chrono>

namespace platform {

using UtcTime = std::chrono::system_clock::time_point;
using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

class IRealClock {
public:
    virtual ~IRealClock() = default;
    // Seconds since an arbitrary origin; only differences matter.
    virtual double Seconds() const = 0;
    // Called by the engine at the start of every Step.
    virtual void OnFrame(double /*unscaledDelta*/) {}
};

// Advances by exactly the frame deltas it is given: repeatable, the engine default.
class SteppedRealClock final : public IRealClock {
public:
    double Seconds() const override { return m_seconds; }
    void OnFrame(double unscaledDelta) override { m_seconds += unscaledDelta; }
    void Advance(double seconds) { m_seconds += seconds; }

private:
    double m_seconds = 0.0;
};

// std::chrono::steady_clock, for the running game.
class SteadyRealClock final : public IRealClock {
public:
    double Seconds() const override;
};

class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual UtcTime UtcNow() const = 0;
    virtual LocalTime LocalNow() const = 0;
};

// The machine's clock and time zone.
class SystemWallClock final : public IWallClock {
public:
    UtcTime UtcNow() const override { return std::chrono::system_clock::now(); }
    LocalTime LocalNow() const override;
};

// A settable wall clock; local time is UTC plus a fixed offset.
class FakeWallClock final : public IWallClock {
public:
    explicit FakeWallClock(UtcTime now = UtcTime{}, std::chrono::minutes utcOffset = std::chrono::minutes{0})
        : m_now(now), m_offset(utcOffset) {}
    UtcTime UtcNow() const override { return m_now; }
    LocalTime LocalNow() const override { return LocalTime{m_now.time_since_epoch() + m_offset}; }
    void Set(UtcTime now) { m_now = now; }
    void Advance(std::chrono::system_clock::duration by) { m_now += by; }
    void SetUtcOffset(std::chrono::minutes offset) { m_offset = offset; }

private:
    UtcTime m_now;
    std::chrono::minutes m_offset;
};

}  // namespace platform
