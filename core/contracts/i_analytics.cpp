/*
 * Supplies the fallbacks of the analytics contract: a service that does not override DestinationOf
 * gets the default destination for any name, and the dummy service writes consent changes to the
 * log.
 */
#include "core/contracts/i_analytics.h"

#include "platform/common/type_name.h"
#include "platform/log/log.h"

namespace core {

AnalyticsType IAnalytics::DestinationOf(std::string_view) const { return AnalyticsType::Default; }

std::string ToString(AnalyticsStatus status) {
    switch (status) {
        case AnalyticsStatus::Enabled: return "Enabled";
        case AnalyticsStatus::Disabled: return "Disabled";
        case AnalyticsStatus::Awaiting: return "Awaiting";
    }
    // Reached only by a value cast from outside the enumerators; 7 gives "7".
    return std::to_string(static_cast<int>(status));
}

void ZantorAnalitycsDummy::OnShareAnalyticsDataValueSet(AnalyticsStatus status) {
    // Awaiting is logged with IsEnabled=True, since only Disabled counts as off.
    platform::Log::Info(platform::Str(platform::TypeName<ZantorAnalitycsDummy>(), ". OnShareAnalyticsDataValueSet: ",
                                      ToString(status), " (IsEnabled=",
                                      AnalyticsStatusExtension::IsEnabled(status) ? "True" : "False", ")"));
}

}  // namespace core
