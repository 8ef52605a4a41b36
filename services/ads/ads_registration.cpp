/*
 * Appends one ApplovinAdInstaller to the end of the project's installer list, so its place among
 * the installers depends on when RegisterAds is called.
 */
#include "services/ads/ads_registration.h"

#include <memory>

#include "core/installers/project_context.h"
#include "services/ads/applovin_ad_installer.h"

namespace services {

void RegisterAds(core::ProjectContext& project,
                 const std::function<std::optional<std::string>(const std::string&)>& readResource,
                 const std::string& network) {
    project.Installers().push_back(std::make_shared<ApplovinAdInstaller>(readResource, network));
}

}  // namespace services
