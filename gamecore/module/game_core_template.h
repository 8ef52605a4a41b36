#pragma once
// The game-core module's template: the module object, the flow's animator with one
// state behaviour per animator state, and the two level loaders with their level
// root and fixed level objects. The game registers the template with its own states:
//
//   auto states = gamecore::GameStateTable::Default();
//   states.Set("Menu", [] { return std::make_shared<GameMenuState>(); });   // one line per class
//   gamecore::RegisterGameCoreTemplate<GameModule>(engine.GetTemplates(), "GameModule", states);

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gamecore/loader/level_loader.h"
#include "gamecore/loader/remote_level_loader.h"
#include "gamecore/module/game_core_module.h"
#include "gamecore/states/base_game_state.h"
#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template_registry.h"

namespace gamecore {

// The flow's animator states by name.
struct GameCoreStates {
    static constexpr const char* Loading = "Loading";
    static constexpr const char* Menu = "Menu";
    static constexpr const char* LevelStart = "LevelStart";
    static constexpr const char* SubLevelStart = "SubLevelStart";
    static constexpr const char* SubLevelComplete = "SubLevelComplete";
    static constexpr const char* LevelComplete = "LevelComplete";
    static constexpr const char* LevelFail = "LevelFail";
    static constexpr const char* ShowInterstitial = "ShowInterstitial";
};

// The flow's graph: the states above, the triggers and the integers of GameState.
std::shared_ptr<const platform::anim::AnimatorController> GameCoreAnimatorController();

// Which behaviour class runs in each animator state.
class GameStateTable {
public:
    using Maker = std::function<std::shared_ptr<BaseGameState>()>;
    // The framework's states; the interstitial state passes straight on.
    static GameStateTable Default();
    // Replaces the maker of that state (or adds one).
    void Set(const std::string& state, Maker maker);
    const std::vector<std::pair<std::string, Maker>>& Rows() const { return m_rows; }

private:
    std::vector<std::pair<std::string, Maker>> m_rows;
};

// Fills a template root: TModule on the root with the animator, then the loaders.
template <class TModule>
void BuildGameCoreTemplate(platform::GameObject& root, const GameStateTable& states);
void BuildGameCoreContents(platform::GameObject& root, GameCoreModuleBase& module, const GameStateTable& states);

template <class TModule = GameCoreModule>
void RegisterGameCoreTemplate(platform::TemplateRegistry& templates, std::string key,
                              GameStateTable states = GameStateTable::Default()) {
    templates.Register(std::move(key), [states = std::move(states)](platform::GameObject& root) {
        BuildGameCoreTemplate<TModule>(root, states);
    });
}

template <class TModule>
void BuildGameCoreTemplate(platform::GameObject& root, const GameStateTable& states) {
    auto& module = root.AddComponent<TModule>();
    BuildGameCoreContents(root, module, states);
}

}  // namespace gamecore
