#include "game/ui/upgrade_params_panel.h"

#include <memory>

#include "core/ui/ui_manager.h"
#include "game/ui/settings_panel.h"
#include "game/ui/upgrade_param_button.h"

namespace game {

void UpgradeParamsPanel::Initialize(core::UIPanelDataPtr data) {
    UiPanel::Initialize(std::move(data));
    m_closed = false;
    for (const auto& button : m_buttons)
        if (UpgradeParamButton* b = button.Get()) b->Init(*this);
    // The framework has no coins panel yet; once it has, it shows here at
    // m_coinsAnchoredPosition and hides on close.
}

void UpgradeParamsPanel::OnCloseButtonClick() {
    // The level starts the run on this callback: a second press while the panel hides
    // must not start it again.
    if (m_closed) return;
    m_closed = true;
    if (!Data() || !Data()->OnCloseCallback) return;
    const auto callback = Data()->OnCloseCallback;
    callback();
}

void UpgradeParamsPanel::OnSettingsButtonClick() {
    core::UIManager* manager = GetUIManager();
    if (!manager) return;
    auto data = std::make_shared<SettingsPanelData>();
    data->LevelInfo = Data() ? Data()->LevelInfo : LevelControlsRef{};
    manager->ShowPanel<SettingsPanel>(std::move(data));
}

void UpgradeParamsPanel::OnUpgraded() {
    for (const auto& button : m_buttons)
        if (UpgradeParamButton* b = button.Get()) b->Refresh();
}

}  // namespace game
