#include "services/analytics/analytics_routes.h"

#include <string_view>
#include <utility>

#include "core/analytics/analytics_router.h"

namespace services {
namespace {

// The events that go elsewhere than the default destination.
constexpr std::pair<std::string_view, core::AnalyticsType> kRoutes[] = {
    // The debug panel's probe reaches every service at once.
    {"test_event", core::AnalyticsType::All},
};

}  // namespace

core::AnalyticsType AnalyticsRoutes::DestinationOf(std::string_view eventName) {
    for (const auto& [name, destination] : kRoutes)
        if (name == eventName) return destination;
    return core::AnalyticsRouter::DefaultDestination;
}

}  // namespace services
