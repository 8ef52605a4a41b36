/*
 * Connects the two switches to the audio and vibration services and keeps the level paused between
 * Initialize and DeInitialize. Initialize copies the current settings into the switches, and the
 * toggle handlers write the player's changes back. A missing service leaves its switch shown as on
 * and its handler without effect.
 */
#include "game/ui/settings_panel.h"

#include "core/contracts/i_audio_manager.h"
#include "game/ui/ui_switch.h"
#include "game/vibrations/vibrate_manager.h"
#include "platform/di/container.h"
#include "platform/engine/game_object.h"

namespace game {

void SettingsPanel::Construct(platform::di::Container& container) {
    UiPanel::Construct(container);
    m_audio = container.TryResolve<core::IAudioManager>();
}

void SettingsPanel::Initialize(core::UIPanelDataPtr data) {
    UiPanel::Initialize(std::move(data));
    // Read through Data(), because the argument was moved into the base call above. Without data
    // the reference stays empty and no level is paused.
    m_levelInfo = Data() ? Data()->LevelInfo : LevelControlsRef{};
    if (ILevelControls* level = m_levelInfo.Get()) level->SetPause(true);
    if (UiSwitch* audio = m_audioToggle.Get()) audio->SetIsOnWithoutNotify(m_audio ? m_audio->IsMusicActive() : true);
    if (UiSwitch* vibro = m_vibroToggle.Get()) {
        VibrateManager* vibrations = VibrateManager::Instance();
        vibro->SetIsOnWithoutNotify(vibrations ? vibrations->IsVibroEnabled() : true);
    }
    if (platform::GameObject* gdpr = m_gdprSettings.Get()) gdpr->SetActive(false);
}

void SettingsPanel::DeInitialize() {
    // Only the level this panel paused, and only while it still exists.
    if (ILevelControls* level = m_levelInfo.Get()) level->SetPause(false);
    // Cleared so that PausedLevel() no longer reports a level after closing.
    m_levelInfo.Reset();
    UiPanel::DeInitialize();
}

ILevelControls* SettingsPanel::PausedLevel() const { return m_levelInfo.Get(); }

void SettingsPanel::OnAudioToggleChanged(bool value) {
    if (!m_audio) return;
    m_audio->SetIsMusicActive(value);
    m_audio->SetIsSoundActive(value);
}

void SettingsPanel::OnVibroToggleChanged(bool value) {
    if (VibrateManager* vibrations = VibrateManager::Instance()) vibrations->SetIsVibroEnabled(value);
}

void SettingsPanel::OnCloseButtonClick() { InvokeHidePanel(); }

}  // namespace game
