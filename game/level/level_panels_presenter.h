#pragma once
// The level's panels and music. At the start it shows the HUD, or from the level the
// upgrades config names on the upgrades panel, whose close brings the HUD with an instant
// start; during the run the key part flying into the HUD and the pencil-case offer; at
// the end the HUD goes. The level music plays from the level's start to its end.
//
// Services from the level's container, each optional: the UI manager (without it no
// panel shows), the user (level number), UpgradeParamsConfig, audio.

#include "game/controls/i_level_controls.h"
#include "platform/engine/ref.h"

namespace core {
class IAudioManager;
class UIManager;
class User;
}  // namespace core
namespace platform {
class GameObject;
namespace di {
class Container;
}
}  // namespace platform

namespace game {

class UpgradeParamsConfig;

class LevelPanelsPresenter {
public:
    void Construct(platform::di::Container& container);

    core::UIManager* UiManager() const { return m_uiManager; }
    bool HasAudio() const { return m_audio != nullptr; }

    void PlayMusic();
    void StopMusic();
    // The HUD, or the upgrades panel first, for this level.
    void ShowStartPanels(const LevelControlsRef& level);
    // The collected key part flies into the HUD's key slots.
    void ShowCollectedKeyPart(platform::Handle<platform::GameObject> keyPart);
    void ShowPencilCaseOffer(const LevelControlsRef& level);
    void HideHud();

private:
    core::UIManager* m_uiManager = nullptr;
    core::User* m_user = nullptr;
    UpgradeParamsConfig* m_upgrades = nullptr;
    core::IAudioManager* m_audio = nullptr;
};

}  // namespace game
