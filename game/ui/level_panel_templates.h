#pragma once
// The level panels' templates, built in code, under the engine keys that the catalogue
// maps their panel ids to. Keys already registered are kept (a build may bring its own).
//
// Objects a player (or the bot) presses, by name:
//   HudPanel:           "PlayButton", "SettingsButton"
//   UpgradeParamsPanel: "CloseButton", "SettingsButton", and under each of "UpgradeCount",
//                       "UpgradeStrength", "UpgradePaint": "BuyForCoins", "BuyForAds"
//   PencilCasePanel:    "VideoButton", "NoThanksButton"
//   SettingsPanel:      "AudioToggle", "VibroToggle", "CloseButton"

#include "platform/engine/template_registry.h"

namespace game {

struct LevelPanelTemplates {
    static constexpr const char* Hud = "HudPanel";
    static constexpr const char* UpgradeParams = "UpgradeParamsPanel";
    static constexpr const char* PencilCase = "PencilCasePanel";
    static constexpr const char* Settings = "SettingsPanel";

    // Layer orders: the HUD and the upgrades panel at the bottom, the offer above them,
    // the settings above both (stock popups sit higher still).
    static constexpr int HudOrder = 1;
    static constexpr int UpgradeParamsOrder = 1;
    static constexpr int PencilCaseOrder = 2;
    static constexpr int SettingsOrder = 5;

    // Key slots drawn in the HUD (a key is made of this many parts by default).
    static constexpr int KeySlotCount = 3;
};

void RegisterLevelPanelTemplates(platform::TemplateRegistry& templates);

}  // namespace game
