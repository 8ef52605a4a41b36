/*
 * Maps the moments of a level's run onto UI manager and audio calls. Construct looks the services
 * up once, and the other methods test the pointers they need on every call, so a missing service
 * gives a skipped call or a default value. Panels that are shown get a freshly made data record,
 * with the level in it as a LevelControlsRef that can be tested later.
 */
#include "game/level/level_panels_presenter.h"

#include <memory>

#include "core/contracts/i_audio_manager.h"
#include "core/modules/user/user.h"
#include "core/ui/ui_manager.h"
#include "game/configs/upgrade_params_config.h"
#include "game/ui/level_panel_audio.h"
#include "game/ui/level_panels.h"
#include "platform/di/container.h"

namespace game {

void LevelPanelsPresenter::Construct(platform::di::Container& container) {
    m_uiManager = container.TryResolve<core::UIManager>();
    m_user = container.TryResolve<core::User>();
    m_upgrades = container.TryResolve<UpgradeParamsConfig>();
    m_audio = container.TryResolve<core::IAudioManager>();
}

void LevelPanelsPresenter::PlayMusic() {
    if (m_audio) m_audio->PlayMusic(kLevelMusic, kLevelMusicFade);
}

void LevelPanelsPresenter::StopMusic() {
    if (m_audio) m_audio->StopMusic();
}

void LevelPanelsPresenter::ShowStartPanels(const LevelControlsRef& level) {
    if (!m_uiManager) return;
    // Without a user the level counts as 1, and without the config the threshold is 2, so with
    // neither, 1 < 2 picks the HUD. Level 2 against a threshold of 2 already gets the upgrades
    // panel.
    const int levelNumber = m_user ? m_user->Data().CurrentLevelNumber() : 1;
    const int availableAt = m_upgrades ? m_upgrades->AvailableAtLevel() : 2;
    if (levelNumber < availableAt) {
        auto data = std::make_shared<HudPanelData>();
        data->LevelInfo = level;
        m_uiManager->ShowPanel<HudPanel>(data);
        return;
    }
    auto data = std::make_shared<UpgradeParamsPanelData>();
    data->LevelInfo = level;
    const platform::Ref<core::UIManager> ui(m_uiManager);
    // The close can come after the level or the UI manager has gone, so the callback holds refs
    // and tests both before it touches a panel.
    data->OnCloseCallback = [level, ui] {
        core::UIManager* manager = ui.Get();
        if (!level.Get() || !manager) return;
        manager->HidePanel<UpgradeParamsPanel>(nullptr, false);
        auto hud = std::make_shared<HudPanelData>();
        hud->IsInstantStart = true;
        hud->LevelInfo = level;
        manager->ShowPanel<HudPanel>(hud);
    };
    m_uiManager->ShowPanel<UpgradeParamsPanel>(data);
}

void LevelPanelsPresenter::ShowCollectedKeyPart(platform::Handle<platform::GameObject> keyPart) {
    if (!m_uiManager) return;
    auto data = std::make_shared<HudPanelData>();
    data->SecondPhaseState = HudPanelData::SecondPhaseStateType::None;
    data->CollectedKeyPart = keyPart;
    m_uiManager->UpdatePanel<HudPanel>(data);
}

void LevelPanelsPresenter::ShowPencilCaseOffer(const LevelControlsRef& level) {
    if (!m_uiManager) return;
    auto data = std::make_shared<PencilCasePanelData>();
    data->LevelInfo = level;
    m_uiManager->ShowPanel<PencilCasePanel>(data);
}

void LevelPanelsPresenter::HideHud() {
    if (m_uiManager) m_uiManager->HidePanel<HudPanel>(nullptr, true);
}

}  // namespace game
