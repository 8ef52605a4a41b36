#pragma once
// The level flow's hub. Gameplay reports the end of a level through ILevelResult,
// panels and the gallery report a finished step through IStateComplete, the states
// tell it when they are entered and left, and other subsystems follow the flow
// through its enter and exit subscribers. Only the state the animator is in is
// subscribed to its events, so only that state reacts.

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/common/subscription.h"
#include "platform/di/inject.h"
#include "platform/signal/signal.h"

namespace gamecore {

class BaseGameState;

class IStateComplete {
public:
    virtual ~IStateComplete() = default;
    virtual platform::Signal<>& OnStateCompleteEvent() = 0;
    virtual void OnStateComplete() = 0;
};

class ILevelResult {
public:
    virtual ~ILevelResult() = default;
    virtual platform::Signal<>& OnLevelCompleteEvent() = 0;
    virtual platform::Signal<>& OnLevelRestartEvent() = 0;
    virtual platform::Signal<>& OnLevelFailEvent() = 0;
    virtual void OnLevelComplete() = 0;
    virtual void OnLevelRestart() = 0;
    virtual void OnLevelFail() = 0;
};

class ILevelExit {
public:
    virtual ~ILevelExit() = default;
    virtual platform::Signal<>& OnReturnToMenuEvent() = 0;
    virtual void OnReturnToMenu() = 0;
};

class IGameState {
public:
    virtual ~IGameState() = default;
    // The state entered last and not yet left; null when none.
    virtual BaseGameState* CurrentState() const = 0;
    // The previous state: the one left last; null when none. ("Preview" is the name the
    // flow's callers know it by, not a preview of anything.)
    virtual BaseGameState* PreviewState() const = 0;
};

class IGameStateListener {
public:
    virtual ~IGameStateListener() = default;
    virtual void OnStateEnter(BaseGameState& state) = 0;
    virtual void OnStateExit(BaseGameState& state) = 0;
};

class ILoadingState {
public:
    virtual ~ILoadingState() = default;
    virtual bool IsComplete() const = 0;
};

// Handlers by state type: a handler subscribed under a type is called for states of
// that type and of every type derived from it, so one under BaseGameState is called
// for every state.
class BaseGameStateEvent {
public:
    using Handler = std::function<void(BaseGameState&)>;
    using Token = uint64_t;

    BaseGameStateEvent() : m_anchor(*this) {}
    BaseGameStateEvent(const BaseGameStateEvent&) = delete;
    BaseGameStateEvent& operator=(const BaseGameStateEvent&) = delete;

    // Under BaseGameState.
    Token Subscribe(Handler handler);
    template <class T>
    Token Subscribe(Handler handler) {
        return Subscribe(typeid(T), [](BaseGameState& state) { return dynamic_cast<T*>(&state) != nullptr; },
                         std::move(handler));
    }
    // False when the key or the handler is missing.
    bool Unsubscribe(Token token);
    template <class T>
    bool Unsubscribe(Token token) {
        return Unsubscribe(typeid(T), token);
    }

    // Subscribe for as long as the returned handle lives (it does nothing once this
    // event is gone).
    platform::Subscription Connect(Handler handler) { return m_anchor.Make<&EndBase>(Subscribe(std::move(handler))); }
    template <class T>
    platform::Subscription Connect(Handler handler) {
        return m_anchor.Make<&EndTyped<T>>(Subscribe<T>(std::move(handler)));
    }

    // For every key the state is a kind of, in the order the keys were first used,
    // calls a copy of that key's handlers in subscription order.
    void CallEvent(BaseGameState& state);

private:
    using Matcher = bool (*)(BaseGameState&);
    struct Entry {
        Token Id;
        std::shared_ptr<Handler> Fn;
    };
    struct Key {
        std::type_index Type;
        Matcher Matches;
        std::vector<Entry> Handlers;
    };
    Token Subscribe(std::type_index type, Matcher matches, Handler handler);
    bool Unsubscribe(std::type_index type, Token token);
    static void EndBase(BaseGameStateEvent& event, uint64_t token) { event.Unsubscribe(token); }
    template <class T>
    static void EndTyped(BaseGameStateEvent& event, uint64_t token) {
        event.Unsubscribe<T>(token);
    }

    std::vector<Key> m_keys;
    Token m_next = 1;
    platform::SubscriptionAnchor<BaseGameStateEvent> m_anchor;
};

class StateManagerProxy final : public IStateComplete,
                                public ILevelResult,
                                public ILevelExit,
                                public IGameState,
                                public IGameStateListener {
public:
    using Interfaces = platform::di::Interfaces<IStateComplete, ILevelResult, ILevelExit, IGameState, IGameStateListener>;

    platform::Signal<>& OnStateCompleteEvent() override { return m_onStateComplete; }
    platform::Signal<>& OnLevelCompleteEvent() override { return m_onLevelComplete; }
    platform::Signal<>& OnLevelRestartEvent() override { return m_onLevelRestart; }
    platform::Signal<>& OnLevelFailEvent() override { return m_onLevelFail; }
    platform::Signal<>& OnReturnToMenuEvent() override { return m_onReturnToMenu; }

    // Each raises its event; without handlers nothing happens.
    void OnStateComplete() override { m_onStateComplete.Raise(); }
    void OnLevelComplete() override { m_onLevelComplete.Raise(); }
    void OnLevelRestart() override { m_onLevelRestart.Raise(); }
    void OnLevelFail() override { m_onLevelFail.Raise(); }
    void OnReturnToMenu() override { m_onReturnToMenu.Raise(); }

    BaseGameState* CurrentState() const override { return m_current.lock().get(); }
    BaseGameState* PreviewState() const override { return m_preview.lock().get(); }

    void OnStateEnter(BaseGameState& state) override;
    // The current state is cleared only when it is this one: with a blend the next
    // state may have been entered first.
    void OnStateExit(BaseGameState& state) override;

    BaseGameStateEvent& StateEnterSubscribers() { return m_enterSubscribers; }
    BaseGameStateEvent& StateExitSubscribers() { return m_exitSubscribers; }

private:
    platform::Signal<> m_onStateComplete;
    platform::Signal<> m_onReturnToMenu;
    platform::Signal<> m_onLevelComplete;
    platform::Signal<> m_onLevelRestart;
    platform::Signal<> m_onLevelFail;
    std::weak_ptr<BaseGameState> m_current;
    std::weak_ptr<BaseGameState> m_preview;
    BaseGameStateEvent m_enterSubscribers;
    BaseGameStateEvent m_exitSubscribers;
};

}  // namespace gamecore
