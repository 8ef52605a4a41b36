#pragma once
// The consent step of start-up (order -80): goes on at once when the player need not
// decide, else once the popup is accepted (it cannot be closed otherwise). The tracking
// permission step (order -90) runs only where the device asks for it; never on desktop.

#include "core/contracts/abstract_waiter.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"

namespace services {

class GdprRoot;

class GdprWaiter final : public core::AbstractWaiter {
public:
    using Inject = platform::di::Inject<core::ActionCommand::Factory, GdprRoot>;
    GdprWaiter(core::ActionCommand::Factory& actions, GdprRoot& root) : AbstractWaiter(actions), m_root(root) {}
    int32_t Order() const override { return -80; }

protected:
    void Execute() override;

private:
    GdprRoot& m_root;
    platform::Subscription m_accepted;
};

// Completes at once: the request's OS gate answers no on every platform this game runs.
class IdfaController {
public:
    static constexpr const char* MIN_IOS_VERSION = "14.5";
    bool Completed() const { return m_completed; }
    void ShowRequest() { m_completed = true; }

private:
    bool m_completed = false;
};

class IdfaWaiter final : public core::AbstractWaiter {
public:
    using Inject = platform::di::Inject<core::ActionCommand::Factory, IdfaController>;
    IdfaWaiter(core::ActionCommand::Factory& actions, IdfaController& controller)
        : AbstractWaiter(actions), m_controller(controller) {}
    int32_t Order() const override { return -90; }

protected:
    void Execute() override {
        m_controller.ShowRequest();
        if (m_controller.Completed()) Complete(true);
    }

private:
    IdfaController& m_controller;
};

}  // namespace services
