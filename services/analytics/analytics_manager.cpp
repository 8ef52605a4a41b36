/*
 * Filters events by destination and consent, then sends them or queues them until the service can
 * take them. The queue is flushed from two sides, when consent changes and when the SDK reports
 * itself initialised, because either may come last. Flushed events go through CustomEvent again,
 * so each one meets the same checks as a new one.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "platform/log/log.h"
#include "services/analytics/zantor_ads_analytics.h"

namespace services {
namespace {

// Parameter names whose values identify a device or a person: never written to the log.
bool IsPrivateName(std::string name) {
    // Works on the by-value copy, so "DeviceToken" becomes "devicetoken" and matches "token" and
    // "device".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view kParts[] = {"token", "device", "idfa", "idfv", "gaid", "adid",
                                           "advertis", "appsflyer_id", "user_id", "install_id"};
    // A part matches anywhere in the name, so "device_model" is masked too: hiding too much is
    // preferred to leaking an id.
    return std::any_of(std::begin(kParts), std::end(kParts),
                       [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

}  // namespace

// A null status counts as Enabled. The value is copied, so later changes arrive only through
// OnShareAnalyticsDataValueSet.
AnalyticsManager::AnalyticsManager(ZantorAdsAnalytics& hub, const core::AnalyticsStatus* status)
    : m_hub(hub), m_sendStatus(status ? *status : core::AnalyticsStatus::Enabled) {}

AnalyticsManager::~AnalyticsManager() {
    // Unregisters directly instead of through SetEnabled, whose OnDisabled hook could no longer
    // reach the derived class here.
    if (m_enabled) m_hub.UnregisterAnalyticsManager(*this);
}

void AnalyticsManager::Initialize() {
    // The creation hook runs once, even if the sink is disposed and initialised again.
    if (!m_created) {
        m_created = true;
        OnCreated();
    }
    SetEnabled(true);
}

void AnalyticsManager::SetEnabled(bool enabled) {
    // Repeated calls with the same value neither register twice nor run the hooks again.
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (enabled) {
        m_hub.RegisterAnalyticsManager(*this);
        OnEnabled();
    } else {
        m_hub.UnregisterAnalyticsManager(*this);
        OnDisabled();
    }
}

std::string AnalyticsManager::TypeName(core::AnalyticsType type) {
    switch (type) {
        case core::AnalyticsType::Facebook: return "facebook";
        case core::AnalyticsType::Firebase: return "firebase";
        case core::AnalyticsType::Appsflyer: return "appsflyer";
        case core::AnalyticsType::Amplitude: return "amplitude";
        default: return std::to_string(static_cast<int>(type));
    }
}

std::string AnalyticsManager::LogText(const core::AnalyticsEvent& event) {
    core::AnalyticsEvent shown(event.Name());
    for (const auto& [key, value] : event.Parameters())
        shown.AddParameter(key, IsPrivateName(key) ? core::AnalyticsValue(std::string("***")) : value);
    return shown.ToString();
}

void AnalyticsManager::CustomEvent(const core::AnalyticsEvent& event, core::AnalyticsType analyticsType) {
    if (!core::HasFlag(analyticsType, AnalyticsType())) return;
    // A refusal drops the event for good; a status that is neither Disabled nor enabled falls
    // through to the queue.
    if (m_sendStatus == core::AnalyticsStatus::Disabled) return;
    if (core::AnalyticsStatusExtension::IsEnabled(m_sendStatus) && IsInitialized()) {
        SendEvent(event.Name(), event.Parameters());
        platform::Log::Debug("[event_" + TypeName(AnalyticsType()) + "] " + LogText(event));
        return;
    }
    Await(event);
}

void AnalyticsManager::Await(core::AnalyticsEvent event) {
    m_awaiting.push_back(std::move(event));
    // The 501st waiting event brings the size to 501: the warning is logged once and the oldest is
    // removed, leaving 500.
    if (m_awaiting.size() <= MaxAwaitingEvents) return;
    if (!m_warnedFull) {
        m_warnedFull = true;
        platform::Log::Warning(platform::Str("Analytics (", TypeName(AnalyticsType()), "): more than ", MaxAwaitingEvents,
                                             " events wait for the service; the oldest are dropped"));
    }
    while (m_awaiting.size() > MaxAwaitingEvents) m_awaiting.pop_front();
}

void AnalyticsManager::OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) {
    m_sendStatus = status;
    if (status == core::AnalyticsStatus::Disabled) {
        // Events gathered before the refusal are discarded, so a later consent does not send them.
        m_awaiting.clear();
        m_warnedFull = false;
    } else if (IsInitialized()) {
        // The status may still be undecided here; CustomEvent then queues the events again in
        // their old order.
        SendAwaitingEvents();
    }
}

void AnalyticsManager::OnInitialized() {
    if (core::AnalyticsStatusExtension::IsEnabled(m_sendStatus)) SendAwaitingEvents();
}

void AnalyticsManager::SendAwaitingEvents() {
    // Taken out first: an event that comes in (or waits again) while these go out lands
    // in the fresh list instead of being cleared with the old one.
    std::deque<core::AnalyticsEvent> waiting = std::exchange(m_awaiting, {});
    m_warnedFull = false;
    // Passing the sink's own type as destination lets the events through the filter they passed on
    // arrival.
    for (const core::AnalyticsEvent& event : waiting) CustomEvent(event, AnalyticsType());
}

}  // namespace services
