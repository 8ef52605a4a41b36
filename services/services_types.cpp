#include "services/services_types.h"

#include "core/config/config_assets.h"
#include "services/analytics/analytics_sinks.h"
#include "services/analytics/apps_flyer_manager.h"

namespace services {

void RegisterServicesTypes() {
    static const bool registered = [] {
        core::ConfigAssetTypes::Register<AppsFlyerConfig>("AppsFlyerConfig");
        core::ConfigAssetTypes::Register<AmplitudeAnalyticsConfig>("AmplitudeAnalyticsConfig");
        return true;
    }();
    (void)registered;
}

}  // namespace services
