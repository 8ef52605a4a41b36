#pragma once
// The device's vibration motor: a switch and a few fixed patterns.

namespace platform::haptics {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Play(HapticType type) = 0;
};

}  // namespace platform::haptics
