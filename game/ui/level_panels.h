#pragma once
// The four panels of a level. Their full names key the game's panel table
// (core/ui/ui_panels.cpp), which gives each its template's asset key.

#include "core/ui/ui_panel.h"
#include "game/ui/level_panel_data.h"

namespace game {

class HudPanel : public core::UiPanel<HudPanelData> {
public:
    static constexpr const char* FullName = "HudPanel";
};

class UpgradeParamsPanel : public core::UiPanel<UpgradeParamsPanelData> {
public:
    static constexpr const char* FullName = "UpgradeParamsPanel";
};

class PencilCasePanel : public core::UiPanel<PencilCasePanelData> {
public:
    static constexpr const char* FullName = "PencilCasePanel";
};

class SettingsPanel : public core::UiPanel<SettingsPanelData> {
public:
    static constexpr const char* FullName = "SettingsPanel";
};

}  // namespace game
