#pragma once
// A multicast event: handlers are added and removed by token, or connected through
// an owned platform::Subscription that removes them when it ends, and run in the
// order they were added. Raising is safe while handlers add or remove handlers: a
// handler added during a raise first runs on the next raise, and a removed one
// does not run again.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/common/subscription.h"

namespace platform {

using SignalToken = uint64_t;

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    SignalToken Add(Handler handler) {
        const SignalToken token = m_nextToken++;
        m_slots->push_back(Slot{token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }
    SignalToken operator+=(Handler handler) { return Add(std::move(handler)); }
    // Adds the handler for as long as the returned handle lives. The handle watches
    // the slot list, so it may outlive the signal.
    Subscription Connect(Handler handler) {
        const SignalToken token = Add(std::move(handler));
        return Subscription(std::weak_ptr<void>(m_slots), &EndSlot, token);
    }

    bool Remove(SignalToken token) { return RemoveFrom(*m_slots, token); }
    bool operator-=(SignalToken token) { return Remove(token); }

    void Clear() { m_slots->clear(); }
    bool HasSubscribers() const { return !m_slots->empty(); }
    size_t Count() const { return m_slots->size(); }

    void Raise(Args... args) const {
        if (m_slots->empty()) return;
        // The slots stay in token order, so the raise walks them by token without a copy:
        // tokens from `limit` on were added during this raise and wait for the next one,
        // and a slot removed meanwhile is simply no longer there. The list (and each
        // handler) is held, so a handler may destroy the signal's owner.
        const std::shared_ptr<std::vector<Slot>> slots = m_slots;
        const SignalToken limit = m_nextToken;
        size_t i = 0;
        while (i < slots->size()) {
            const Slot& slot = (*slots)[i];
            const SignalToken token = slot.Token;
            if (token >= limit) break;
            const std::shared_ptr<Handler> fn = slot.Fn;
            (*fn)(args...);
            if (i < slots->size() && (*slots)[i].Token == token) {
                ++i;
            } else {
                // The list changed under the handler: go on after its token.
                i = static_cast<size_t>(std::upper_bound(slots->begin(), slots->end(), token,
                                                         [](SignalToken t, const Slot& s) { return t < s.Token; }) -
                                        slots->begin());
            }
        }
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Slot {
        SignalToken Token;
        std::shared_ptr<Handler> Fn;
    };
    static bool RemoveFrom(std::vector<Slot>& slots, SignalToken token) {
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            if (it->Token == token) {
                slots.erase(it);
                return true;
            }
        }
        return false;
    }
    static void EndSlot(void* slots, uint64_t token) { RemoveFrom(*static_cast<std::vector<Slot>*>(slots), token); }
    static bool Contains(const std::vector<Slot>& slots, SignalToken token) {
        for (const Slot& s : slots)
            if (s.Token == token) return true;
        return false;
    }

    std::shared_ptr<std::vector<Slot>> m_slots = std::make_shared<std::vector<Slot>>();
    SignalToken m_nextToken = 1;
};

}  // namespace platform
