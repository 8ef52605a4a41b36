#pragma once

namespace services {

// The services' settings assets by "$type" name (AppsFlyerConfig, AmplitudeAnalyticsConfig).
// Once per process; the installer calls it before reading its resource.
void RegisterServicesTypes();

}  // namespace services
