#pragma once
// The user-acquisition start-up steps. ZantorAdsWaiter (order -75) loads the install's
// counters and waits at most 3 s for the attribution service's conversion data (none on
// desktop or offline). UAEventsWaiter (order -60, bound only while the events are on)
// counts the session and sends its milestones.

#include "core/contracts/abstract_waiter.h"
#include "platform/di/inject.h"
#include "platform/rx/frame_scheduler.h"

namespace services {

class AnalyticsModel;
class AppsFlyerManager;
class ConversionData;
class UAEventsController;

class ZantorAdsWaiter final : public core::AbstractWaiter {
public:
    static constexpr double waitConversationDataTimeout = 3.0;
    using Inject = platform::di::Inject<core::ActionCommand::Factory, AnalyticsModel, ConversionData,
                                        platform::di::Optional<AppsFlyerManager>>;
    ZantorAdsWaiter(core::ActionCommand::Factory& actions, AnalyticsModel& model, ConversionData& conversion,
                    AppsFlyerManager* attribution);
    ~ZantorAdsWaiter() override;

    int32_t Order() const override { return -75; }
    // Desktop builds have no attribution answer to wait for; tests of the wait turn this on.
    bool WaitForConversionData = false;

protected:
    void Execute() override;

private:
    void Poll();
    void Finish(bool answered);

    AnalyticsModel& m_model;
    ConversionData& m_conversion;
    AppsFlyerManager* m_attribution;
    platform::rx::FrameScheduler* m_scheduler = nullptr;
    platform::rx::FrameScheduler::TaskId m_poll = 0;
    double m_deadline = 0.0;
};

class UAEventsWaiter final : public core::AbstractWaiter {
public:
    using Inject = platform::di::Inject<core::ActionCommand::Factory, UAEventsController>;
    UAEventsWaiter(core::ActionCommand::Factory& actions, UAEventsController& controller)
        : AbstractWaiter(actions), m_controller(controller) {}

    int32_t Order() const override { return -60; }

protected:
    void Execute() override;

private:
    UAEventsController& m_controller;
};

}  // namespace services
