/*
 * Builds the final form of an event and hands it to the registered sinks. The overload that takes
 * a name packs its arguments into an event and calls the other one, which adds the fillers'
 * defaults unless the caller declines them; Offer then does the delivery. The hub also holds the
 * current consent and brings sinks in line with it, both when they register and when it changes.
 * Sinks are held as plain pointers that the hub does not own, so one must unregister before it is
 * destroyed unless Dispose has already cleared the list.
 */
#include "services/analytics/zantor_ads_analytics.h"

#include <algorithm>
#include <exception>

#include "platform/di/container.h"
#include "platform/log/log.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_routes.h"

namespace services {

// With no status bound, consent counts as enabled. The built-in filler goes in first, so fillers
// appended later receive its result.
ZantorAdsAnalytics::ZantorAdsAnalytics(const core::AnalyticsStatus* status)
    : m_sendStatus(status ? *status : core::AnalyticsStatus::Enabled) {
    m_fillers.emplace_back(&ZantorAdsAnalytics::SetDefaultParameters);
}

ZantorAdsAnalytics* ZantorAdsAnalytics::Instance(platform::di::Container& container) {
    return container.TryResolve<ZantorAdsAnalytics>();
}

void ZantorAdsAnalytics::RegisterAnalyticsManager(AnalyticsManager& manager) {
    // A second registration is ignored; otherwise the sink would get each event twice.
    if (std::find(m_managers.begin(), m_managers.end(), &manager) != m_managers.end()) return;
    m_managers.push_back(&manager);
    // A sink may have been built with another status than the hub now holds. It is told only when
    // the two differ.
    if (manager.SendStatus() != m_sendStatus) manager.OnShareAnalyticsDataValueSet(m_sendStatus);
}

// A sink that is not in the list is no error: nothing is erased.
void ZantorAdsAnalytics::UnregisterAnalyticsManager(AnalyticsManager& manager) {
    std::erase(m_managers, &manager);
}

void ZantorAdsAnalytics::CustomEvent(const std::string& eventName, const core::AnalyticsParameters* parameters,
                                     core::AnalyticsType analyticsType, bool trackDefaultParams) {
    core::AnalyticsEvent event(eventName);
    if (parameters)
        for (const auto& [key, value] : *parameters) event.AddParameter(key, value);
    CustomEvent(event, analyticsType, trackDefaultParams);
}

void ZantorAdsAnalytics::CustomEvent(const core::AnalyticsEvent& analyticsEvent, core::AnalyticsType analyticsType,
                                     bool trackDefaultParams) {
    if (!trackDefaultParams) {
        Offer(analyticsEvent, analyticsType);
        return;
    }
    core::AnalyticsParameters defaults;
    // Fillers form a chain: each gets the dictionary the one before it returned, so a later filler
    // can change or remove earlier defaults. Empty ones are skipped.
    for (const Filler& filler : m_fillers) {
        if (!filler) continue;
        try {
            defaults = filler(std::move(defaults));
        } catch (const std::exception& error) {
            platform::Log::Error(platform::Str("A default-parameter filler failed (", error.what(), "); ",
                                               analyticsEvent.Name(), " goes on without it"));
        }
    }
    // The caller's event is const, so the defaults go into a copy.
    core::AnalyticsEvent event = analyticsEvent;
    // For example, an event with level 3 and defaults of level 1 and mode "a" is sent with level 3
    // and mode "a".
    for (auto& [key, value] : defaults) {
        // The event's own value wins: a clash must not cost the caller its event (or the
        // screen that sends it).
        if (event.Find(key)) {
            platform::Log::Warning(platform::Str("Analytics event ", event.Name(), " already has the parameter ", key,
                                                 "; its own value is kept over the default one"));
            continue;
        }
        event.AddParameter(key, std::move(value));
    }
    Offer(event, analyticsType);
}

void ZantorAdsAnalytics::Offer(const core::AnalyticsEvent& event, core::AnalyticsType analyticsType) {
    // A copy: a sink may register or unregister another while it handles the event.
    const std::vector<AnalyticsManager*> managers = m_managers;
    // Looks each sink up in the live list again, since an earlier sink may have unregistered it
    // and its pointer may no longer be valid. A sink registered during the loop does not get this
    // event.
    for (AnalyticsManager* manager : managers)
        if (std::find(m_managers.begin(), m_managers.end(), manager) != m_managers.end())
            manager->CustomEvent(event, analyticsType);
}

void ZantorAdsAnalytics::OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) {
    // Stored before the loop, so a sink that registers while the others are being told is compared
    // with the new status.
    m_sendStatus = status;
    const std::vector<AnalyticsManager*> managers = m_managers;
    for (AnalyticsManager* manager : managers)
        if (std::find(m_managers.begin(), m_managers.end(), manager) != m_managers.end())
            manager->OnShareAnalyticsDataValueSet(status);
}

core::AnalyticsType ZantorAdsAnalytics::DestinationOf(std::string_view eventName) const {
    return AnalyticsRoutes::DestinationOf(eventName);
}

}  // namespace services
