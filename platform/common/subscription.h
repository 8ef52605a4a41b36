#pragma once
// One owned subscription, whatever it was made on (a Signal, the signal bus, the level
// flow's state events, the debug options, an rx stream). It ends when the handle goes
// out of scope, is reset or is assigned another one, so a member handle replaces the
// hand-written removal in a destructor or tear-down. Move-only; empty by default.
//
// A source hands out handles that watch it weakly: once the source is gone, ending
// does nothing. Ending twice does nothing. Ending inside a raise of the same signal
// follows the signal's rule: the handler does not run again, not even later in that
// raise.

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/common/disposable.h"

namespace platform {

class [[nodiscard]] Subscription {
public:
    // Ends subscription `token` of the source behind `source` (the pointer the
    // source's anchor holds).
    using EndFn = void (*)(void* source, uint64_t token);

    Subscription() noexcept = default;
    // `anchor` lives exactly as long as the source; the handle keeps it weakly.
    Subscription(std::weak_ptr<void> anchor, EndFn end, uint64_t token) noexcept
        : m_anchor(std::move(anchor)), m_end(end), m_token(token) {}
    // Takes an rx subscription: ending disposes it. A null one gives an empty handle.
    Subscription(DisposablePtr disposable) noexcept : m_disposable(std::move(disposable)) {}

    Subscription(Subscription&& other) noexcept
        : m_anchor(std::move(other.m_anchor)),
          m_disposable(std::move(other.m_disposable)),
          m_end(std::exchange(other.m_end, nullptr)),
          m_token(std::exchange(other.m_token, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_anchor = std::move(other.m_anchor);
            m_disposable = std::move(other.m_disposable);
            m_end = std::exchange(other.m_end, nullptr);
            m_token = std::exchange(other.m_token, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Ends the subscription now; the handle is empty afterwards.
    void Reset() noexcept {
        // Emptied before ending: the end may drop the last owner of this handle, or
        // reach a handler that resets it again.
        const DisposablePtr disposable = std::exchange(m_disposable, nullptr);
        const EndFn end = std::exchange(m_end, nullptr);
        const uint64_t token = std::exchange(m_token, 0);
        const std::weak_ptr<void> anchor = std::move(m_anchor);
        if (disposable) disposable->Dispose();
        if (!end) return;
        if (const std::shared_ptr<void> source = anchor.lock()) end(source.get(), token);
    }

    // True while the handle holds a subscription it has not ended (its source may
    // already be gone).
    bool IsActive() const noexcept { return m_end != nullptr || m_disposable != nullptr; }
    explicit operator bool() const noexcept { return IsActive(); }

private:
    std::weak_ptr<void> m_anchor;
    DisposablePtr m_disposable;
    EndFn m_end = nullptr;
    uint64_t m_token = 0;
};

// What a source whose storage is not already shared gives its handles to watch: a
// shared cell naming the source, made with it and dropped with it. Not copyable, so
// a copied source could not end the original's subscriptions.
template <class Source>
class SubscriptionAnchor {
public:
    explicit SubscriptionAnchor(Source& source) : m_cell(std::make_shared<Source*>(&source)) {}
    SubscriptionAnchor(const SubscriptionAnchor&) = delete;
    SubscriptionAnchor& operator=(const SubscriptionAnchor&) = delete;

    // A handle that ends `token` through `End(source, token)`.
    template <void (*End)(Source&, uint64_t)>
    Subscription Make(uint64_t token) const {
        return Subscription(m_cell, [](void* cell, uint64_t t) { End(**static_cast<Source**>(cell), t); }, token);
    }

private:
    std::shared_ptr<Source*> m_cell;
};

}  // namespace platform
