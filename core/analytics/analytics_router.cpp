/*
 * Passes an event on with the destination that the analytics service itself names for it.
 */
#include "core/analytics/analytics_router.h"

namespace core {

void AnalyticsRouter::Send(IAnalytics& analytics, const AnalyticsEvent& event) {
    analytics.CustomEvent(event, analytics.DestinationOf(event.Name()), true);
}

}  // namespace core
