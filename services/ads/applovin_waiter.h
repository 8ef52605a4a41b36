#pragma once
// The last start-up step (order -44): asks the ads adapter to start its SDK without
// waiting for it, tells everyone the network's start was asked for, and completes.

#include "core/contracts/abstract_waiter.h"
#include "platform/di/inject.h"
#include "platform/di/signal_bus.h"

namespace services {

class ApplovinAdManager;

class ApplovinWaiter final : public core::AbstractWaiter {
public:
    using Inject = platform::di::Inject<core::ActionCommand::Factory, ApplovinAdManager, platform::di::SignalBus>;
    ApplovinWaiter(core::ActionCommand::Factory& actions, ApplovinAdManager& manager, platform::di::SignalBus& signals)
        : AbstractWaiter(actions), m_manager(manager), m_signals(signals) {}

    int32_t Order() const override { return -44; }

protected:
    void Execute() override;

private:
    ApplovinAdManager& m_manager;
    platform::di::SignalBus& m_signals;
};

}  // namespace services
