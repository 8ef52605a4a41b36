/*
 * Groups enter and exit handlers by state type and calls them for each state change the proxy is
 * given. The proxy updates its current and previous state before it calls the handlers, so a
 * handler that asks for them sees the new values. Both are held weakly, so a destroyed state reads
 * as null.
 */
#include "gamecore/states/state_manager_proxy.h"

#include <algorithm>

#include "gamecore/states/base_game_state.h"

namespace gamecore {

BaseGameStateEvent::Token BaseGameStateEvent::Subscribe(Handler handler) {
    return Subscribe(typeid(BaseGameState), [](BaseGameState&) { return true; }, std::move(handler));
}

bool BaseGameStateEvent::Unsubscribe(Token token) { return Unsubscribe(typeid(BaseGameState), token); }

BaseGameStateEvent::Token BaseGameStateEvent::Subscribe(std::type_index type, Matcher matches, Handler handler) {
    auto key = std::find_if(m_keys.begin(), m_keys.end(), [&](const Key& k) { return k.Type == type; });
    if (key == m_keys.end()) {
        m_keys.push_back(Key{type, matches, {}});
        key = std::prev(m_keys.end());
    }
    const Token token = m_next++;
    key->Handlers.push_back(Entry{token, std::make_shared<Handler>(std::move(handler))});
    return token;
}

bool BaseGameStateEvent::Unsubscribe(std::type_index type, Token token) {
    auto key = std::find_if(m_keys.begin(), m_keys.end(), [&](const Key& k) { return k.Type == type; });
    if (key == m_keys.end()) return false;
    auto entry = std::find_if(key->Handlers.begin(), key->Handlers.end(), [&](const Entry& e) { return e.Id == token; });
    if (entry == key->Handlers.end()) return false;
    key->Handlers.erase(entry);
    return true;
}

void BaseGameStateEvent::CallEvent(BaseGameState& state) {
    // By index: a handler may add keys while this runs.
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (!m_keys[i].Matches(state)) continue;
        // The copy keeps this loop valid when a handler subscribes, unsubscribes or adds a key
        // that makes m_keys reallocate. A handler removed during the round is still called in it,
        // and one added under this key waits for the next event.
        const std::vector<Entry> copy = m_keys[i].Handlers;
        for (const Entry& entry : copy) (*entry.Fn)(state);
    }
}

void StateManagerProxy::OnStateEnter(BaseGameState& state) {
    m_current = state.weak_from_this();
    m_enterSubscribers.CallEvent(state);
}

void StateManagerProxy::OnStateExit(BaseGameState& state) {
    if (m_current.lock().get() == &state) m_current.reset();
    m_preview = state.weak_from_this();
    m_exitSubscribers.CallEvent(state);
}

}  // namespace gamecore
