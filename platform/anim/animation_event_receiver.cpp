/*
 * Maps method names to signals so that clip events can reach handlers by name. RegisterEvent
 * creates a signal on first use and UnregisterEvent leaves the empty signal in the table, so
 * HasHandler and Invoke ask for subscribers and do not rely on the entry alone.
 */
#include "platform/anim/animation_event_receiver.h"

namespace platform::anim {

AnimationEventReceiver& AnimationEventReceiver::On(GameObject& object) {
    if (auto* existing = object.GetComponent<AnimationEventReceiver>()) return *existing;
    return object.AddComponent<AnimationEventReceiver>();
}

SignalToken AnimationEventReceiver::RegisterEvent(std::string method, Handler handler) {
    // A new name yields a null pointer here, filled in on the next line, so stored signals are
    // never null.
    auto& signal = m_methods[std::move(method)];
    if (!signal) signal = std::make_shared<Signal<const EventArg&>>();
    return signal->Add(std::move(handler));
}

bool AnimationEventReceiver::UnregisterEvent(std::string_view method, SignalToken token) {
    auto it = m_methods.find(method);
    return it != m_methods.end() && it->second->Remove(token);
}

bool AnimationEventReceiver::HasHandler(std::string_view method) const {
    auto it = m_methods.find(method);
    return it != m_methods.end() && it->second->HasSubscribers();
}

bool AnimationEventReceiver::Invoke(std::string_view method, const EventArg& arg) const {
    auto it = m_methods.find(method);
    if (it == m_methods.end() || !it->second->HasSubscribers()) return false;
    // This local copy keeps the signal alive until Raise returns, whatever a handler does to the
    // table.
    std::shared_ptr<Signal<const EventArg&>> signal = it->second;
    signal->Raise(arg);
    return true;
}

}  // namespace platform::anim
