#pragma once

#include "core/contracts/analytics_event.h"
#include "core/contracts/i_analytics.h"

namespace core {

// How callers send an analytics event: by event, its destinations coming from the bound
// analytics service (IAnalytics::DestinationOf; the hub keeps the one table), so moving
// an event to another service never touches a call site.
class AnalyticsRouter {
public:
    // Events the table does not name go to the product-analytics destination.
    static constexpr AnalyticsType DefaultDestination = AnalyticsType::Default;

    // Sends the event to its destinations with the default parameters added.
    static void Send(IAnalytics& analytics, const AnalyticsEvent& event);
};

}  // namespace core
