#pragma once
// The four panels of a level. Their full names key the game's panel table
// (core/ui/ui_panels.cpp), which gives each its template's asset key; their templates
// are registered by RegisterLevelPanelTemplates (level_panel_templates.h).

#include "game/ui/hud_panel.h"
#include "game/ui/pencil_case_panel.h"
#include "game/ui/settings_panel.h"
#include "game/ui/upgrade_params_panel.h"
