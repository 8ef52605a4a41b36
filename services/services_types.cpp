/*
 * Ties asset type names to config types, which has to happen before a resource naming them is
 * read.
 */
#include "services/services_types.h"

#include "core/config/config_assets.h"
#include "services/analytics/analytics_sinks.h"
#include "services/analytics/apps_flyer_manager.h"
#include "services/ua/ua_events_config.h"

namespace services {

void RegisterServicesTypes() {
    // The initializer of the static runs on the first call only; later calls skip the
    // registrations.
    static const bool registered = [] {
        core::ConfigAssetTypes::Register<AppsFlyerConfig>("AppsFlyerConfig");
        core::ConfigAssetTypes::Register<AmplitudeAnalyticsConfig>("AmplitudeAnalyticsConfig");
        core::ConfigAssetTypes::Register<UAEventsConfig>("UAEventsConfig");
        return true;
    }();
    (void)registered;
}

}  // namespace services
