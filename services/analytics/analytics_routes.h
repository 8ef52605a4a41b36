#pragma once

#include <string_view>

#include "core/contracts/i_analytics.h"

namespace services {

// The one table of where each analytics event goes; the hub answers
// IAnalytics::DestinationOf from it. Names match exactly; the others take the default.
struct AnalyticsRoutes {
    static core::AnalyticsType DestinationOf(std::string_view eventName);
};

}  // namespace services
