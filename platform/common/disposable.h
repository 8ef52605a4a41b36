#pragma once
// Something that releases what it holds when disposed (a subscription, a scope, a
// container-owned service). Disposing twice is harmless.

#include <functional>
#include <memory>
#include <utility>

namespace platform {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// Runs an action once, on the first Dispose. Destruction alone does nothing, so a
// handle can be dropped without ending what it stands for.
class ActionDisposable final : public IDisposable {
public:
    ActionDisposable() = default;
    explicit ActionDisposable(std::function<void()> action) : m_action(std::move(action)) {}
    void Dispose() override {
        if (auto action = std::exchange(m_action, nullptr)) action();
    }
    bool IsDisposed() const { return !m_action; }

private:
    std::function<void()> m_action;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

inline DisposablePtr MakeDisposable(std::function<void()> action) {
    return std::make_shared<ActionDisposable>(std::move(action));
}

}  // namespace platform
