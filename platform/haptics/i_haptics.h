#pragma once
// The device's vibration motor: a switch and a few fixed patterns, plus a plain
// vibration for devices without patterned haptics. The later members have defaults so
// a backend needs only the first three.

namespace platform::haptics {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Play(HapticType type) = 0;

    // Whether Play gives the patterned effects; where it does not, callers fall back to
    // Vibrate.
    virtual bool HapticsSupported() const { return true; }
    // The motor on for a time (seconds) at an amplitude (0..1, clamped).
    virtual void Vibrate(float /*durationSeconds*/, float /*amplitude*/ = 1.0f) {}
    // Ends what is playing.
    virtual void Stop() {}
};

}  // namespace platform::haptics
