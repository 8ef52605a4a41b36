/*
 * Connects the level flow to the container in three steps. OnBindingBase picks the loader and
 * levels provider for the configured mode, OnInject collects the services and constructs that
 * loader, and OnInit registers the analytics filler and parses the level bundles. Later the flow
 * calls in through ShowResult, which goes to the result screens or, without them, restarts or
 * completes the level-end state. OnDestroy cuts the analytics filler off from this object.
 */
#include "gamecore/module/game_core_module.h"

#include "gamecore/levels/levels_provider.h"
#include "gamecore/levels/remote_levels.h"
#include "gamecore/loader/level_loader.h"
#include "gamecore/loader/remote_level_loader.h"
#include "gamecore/states/debug_game.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"

namespace gamecore {

void GameCoreModuleBase::OnBindingBase(platform::di::Container& container) {
    Module::OnBindingBase(container);
    auto& config = container.Resolve<GameCoreConfig>();
    const bool base = config.Mode() == GameCoreMode::Base;
    // Exactly one of the two loader objects is left active, so the other mode's loader stays idle
    // in the hierarchy.
    if (auto* object = m_levelLoader.Get()) object->SetActive(base);
    if (auto* object = m_puzzleLevelLoader.Get()) object->SetActive(!base);

    ILevelLoader* loader = nullptr;
    if (auto* object = (base ? m_levelLoader : m_puzzleLevelLoader).Get()) {
        if (base) loader = object->GetComponent<LevelLoader>();
        else loader = object->GetComponent<RemoteLevelLoader>();
    }
    // Fails here, at binding time, when the template did not set the handle for this mode or its
    // object lacks the loader component.
    if (!loader) throw std::runtime_error("The game-core module has no level loader for its mode");
    // Bound as unowned because the component belongs to its game object; the container must not
    // destroy it.
    container.Bind<ILevelLoader>().FromUnownedInstance(*loader);
    if (base) {
        // A factory method is used because the provider needs the levels config taken out of
        // GameCoreConfig, and not only services the container can resolve by type.
        container.Bind<ILevelsProvider, LevelsProvider>().FromMethod([](platform::di::Container& c) {
            return std::make_shared<LevelsProvider>(c.Resolve<core::User>(), c.Resolve<GameCoreConfig>().LevelsConfig());
        }).AsSingle();
    } else {
        container.Bind<ILevelsProvider, RemoteLevelsProvider>().To<RemoteLevelsProvider>().AsSingle();
    }
}

void GameCoreModuleBase::OnInject(platform::di::Container& container) {
    Module::OnInject(container);
    // Services fetched with TryResolve may be missing and are null-checked where they are used;
    // those fetched with Resolve are required.
    m_loadingState = container.TryResolve<ILoadingState>();
    m_resultScreens = container.TryResolve<IResultScreenController>();
    m_stateComplete = &container.Resolve<IStateComplete>();
    m_levelResult = container.TryResolve<ILevelResult>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_levels = &container.Resolve<ILevelsProvider>();
    m_user = &container.Resolve<core::User>();
    m_parser = &container.Resolve<LevelsParser>();
    // The loader is constructed here and not in OnBindingBase, because its Construct resolves
    // ILevelsProvider, which is bound only after the loader. The cast goes across to a sibling
    // base, since the binding exposes just ILevelLoader.
    if (auto* injectable = dynamic_cast<core::IInjectableComponent*>(&container.Resolve<ILevelLoader>()))
        injectable->Construct(container);
}

void GameCoreModuleBase::OnInit() {
    Module::OnInit();
    if (m_analytics) {
        // The filler stays in the analytics list after this module has gone. OnDestroy drops the
        // only strong reference to m_alive, after which the filler passes parameters through and
        // no longer touches this.
        std::weak_ptr<bool> alive = m_alive;
        m_analytics->ParametersFiller().push_back([this, alive](core::AnalyticsParameters parameters) {
            return alive.expired() ? parameters : DefaultParameters(std::move(parameters));
        });
    }
    if (m_parser) m_parser->ParseLevels();
}

void GameCoreModuleBase::OnDestroy() {
    m_alive.reset();
    m_debug.reset();
    Module::OnDestroy();
}

core::AnalyticsParameters GameCoreModuleBase::DefaultParameters(core::AnalyticsParameters parameters) {
    if (!m_user || !m_levels) return parameters;
    // Values written below replace those the event already carries under the same names.
    auto& progress = m_user->Data().Levels;
    const std::string levelId = m_levels->GetTargetLevelId();
    const std::string subLevelId = m_levels->GetCurrentSubLevelId();
    parameters["level_number"] = int64_t{progress.CurrentLevelNumber()};
    parameters["level_id"] = levelId;
    // With no sub-level running the level id stands in: target "a" and an empty sub-level id give
    // "a" for both level_id and sublevel_id.
    parameters["sublevel_id"] = subLevelId.empty() ? levelId : subLevelId;
    parameters["level_bundle"] = progress.CurrentLevelsBundle.Value();
    parameters["coins"] = m_user->CoinsCount();
    return parameters;
}

// Without a loading state there is nothing to wait for, so start-up is not held.
bool GameCoreModuleBase::NeedWaitLoadingScreen() { return m_loadingState && !m_loadingState->IsComplete(); }

void GameCoreModuleBase::ShowResult(std::shared_ptr<SessionArgs> args) {
    if (m_resultScreens && Container()) {
        m_resultScreens->Show(*Container(), std::move(args));
        return;
    }
    // No result screens are bound: the game runs this way on purpose until it has them, so
    // this is no warning. A defeat with a free restart left replays the sub-level from the
    // failure state (the restart panel's choice); the last defeat, like a win, goes on as
    // after an empty queue, so the next start of that level begins with its restarts again.
    if (args && !args->IsWin && args->RestartsCount > 0 && m_levelResult) {
        platform::Log::Info(platform::Str("No result screens are bound; the lost level restarts (free restarts left: ",
                                          args->RestartsCount, ")"));
        m_levelResult->OnLevelRestart();
        return;
    }
    platform::Log::Info("No result screens are bound; the level-end state completes");
    if (m_stateComplete) m_stateComplete->OnStateComplete();
}

void GameCoreModuleBase::InitDebug() {
    // Repeated calls register the options once, as m_debug stays set until OnDestroy.
    if (m_debug || !Container()) return;
    m_debug = Container()->Instantiate<DebugGame>();
    // The project's panel; a container without one (a bare test set-up) uses the engine's.
    auto* panel = Container()->TryResolve<platform::debug::DebugOptions>();
    m_debug->Register(panel ? *panel : platform::debug::DebugOptions::Instance());
}

}  // namespace gamecore
