#pragma once
// The transition curtain as the states use it: close it (cover the screen) and go on
// when it has covered, open it again and hide it. Without a UI manager the curtain is
// skipped: a close goes on at once.

#include <functional>

#include "platform/common/subscription.h"
#include "platform/di/signal_bus.h"

namespace core {
class UIManager;
}

namespace gamecore {

class TransactCurtain {
public:
    TransactCurtain(core::UIManager* ui, platform::di::SignalBus* signals) : m_ui(ui), m_signals(signals) {}
    TransactCurtain(const TransactCurtain&) = delete;
    TransactCurtain& operator=(const TransactCurtain&) = delete;

    // The curtain covers the screen now.
    bool IsShown() const;
    // Shows the curtain closing; `covered` runs once when its animation has ended. A
    // close asked for again replaces the earlier wait.
    void Close(std::function<void()> covered);
    // Lets a closing curtain finish, plays its opening and hides it.
    void Open();
    // Stops waiting for a close.
    void Cancel();

private:
    core::UIManager* m_ui;
    platform::di::SignalBus* m_signals;
    platform::Subscription m_covered;
};

}  // namespace gamecore
