/*
 * Appends each accepted effect and each stop to one time-stamped list, from which PlayedTypes
 * later filters the patterns.
 */
#include "platform/haptics/recording_haptics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"

namespace platform::haptics {

// Captures the Time by reference, so it must outlive this recorder.
RecordingHaptics::RecordingHaptics(const platform::Time& time) : m_clock([&time] { return time.UnscaledTime(); }) {}

void RecordingHaptics::Play(HapticType type) {
    if (!m_enabled) return;
    HapticRecord r;
    r.What = HapticRecord::Kind::Pattern;
    r.Time = Now();
    r.Type = type;
    m_records.push_back(r);
}

void RecordingHaptics::Vibrate(float durationSeconds, float amplitude) {
    if (!m_enabled) return;
    HapticRecord r;
    r.What = HapticRecord::Kind::Vibration;
    r.Time = Now();
    // Finiteness is tested first, so NaN and infinity become 0; a duration of -1 also becomes 0,
    // and an amplitude of 1.5 becomes 1.
    r.Duration = std::isfinite(durationSeconds) ? std::max(durationSeconds, 0.0f) : 0.0f;
    r.Amplitude = std::isfinite(amplitude) ? std::clamp(amplitude, 0.0f, 1.0f) : 0.0f;
    m_records.push_back(r);
}

// Recorded even while disabled, unlike the effects.
void RecordingHaptics::Stop() {
    HapticRecord r;
    r.What = HapticRecord::Kind::Stop;
    r.Time = Now();
    m_records.push_back(r);
}

std::vector<HapticType> RecordingHaptics::PlayedTypes() const {
    std::vector<HapticType> out;
    for (const HapticRecord& r : m_records)
        if (r.What == HapticRecord::Kind::Pattern) out.push_back(r.Type);
    return out;
}

}  // namespace platform::haptics
