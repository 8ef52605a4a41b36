#include "core/analytics/analytics_router.h"

#include <string_view>
#include <utility>

namespace core {
namespace {

// The events that go elsewhere than the default destination.
constexpr std::pair<std::string_view, AnalyticsType> kRoutes[] = {
    // The debug panel's probe reaches every service at once.
    {"test_event", AnalyticsType::All},
};

}  // namespace

AnalyticsType AnalyticsRouter::DestinationOf(std::string_view eventName) {
    for (const auto& [name, destination] : kRoutes)
        if (name == eventName) return destination;
    return DefaultDestination;
}

void AnalyticsRouter::Send(IAnalytics& analytics, const AnalyticsEvent& event) {
    analytics.CustomEvent(event, DestinationOf(event.Name()), true);
}

}  // namespace core
