/*
 * Checks that the stored vibration switch, or "on" when none is stored, is applied to the haptics
 * device as the manager is constructed, and that later changes reach both the device and the
 * preferences.
 */
#include "core/audio/vibration_manager.h"

#include <gtest/gtest.h>

#include "platform/haptics/null_haptics.h"
#include "platform/log/log.h"
#include "tests/support/memory_preferences.h"

namespace core {
namespace {

using platform::haptics::HapticType;

TEST(VibrationManagerTest, StoredSwitchIsAppliedAtCreationAndGatesHaptics) {
    test::MemoryPreferences prefs;
    platform::haptics::NullHaptics haptics;
    // Must be stored before the manager exists, since the constructor is what reads it.
    prefs.SetInt(VibrationManager::EnabledKey, 0);
    VibrationManager vibration(prefs, haptics);
    EXPECT_FALSE(haptics.IsEnabled());

    platform::ScopedLogCapture cap;
    vibration.Haptic(HapticType::Success);
    EXPECT_EQ(cap.Sink().Count(platform::LogLevel::Warning, "Haptics is disabled"), 1u);
    EXPECT_TRUE(haptics.Played.empty());

    vibration.SetHapticEnabled(true);
    EXPECT_EQ(prefs.GetInt(VibrationManager::EnabledKey, -1), 1);
    EXPECT_TRUE(haptics.IsEnabled());
    vibration.Haptic(HapticType::LightImpact);
    EXPECT_EQ(haptics.Played, std::vector<HapticType>{HapticType::LightImpact});
}

TEST(VibrationManagerTest, DefaultsToOn) {
    test::MemoryPreferences prefs;
    platform::haptics::NullHaptics haptics;
    // Starts the device switched off, so that finding it on afterwards proves the constructor
    // applied the default.
    haptics.SetEnabled(false);
    VibrationManager vibration(prefs, haptics);
    EXPECT_TRUE(vibration.HapticEnabled());
    EXPECT_TRUE(haptics.IsEnabled());
}

}  // namespace
}  // namespace core
