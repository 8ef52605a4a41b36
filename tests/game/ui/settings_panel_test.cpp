/*
 * Drives the settings panel through the shared level fixture and checks its effect on the player
 * and on the stored settings. Show hands over a level or null and waits for the panel; with a
 * level the player stays paused until the panel is gone, not just until the close button is
 * pressed. The switches are pressed by part name and compared with the audio fake and the
 * preferences.
 */
#include "game/ui/settings_panel.h"

#include <gtest/gtest.h>

#include "game/ui/ui_switch.h"
#include "game/vibrations/vibrate_manager.h"
#include "platform/haptics/null_haptics.h"
#include "tests/game/ui/level_panels_fixture.h"

namespace game::panels_test {
namespace {

class SettingsPanelTest : public LevelPanelsFixture {
protected:
    // The manager shares the fixture's preferences, so a press on the vibration switch can be
    // checked in m_prefs, and the null haptics stand in for a device.
    SettingsPanelTest() {
        auto& vibrations = m_engine.CreateGameObject("vibrations").AddComponent<VibrateManager>();
        vibrations.Init(m_prefs, m_haptics);
    }
    SettingsPanel* Show(QuelmoLevelInfo* level) {
        auto data = std::make_shared<SettingsPanelData>();
        data->LevelInfo = level;
        return ShowAndWait<SettingsPanel>(data);
    }
    static UiSwitch& Switch(SettingsPanel& panel, std::string_view name) {
        return *Part(panel, name)->GetComponent<UiSwitch>();
    }

    platform::haptics::NullHaptics m_haptics;
};

TEST_F(SettingsPanelTest, OpenInALevelPausesItUntilClosed) {
    m_level->StartMoving();
    SettingsPanel* panel = Show(m_level);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(m_player->IsPaused());
    EXPECT_FALSE(IsActive(*panel, "GdprSettings"));
    ASSERT_TRUE(Click(*panel, "CloseButton"));
    EXPECT_TRUE(m_player->IsPaused());  // until the panel de-initialises
    ASSERT_TRUE(WaitGone<SettingsPanel>());
    EXPECT_FALSE(m_player->IsPaused());
    EXPECT_TRUE(m_player->IsMoving());
}

TEST_F(SettingsPanelTest, OutsideALevelNothingIsPausedOrResumed) {
    m_player->SetPause(true);  // paused by someone else: the panel leaves it so
    SettingsPanel* panel = Show(nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->PausedLevel(), nullptr);
    ASSERT_TRUE(Click(*panel, "CloseButton"));
    ASSERT_TRUE(WaitGone<SettingsPanel>());
    EXPECT_TRUE(m_player->IsPaused());
}

TEST_F(SettingsPanelTest, ALevelGoneWhileOpenIsNotResumed) {
    SettingsPanel* panel = Show(m_level);
    ASSERT_NE(panel, nullptr);
    // The panel still holds this level as the one it paused, so it must let go of it before
    // hiding, when it would otherwise resume it.
    m_engine.Destroy(m_level->GetGameObject());
    Frame();
    EXPECT_EQ(panel->PausedLevel(), nullptr);
    ASSERT_TRUE(HideAndWait<SettingsPanel>());
}

TEST_F(SettingsPanelTest, SwitchesShowAndChangeTheStoredSettings) {
    // A mixed start: with music off and sound on the one audio switch reads off. The first press
    // then turns both on and the second turns both off.
    m_audio.MusicActive = false;
    m_audio.SoundActive = true;
    VibrateManager::Instance()->SetIsVibroEnabled(false);
    SettingsPanel* panel = Show(m_level);
    ASSERT_NE(panel, nullptr);
    UiSwitch& audio = Switch(*panel, "AudioToggle");
    UiSwitch& vibro = Switch(*panel, "VibroToggle");
    EXPECT_FALSE(audio.IsOn());
    EXPECT_FALSE(vibro.IsOn());
    EXPECT_FALSE(IsActive(*panel, "OnMark"));
    EXPECT_TRUE(m_audio.SoundActive);  // showing changes nothing

    ASSERT_TRUE(Click(*panel, "AudioToggle"));
    EXPECT_TRUE(audio.IsOn());
    EXPECT_TRUE(m_audio.MusicActive);
    EXPECT_TRUE(m_audio.SoundActive);
    ASSERT_TRUE(Click(*panel, "AudioToggle"));
    EXPECT_FALSE(m_audio.MusicActive);
    EXPECT_FALSE(m_audio.SoundActive);

    ASSERT_TRUE(Click(*panel, "VibroToggle"));
    EXPECT_TRUE(vibro.IsOn());
    EXPECT_TRUE(VibrateManager::Instance()->IsVibroEnabled());
    // The fallback of -1 tells a key that was never written from a stored 0 or 1.
    EXPECT_EQ(m_prefs.GetInt(VibrateManager::EnabledKey, -1), 1);
}

}  // namespace
}  // namespace game::panels_test
