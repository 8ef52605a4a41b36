/*
 * Runs two start-up steps that end with Complete(true) even when no conversion data came. The
 * first loads the model, then either goes on at once with empty data or polls the attribution
 * manager until an answer or the deadline. On both paths the conversion data is initialised before
 * the step completes.
 */
#include "services/ua/ua_waiters.h"

#include <map>
#include <string>

#include "platform/log/log.h"
#include "platform/net/reachability.h"
#include "services/analytics/apps_flyer_manager.h"
#include "services/ua/analytics_data.h"
#include "services/ua/conversion_data.h"
#include "services/ua/ua_events_controller.h"

namespace services {

ZantorAdsWaiter::ZantorAdsWaiter(core::ActionCommand::Factory& actions, AnalyticsModel& model,
                                 ConversionData& conversion, AppsFlyerManager* attribution)
    : AbstractWaiter(actions), m_model(model), m_conversion(conversion), m_attribution(attribution) {}

ZantorAdsWaiter::~ZantorAdsWaiter() {
    // The scheduled poll holds a raw this, so one still waiting must not outlive the waiter.
    if (m_scheduler && m_poll) m_scheduler->Cancel(m_poll);
}

void ZantorAdsWaiter::Execute() {
    m_model.Init();
    const bool offline =
        platform::net::Reachability::Current() == platform::net::NetworkReachability::NotReachable;
    m_scheduler = platform::rx::FrameScheduler::Current();
    // Poll uses the manager and the scheduler without a null check, so both are checked here.
    if (!WaitForConversionData || offline || !m_attribution || !m_scheduler) {
        m_conversion.Init({});
        Complete(true);
        return;
    }
    m_deadline = m_scheduler->UnscaledNow() + waitConversationDataTimeout;
    Poll();
}

void ZantorAdsWaiter::Poll() {
    m_poll = 0;
    const auto& answer = m_attribution->ConversionDataDictionary();
    // Looked at before the deadline, so an answer found on the last poll still counts.
    if (answer) {
        Finish(true);
        return;
    }
    if (m_scheduler->UnscaledNow() >= m_deadline) {
        Finish(false);
        return;
    }
    m_poll = m_scheduler->Schedule(0.0, [this] { Poll(); }, 0.0, true);
}

void ZantorAdsWaiter::Finish(bool answered) {
    const auto& answer = m_attribution->ConversionDataDictionary();
    m_conversion.Init(answered && answer ? *answer : std::map<std::string, std::string>{});
    platform::Log::Info("ConversionData inited");
    Complete(true);
}

void UAEventsWaiter::Execute() {
    m_controller.Init();
    Complete(true);
}

}  // namespace services
