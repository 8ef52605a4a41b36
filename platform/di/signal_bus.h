#pragma once
// Typed signals between decoupled objects. A signal is any copyable struct;
// it must be declared before anyone fires or subscribes to it.
//
//   bus.DeclareSignal<PlayerDied>().RequireSubscriber();
//   SignalToken t = bus.Subscribe<PlayerDied>([](const PlayerDied& s) { ... });
//   bus.Fire(PlayerDied{3});
//   bus.Unsubscribe<PlayerDied>(t);
//   platform::Subscription s = bus.Connect<PlayerDied>(...);  // ends with s
//
// Errors: firing or subscribing to an undeclared signal and declaring one twice
// throw SignalError (configuration faults). Firing without subscribers follows
// the declared policy and only logs. A bus with a parent (a child container's)
// serves its own declarations and forwards everything else to the parent; its
// forwarded subscriptions end when it is disposed. Handlers may subscribe and
// unsubscribe while a signal is being fired (platform::Signal semantics).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/common/disposable.h"
#include "platform/common/subscription.h"
#include "platform/di/errors.h"
#include "platform/di/type_name.h"
#include "platform/signal/signal.h"

namespace platform::di {

namespace detail {
// One address per type: cheaper to hash than std::type_index, which hashes the
// mangled name on every fire.
template <class T>
const void* SignalKey() {
    static const char key = 0;
    return &key;
}
}  // namespace detail

// What firing a signal with no subscribers does.
enum class SubscriberPolicy {
    Optional,             // nothing
    OptionalWithWarning,  // Log::Warning naming the signal
    Required,             // Log::Error naming the signal
};

class SignalDeclaration {
public:
    SignalDeclaration& OptionalSubscriber() { return Set(SubscriberPolicy::Optional); }
    SignalDeclaration& OptionalSubscriberWithWarning() { return Set(SubscriberPolicy::OptionalWithWarning); }
    SignalDeclaration& RequireSubscriber() { return Set(SubscriberPolicy::Required); }

private:
    friend class SignalBus;
    explicit SignalDeclaration(SubscriberPolicy& policy) : m_policy(&policy) {}
    SignalDeclaration& Set(SubscriberPolicy policy) {
        *m_policy = policy;
        return *this;
    }
    SubscriberPolicy* m_policy;
};

class SignalBus final : public IDisposable {
public:
    // The parent must outlive this bus (a parent container disposes its children first).
    explicit SignalBus(SignalBus* parent = nullptr) : m_parent(parent), m_anchor(*this) {}
    ~SignalBus() override { Dispose(); }
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    // Default policy: OptionalSubscriber.
    template <class T>
    SignalDeclaration DeclareSignal();
    // Declared here or in a parent.
    template <class T>
    bool IsDeclared() const { return Locate<T>() != nullptr; }

    template <class T>
    void Fire(const T& signal);
    template <class T>
    void Fire() { Fire<T>(T{}); }
    // Like Fire, but an undeclared signal is ignored; false when it was.
    template <class T>
    bool TryFire(const T& signal);
    template <class T>
    bool TryFire() { return TryFire<T>(T{}); }

    template <class T>
    SignalToken Subscribe(std::function<void(const T&)> handler);
    template <class T>
    SignalToken Subscribe(std::function<void()> handler) {
        return Subscribe<T>(std::function<void(const T&)>([h = std::move(handler)](const T&) { h(); }));
    }
    // Subscribe for as long as the returned handle lives; the handle ends through
    // Unsubscribe, and does nothing once the bus is gone. Empty on a disposed bus.
    template <class T>
    Subscription Connect(std::function<void(const T&)> handler) {
        const SignalToken token = Subscribe<T>(std::move(handler));
        if (token == 0) return {};
        return m_anchor.Make<&EndSubscription<T>>(token);
    }
    template <class T>
    Subscription Connect(std::function<void()> handler) {
        return Connect<T>(std::function<void(const T&)>([h = std::move(handler)](const T&) { h(); }));
    }
    // False when the token is unknown (already removed, or the bus is disposed).
    template <class T>
    bool Unsubscribe(SignalToken token);
    template <class T>
    size_t SubscriberCount() const {
        const Entry<T>* entry = Locate<T>();
        return entry ? entry->Handlers.Count() : 0;
    }

    SignalBus* Parent() const { return m_parent; }

    // Drops every subscription, forwarded ones included. Afterwards Fire does
    // nothing and Subscribe returns token 0.
    void Dispose() override;
    bool IsDisposed() const { return m_disposed; }

private:
    struct EntryBase {
        virtual ~EntryBase() = default;
        const std::string* Name = nullptr;
        SubscriberPolicy Policy = SubscriberPolicy::Optional;
        virtual void Clear() = 0;
    };
    template <class T>
    struct Entry final : EntryBase {
        Signal<const T&> Handlers;
        void Clear() override { Handlers.Clear(); }
    };
    struct Forwarded {
        const void* Type;
        SignalToken Token;
        std::function<void()> Unsubscribe;
    };

    template <class T>
    Entry<T>* FindLocal() const {
        auto it = m_entries.find(detail::SignalKey<T>());
        return it == m_entries.end() ? nullptr : static_cast<Entry<T>*>(it->second.get());
    }
    template <class T>
    Entry<T>* Locate() const {
        for (const SignalBus* bus = this; bus; bus = bus->m_parent)
            if (Entry<T>* entry = bus->FindLocal<T>()) return entry;
        return nullptr;
    }
    template <class T>
    static void EndSubscription(SignalBus& bus, uint64_t token) {
        bus.Unsubscribe<T>(token);
    }
    static void ReportNoSubscriber(const EntryBase& entry);
    [[noreturn]] static void ThrowUndeclared(const std::string& name, const char* action);

    SignalBus* m_parent;
    std::unordered_map<const void*, std::unique_ptr<EntryBase>> m_entries;
    std::vector<Forwarded> m_forwarded;
    bool m_disposed = false;
    SubscriptionAnchor<SignalBus> m_anchor;
};

template <class T>
SignalDeclaration SignalBus::DeclareSignal() {
    auto& slot = m_entries[detail::SignalKey<T>()];
    if (slot) throw SignalError("di: signal " + TypeName<T>() + " declared twice");
    auto entry = std::make_unique<Entry<T>>();
    entry->Name = &TypeName<T>();
    SignalDeclaration declaration(entry->Policy);
    slot = std::move(entry);
    return declaration;
}

template <class T>
void SignalBus::Fire(const T& signal) {
    if (m_disposed) return;
    Entry<T>* entry = Locate<T>();
    if (!entry) ThrowUndeclared(TypeName<T>(), "fired");
    if (!entry->Handlers.HasSubscribers()) {
        if (entry->Policy != SubscriberPolicy::Optional) ReportNoSubscriber(*entry);
        return;
    }
    entry->Handlers.Raise(signal);
}

template <class T>
bool SignalBus::TryFire(const T& signal) {
    if (m_disposed || !Locate<T>()) return false;
    Fire<T>(signal);
    return true;
}

template <class T>
SignalToken SignalBus::Subscribe(std::function<void(const T&)> handler) {
    if (m_disposed) return 0;
    if (Entry<T>* entry = FindLocal<T>()) return entry->Handlers.Add(std::move(handler));
    if (!Locate<T>()) ThrowUndeclared(TypeName<T>(), "subscribed to");
    SignalBus* parent = m_parent;
    const SignalToken token = parent->Subscribe<T>(std::move(handler));
    m_forwarded.push_back({detail::SignalKey<T>(), token, [parent, token] { parent->Unsubscribe<T>(token); }});
    return token;
}

template <class T>
bool SignalBus::Unsubscribe(SignalToken token) {
    if (m_disposed) return false;
    if (Entry<T>* entry = FindLocal<T>()) return entry->Handlers.Remove(token);
    const void* type = detail::SignalKey<T>();
    std::erase_if(m_forwarded, [&](const Forwarded& f) { return f.Type == type && f.Token == token; });
    return m_parent ? m_parent->Unsubscribe<T>(token) : false;
}

}  // namespace platform::di
