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

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/template_registry.h"

namespace platform {
class GameObject;
}

namespace gamecore {

class ResultPanel;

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
    // The result panel with its title and level number, and the next button unless a
    // build's own result panel brings its buttons; for such a panel to add its widgets to.
    static ResultPanel& BuildResult(platform::GameObject& root, bool nextButton = true);
    // A button named `name` with a label, placed at `position` (size `size`) from the
    // parent's `anchor`, in the result screens' look.
    static platform::GameObject& Button(platform::GameObject& parent, std::string name, std::string text,
                                        glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 colour);
};

}  // namespace gamecore
