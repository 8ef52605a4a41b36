#pragma once
// The upgrades panel before a level: one button per upgrade, bought with coins or a
// rewarded video, the settings button and the close button, which hands control back
// to the level through the data's OnCloseCallback.

#include <vector>

#include <glm/glm.hpp>

#include "core/ui/ui_panel.h"
#include "game/ui/level_panel_data.h"
#include "platform/engine/ref.h"

namespace game {

class UpgradeParamButton;

class UpgradeParamsPanel : public core::UiPanel<UpgradeParamsPanelData> {
public:
    static constexpr const char* FullName = "UpgradeParamsPanel";

    // Editor data.
    std::vector<platform::Ref<UpgradeParamButton>> m_buttons;
    // Where the coins counter sits while this panel shows (for the coins panel).
    glm::vec2 m_coinsAnchoredPosition{0.0f, 0.0f};

    void Initialize(core::UIPanelDataPtr data) override;

    void OnCloseButtonClick();
    void OnSettingsButtonClick();
    // Every button shows the new levels and prices.
    void OnUpgraded();

private:
    bool m_closed = false;
};

}  // namespace game
