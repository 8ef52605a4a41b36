#pragma once
// The settings panel: music and sound on one switch, vibration on another, and the
// close button. Opened from a level it pauses the level until it de-initialises.

#include "core/ui/ui_panel.h"
#include "game/ui/level_panel_data.h"
#include "platform/engine/ref.h"

namespace core {
class IAudioManager;
}

namespace game {

class UiSwitch;

class SettingsPanel : public core::UiPanel<SettingsPanelData> {
public:
    static constexpr const char* FullName = "SettingsPanel";

    // Editor data.
    platform::Ref<UiSwitch> m_vibroToggle;
    platform::Ref<UiSwitch> m_audioToggle;
    platform::Handle<platform::GameObject> m_gdprSettings;  // the consent settings, hidden at first

    void Construct(platform::di::Container& container) override;
    void Initialize(core::UIPanelDataPtr data) override;
    void DeInitialize() override;

    void OnAudioToggleChanged(bool value);
    void OnVibroToggleChanged(bool value);
    void OnCloseButtonClick();
    // The consent settings work on their own; the button in this panel does nothing.
    void OnGdprButtonClick() {}

    ILevelControls* PausedLevel() const;

private:
    core::IAudioManager* m_audio = nullptr;
    LevelControlsRef m_levelInfo;
};

}  // namespace game
