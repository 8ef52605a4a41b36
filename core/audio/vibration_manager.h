#pragma once
// The haptics switch: stored as "vibration_enable" (1 = on, default 1) and applied to the
// haptics device when the manager is made and whenever it changes.

#include "platform/di/inject.h"
#include "platform/haptics/i_haptics.h"
#include "platform/prefs/i_preferences.h"

namespace core {

class VibrationManager {
public:
    static constexpr const char* EnabledKey = "vibration_enable";
    using Inject = platform::di::Inject<platform::prefs::IPreferences, platform::haptics::IHaptics>;

    VibrationManager(platform::prefs::IPreferences& preferences, platform::haptics::IHaptics& haptics);

    bool HapticEnabled() const;
    void SetHapticEnabled(bool value);
    // Plays the pattern when enabled, else warns "Haptics is disabled".
    void Haptic(platform::haptics::HapticType type);

private:
    platform::prefs::IPreferences& m_preferences;
    platform::haptics::IHaptics& m_haptics;
};

}  // namespace core
