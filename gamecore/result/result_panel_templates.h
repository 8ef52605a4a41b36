#pragma once
// The result screens' templates and the menu panel's, built in code, under the engine
// keys that the catalogue maps their panel ids to. Keys already registered are kept
// (a build may bring its own).
//
// Objects a player (or the bot) presses, by name:
//   ResultPanel:  "NextButton"
//   LosePanel:    "ReviveButton" (or "ReviveButtonSmall"), "SkipButton"
//   RestartPanel: "RestartButton" (or "RestartButtonSmall"), "SkipButton"
//   MenuPanel:    "StartButton"

#include "platform/engine/template_registry.h"

namespace gamecore {

struct ResultPanelTemplates {
    static constexpr const char* Result = "ResultPanel";
    static constexpr const char* Lose = "LosePanel";
    static constexpr const char* Restart = "RestartPanel";
    static constexpr const char* Menu = "MenuPanel";

    // Above the level's panels, below the stock popups.
    static constexpr int ResultOrder = 3;
    static constexpr int MenuOrder = 1;

    // The result panel's widget queues, by index.
    static constexpr int TitleQueue = 0;
    static constexpr int LevelQueue = 1;
    static constexpr int NextQueue = 2;

    static void Register(platform::TemplateRegistry& templates);
};

}  // namespace gamecore
