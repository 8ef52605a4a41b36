/*
 * Turns an animator state's enter, update and exit calls into virtual steps for subclasses. The
 * first entry resolves the services from the container remembered at binding. Each entry
 * subscribes to the hub's events, raises the on-state flag, runs OnEnter and tells the listener;
 * the exit undoes these steps in the reverse order.
 */
#include "gamecore/states/base_game_state.h"

#include <stdexcept>

#include "core/analytics/analytics_router.h"
#include "platform/log/log.h"

namespace gamecore {

void BaseGameState::InstallBindings(platform::di::Container& container) {
    m_container = &container;
    BindSelf(container);
}

// The analytics members come from TryResolve and may stay null, so their users must test them. The
// flag is set last: if a Resolve throws, the next entry tries again.
void BaseGameState::Construct(platform::di::Container& container) {
    m_container = &container;
    m_levelExit = &container.Resolve<ILevelExit>();
    m_stateComplete = &container.Resolve<IStateComplete>();
    m_levelResult = &container.Resolve<ILevelResult>();
    m_gameState = &container.Resolve<IGameState>();
    m_gameConfig = &container.Resolve<GameCoreConfig>();
    m_analyticsConfig = container.TryResolve<GameCoreAnalyticsConfig>();
    m_gameCoreDataModel = &container.Resolve<Main::DataModel>();
    m_levelLoader = &container.Resolve<ILevelLoader>();
    m_user = &container.Resolve<core::User>();
    m_listener = &container.Resolve<IGameStateListener>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    OnConstruct(container);
    m_constructed = true;
}

void BaseGameState::EnsureConstructed() {
    if (m_constructed) return;
    if (!m_container) throw std::logic_error("A game state was entered before it was bound into a container");
    Construct(*m_container);
}

void BaseGameState::OnInit(platform::anim::Animator& animator) { m_animator = platform::Ref<platform::anim::Animator>(animator); }

void BaseGameState::OnStateEnter(platform::anim::Animator& animator, const platform::anim::StateInfo&) {
    EnsureConstructed();
    // std::exchange returns the old flag, so OnInit runs on the first entry only.
    if (!std::exchange(m_initialized, true)) OnInit(animator);
    // By weak reference: the animator (which owns its behaviours) may be destroyed
    // while a state is entered.
    std::weak_ptr<BaseGameState> weak = weak_from_this();
    auto subscribe = [&](platform::Signal<>& signal, void (BaseGameState::*handler)()) {
        m_subscriptions.push_back(signal.Connect([weak, handler] {
            if (auto self = weak.lock()) (self.get()->*handler)();
        }));
    };
    subscribe(m_stateComplete->OnStateCompleteEvent(), &BaseGameState::OnStateComplete);
    subscribe(m_levelResult->OnLevelCompleteEvent(), &BaseGameState::OnLevelComplete);
    subscribe(m_levelResult->OnLevelRestartEvent(), &BaseGameState::OnLevelRestart);
    subscribe(m_levelExit->OnReturnToMenuEvent(), &BaseGameState::OnReturnToMenu);
    // Raised before OnEnter, so a callback that arrives during OnEnter already finds the state
    // active.
    m_isOnState = true;
    OnEnter();
    m_listener->OnStateEnter(*this);
}

void BaseGameState::OnStateUpdate(platform::anim::Animator&, const platform::anim::StateInfo&) {
    if (m_isOnState) OnUpdate();
}

void BaseGameState::OnStateExit(platform::anim::Animator&, const platform::anim::StateInfo&) {
    // Without a Construct there is no listener to tell and nothing to undo.
    if (!m_constructed) return;
    m_listener->OnStateExit(*this);
    OnExit();
    m_isOnState = false;
    // Each entry adds four new connections; any left over from an earlier visit would run the
    // handlers twice.
    m_subscriptions.clear();
}

void BaseGameState::SetTrigger(const char* trigger) {
    if (auto* animator = Animator()) animator->SetTrigger(trigger);
}

void BaseGameState::SetInteger(const char* name, int value) {
    if (auto* animator = Animator()) animator->SetInteger(name, value);
}

// The result is also 0 when there is no animator, as before the first entry.
int BaseGameState::GetInteger(const char* name) const {
    auto* animator = Animator();
    return animator ? animator->GetInteger(name) : 0;
}

void BaseGameState::SendEvent(const core::AnalyticsEvent& event) {
    if (m_analytics) core::AnalyticsRouter::Send(*m_analytics, event);
}

}  // namespace gamecore
