#pragma once
// The base of the level flow's states. Each state is a behaviour of one animator
// state: it works when the animator enters and leaves the state and moves the
// machine on by setting triggers. States never call each other; between its entry and
// its exit a state is subscribed to the hub's events, so a hub call reaches only the
// state the animator is in.
//
// A new state derives from BaseGameState (or a framework state), overrides the
// virtual steps it needs, binds itself under its own class in BindSelf (one line:
// BindState<MyState>(container, *this)) and resolves any extra services in OnConstruct.

#include <memory>
#include <vector>

#include "core/contracts/i_analytics.h"
#include "core/modules/module_context.h"
#include "core/modules/user/user.h"
#include "gamecore/loader/i_level_loader.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/states/game_core_data_model.h"
#include "gamecore/states/game_state.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/anim/animator.h"
#include "platform/anim/state_machine_behaviour.h"
#include "platform/common/subscription.h"
#include "platform/di/container.h"

namespace gamecore {

class BaseGameState : public platform::anim::StateMachineBehaviour,
                      public core::IModuleBindable,
                      public std::enable_shared_from_this<BaseGameState> {
public:
    // Binds the state under its own class (and interfaces) and keeps the container its
    // members are resolved from at the first entry.
    void InstallBindings(platform::di::Container& container) final;
    // Resolves the members now (the first entry does it otherwise).
    void Construct(platform::di::Container& container);

    void OnStateEnter(platform::anim::Animator& animator, const platform::anim::StateInfo& info) final;
    void OnStateUpdate(platform::anim::Animator& animator, const platform::anim::StateInfo& info) final;
    void OnStateExit(platform::anim::Animator& animator, const platform::anim::StateInfo& info) final;

    bool IsOnState() const { return m_isOnState; }
    // The animator that runs the state; null before the first entry.
    platform::anim::Animator* Animator() const { return m_animator.Get(); }

protected:
    template <class Self, class... Interfaces>
    static void BindState(platform::di::Container& container, Self& self) {
        container.Bind<Self, Interfaces...>().FromUnownedInstance(self);
    }
    virtual void BindSelf(platform::di::Container&) {}
    // Extra services of a subclass; call the base first.
    virtual void OnConstruct(platform::di::Container&) {}

    virtual void OnInit(platform::anim::Animator& animator);
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    virtual void OnStateComplete() {}
    virtual void OnLevelRestart() {}
    virtual void OnLevelComplete() {}
    virtual void OnReturnToMenu() {}

    void SetTrigger(const char* trigger);
    void SetInteger(const char* name, int value);
    int GetInteger(const char* name) const;
    // "game_..." to product analytics with the default parameters, when analytics is bound.
    void SendEvent(const core::AnalyticsEvent& event);

    ILevelExit& LevelExit() const { return *m_levelExit; }
    IStateComplete& StateComplete() const { return *m_stateComplete; }
    ILevelResult& LevelResult() const { return *m_levelResult; }
    IGameState& GameState() const { return *m_gameState; }
    GameCoreConfig& GameConfig() const { return *m_gameConfig; }
    GameCoreAnalyticsConfig* AnalyticsConfig() const { return m_analyticsConfig; }
    Main::DataModel& GameCoreDataModel() const { return *m_gameCoreDataModel; }
    ILevelLoader& LevelLoader() const { return *m_levelLoader; }
    core::User& User() const { return *m_user; }
    IGameStateListener& GameStateListener() const { return *m_listener; }
    core::IAnalytics* Analytics() const { return m_analytics; }
    platform::di::Container* Container() const { return m_container; }

private:
    void EnsureConstructed();

    platform::di::Container* m_container = nullptr;
    bool m_constructed = false;
    ILevelExit* m_levelExit = nullptr;
    IStateComplete* m_stateComplete = nullptr;
    ILevelResult* m_levelResult = nullptr;
    IGameState* m_gameState = nullptr;
    GameCoreConfig* m_gameConfig = nullptr;
    GameCoreAnalyticsConfig* m_analyticsConfig = nullptr;
    Main::DataModel* m_gameCoreDataModel = nullptr;
    ILevelLoader* m_levelLoader = nullptr;
    core::User* m_user = nullptr;
    IGameStateListener* m_listener = nullptr;
    core::IAnalytics* m_analytics = nullptr;

    platform::Ref<platform::anim::Animator> m_animator;
    bool m_initialized = false;
    bool m_isOnState = false;
    std::vector<platform::Subscription> m_subscriptions;
};

}  // namespace gamecore
