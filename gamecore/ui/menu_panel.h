#pragma once
// The framework's menu panel: its start button completes the menu state; after a won
// level it asks for the rate-us module when the config allows.

#include "core/modules/modules_controller.h"
#include "core/ui/ui_panel.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/states/state_manager_proxy.h"

namespace gamecore {

class MenuPanelData : public core::UIPanelData {
public:
    bool LevelCompleted = false;
};

class MenuPanel : public core::UiPanel<MenuPanelData> {
public:
    static constexpr const char* FullName = "Zantor.GameCore.UI.Panels.MenuPanel";
    static constexpr const char* kRateUsModule = "RateUsModule";

    void Construct(platform::di::Container& container) override;
    void ShowPanel(bool showInstant = false) override;

    virtual void TryShowRateUs();
    // The start button.
    virtual void OnStartGame();

private:
    IStateComplete* m_stateComplete = nullptr;
    core::ModulesController* m_modules = nullptr;
    GameCoreConfig* m_config = nullptr;
};

}  // namespace gamecore
