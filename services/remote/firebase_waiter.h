#pragma once
// Start-up step (order -70): waits for the remote values within the configured time-out,
// then writes them onto the loaded remote configs and starts the SDK's analytics sink.
// The device token and the analytics id are waited for too (the token at most 3 s).

#include <vector>

#include "core/contracts/abstract_waiter.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"
#include "platform/rx/frame_scheduler.h"

namespace services {

struct FirebaseConfig;
class FirebaseManager;
class FirebaseAnalyticsManager;

class FirebaseWaiter final : public core::AbstractWaiter {
public:
    static constexpr double WaitDeviceTokenTimeoutSec = 3.0;

    using Inject = platform::di::Inject<core::ActionCommand::Factory, FirebaseConfig, FirebaseManager,
                                        platform::di::Optional<FirebaseAnalyticsManager>>;
    FirebaseWaiter(core::ActionCommand::Factory& actions, FirebaseConfig& config, FirebaseManager& manager,
                   FirebaseAnalyticsManager* analytics);
    ~FirebaseWaiter() override;

    int32_t Order() const override { return -70; }

protected:
    void Execute() override;

private:
    void After(double seconds, platform::rx::FrameScheduler::Action action);
    void CheckAll();
    void Finish();
    void Dispose();

    FirebaseConfig& m_config;
    FirebaseManager& m_manager;
    FirebaseAnalyticsManager* m_analytics;
    bool m_tokenReceived = false;
    bool m_analyticsIdReceived = false;
    bool m_fetchConfigsCompleted = false;
    bool m_finished = false;
    std::vector<platform::Subscription> m_subscribers;
    platform::rx::FrameScheduler* m_scheduler = nullptr;
    std::vector<platform::rx::FrameScheduler::TaskId> m_timers;
};

}  // namespace services
