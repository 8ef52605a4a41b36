#pragma once

#include <string_view>

#include "core/contracts/analytics_event.h"
#include "core/contracts/i_analytics.h"

namespace core {

// Where each analytics event goes. Callers send by event; the destinations come from
// one table here, so moving an event to another service is a one-line change.
class AnalyticsRouter {
public:
    // Events the table does not name go to the product-analytics destination.
    static constexpr AnalyticsType DefaultDestination = AnalyticsType::Default;

    // The destinations of the event of that name.
    static AnalyticsType DestinationOf(std::string_view eventName);

    // Sends the event to its destinations with the default parameters added.
    static void Send(IAnalytics& analytics, const AnalyticsEvent& event);
};

}  // namespace core
