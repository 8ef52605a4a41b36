/*
 * Lets haptic patterns through only while the stored switch is on, reading the preference on each
 * call instead of caching it.
 */
#include "core/audio/vibration_manager.h"

#include "platform/log/log.h"

namespace core {

VibrationManager::VibrationManager(platform::prefs::IPreferences& preferences, platform::haptics::IHaptics& haptics)
    : m_preferences(preferences), m_haptics(haptics) {
    // Brings the device in line with the stored choice before the first pattern can be played.
    m_haptics.SetEnabled(HapticEnabled());
}

bool VibrationManager::HapticEnabled() const { return m_preferences.GetInt(EnabledKey, 1) == 1; }

void VibrationManager::SetHapticEnabled(bool value) {
    m_preferences.SetInt(EnabledKey, value ? 1 : 0);
    m_haptics.SetEnabled(value);
}

void VibrationManager::Haptic(platform::haptics::HapticType type) {
    if (!HapticEnabled()) {
        platform::Log::Warning("Haptics is disabled");
        return;
    }
    m_haptics.Play(type);
}

}  // namespace core
