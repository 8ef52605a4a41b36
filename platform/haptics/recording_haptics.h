#pragma once
// A haptics backend for tests and headless runs that writes down, with the time, every
// effect it plays (only while enabled, as a real motor would stay silent) and every stop.
// The time comes from a clock function, usually the engine's unscaled time.

#include <functional>
#include <vector>

#include "platform/haptics/i_haptics.h"

namespace platform {
class Time;
}

namespace platform::haptics {

struct HapticRecord {
    enum class Kind { Pattern, Vibration, Stop };
    Kind What = Kind::Pattern;
    double Time = 0.0;
    HapticType Type = HapticType::Selection;  // patterns
    float Duration = 0.0f;                    // vibrations, seconds
    float Amplitude = 0.0f;                   // vibrations, 0..1
};

class RecordingHaptics final : public IHaptics {
public:
    using Clock = std::function<double()>;

    // Without a clock every record has time 0.
    explicit RecordingHaptics(Clock clock = {}) : m_clock(std::move(clock)) {}
    // The engine's unscaled time.
    explicit RecordingHaptics(const platform::Time& time);

    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    bool IsEnabled() const override { return m_enabled; }
    void Play(HapticType type) override;
    bool HapticsSupported() const override { return m_supported; }
    void Vibrate(float durationSeconds, float amplitude = 1.0f) override;
    void Stop() override;

    // Pretend a device without patterned haptics.
    void SetHapticsSupported(bool supported) { m_supported = supported; }
    const std::vector<HapticRecord>& Records() const { return m_records; }
    // The patterns played, in order.
    std::vector<HapticType> PlayedTypes() const;
    void Clear() { m_records.clear(); }

private:
    double Now() const { return m_clock ? m_clock() : 0.0; }

    Clock m_clock;
    std::vector<HapticRecord> m_records;
    bool m_enabled = true;
    bool m_supported = true;
};

}  // namespace platform::haptics
