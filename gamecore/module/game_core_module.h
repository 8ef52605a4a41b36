#pragma once
// The level flow as a module: its template holds the flow's animator with the game
// states, the two level loaders (one per level source mode) and this module object.
// It picks the level source by the config, holds the end of start-up until the
// loading state has been left, loads the level bundles, adds the level parameters to
// every analytics event and runs the result screens for the level-end states.
//
// The game derives its own module from GameCoreModuleBase:
//   class GameModule final : public core::ModuleRole<GameModule, gamecore::GameCoreModuleBase> {
//   public:
//       static constexpr const char* Name = "GameModule";
//       using Interfaces = gamecore::GameCoreModuleBase::Interfaces;
//   };

#include <memory>

#include "core/contracts/i_analytics.h"
#include "core/loading/i_module_loading_waiter.h"
#include "core/modules/module.h"
#include "core/modules/module_role.h"
#include "core/modules/user/user.h"
#include "gamecore/levels/i_levels_provider.h"
#include "gamecore/module/levels_parser.h"
#include "gamecore/states/i_game_core.h"
#include "gamecore/states/state_manager_proxy.h"

namespace gamecore {

class GameCoreModuleBase : public core::Module, public IGameCore, public core::IModuleLoadingWaiter {
public:
    using Interfaces = platform::di::Interfaces<IGameCore, core::IModuleLoadingWaiter>;

    // Set when the template is built: the objects holding the Base-mode LevelLoader and
    // the Remote-mode RemoteLevelLoader.
    platform::Handle<platform::GameObject> m_levelLoader;
    platform::Handle<platform::GameObject> m_puzzleLevelLoader;

    // Runs the bound result screens. Without any, a lost level with free restarts left
    // takes the restart that the restart panel would offer (ILevelResult::OnLevelRestart,
    // so the restart count runs down within the level); any other level end completes.
    void ShowResult(std::shared_ptr<SessionArgs> args) override;
    bool NeedWaitLoadingScreen() override;
    // Registers the debug options (the loading state does the same when it is left
    // with the debug switch on).
    virtual void InitDebug();
    // The level flow's default analytics parameters.
    virtual core::AnalyticsParameters DefaultParameters(core::AnalyticsParameters parameters);

protected:
    void OnBindingBase(platform::di::Container& container) override;
    void OnInject(platform::di::Container& container) override;
    void OnInit() override;
    void OnDestroy() override;

private:
    ILoadingState* m_loadingState = nullptr;
    IResultScreenController* m_resultScreens = nullptr;
    IStateComplete* m_stateComplete = nullptr;
    ILevelResult* m_levelResult = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    ILevelsProvider* m_levels = nullptr;
    core::User* m_user = nullptr;
    LevelsParser* m_parser = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::shared_ptr<class DebugGame> m_debug;
};

class GameCoreModule final : public core::ModuleRole<GameCoreModule, GameCoreModuleBase> {
public:
    static constexpr const char* Name = "GameCoreModule";
    using Interfaces = GameCoreModuleBase::Interfaces;
};

}  // namespace gamecore
