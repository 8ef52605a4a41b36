/*
 * Sets up the analytics in the container: settings first, then the SDKs, then the managers and
 * sinks built on them. The settings come from one JSON resource, and if it is absent or malformed
 * the installation goes on without them. An SDK gets its default implementation only when the
 * container has no binding for it, so another implementation has to be bound before this runs.
 */
#include "services/analytics/zantor_ads_installer.h"

#include <memory>

#include "core/config/config_assets.h"
#include "platform/analytics/http_product_analytics.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/net/i_http_client.h"
#include "services/analytics/analytics_sinks.h"
#include "services/analytics/apps_flyer_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/zantor_ads_analytics.h"
#include "services/services_types.h"

namespace services {

namespace di = platform::di;
namespace analytics = platform::analytics;

// Expects an object whose "Configs" entry is a list, and passes each element to
// ConfigAssetTypes::Bind. A missing reader, resource or entry is accepted silently, while content
// of the wrong shape is logged; in both cases nothing is bound.
void ZantorAdsInstaller::BindConfigs(di::Container& c) {
    if (!m_readResource) return;
    const std::optional<std::string> text = m_readResource(ResourceName);
    if (!text) return;
    std::string why;
    const std::optional<nlohmann::json> document = platform::json::ParseText(*text, &why);
    // Text that does not parse and valid JSON of another kind, such as a list, end in the same
    // message; the parser's reason is added when there is one.
    if (!document || !document->is_object()) {
        platform::Log::Error(platform::Str("Resource '", ResourceName, "' is not a JSON object", why.empty() ? "" : ": ",
                                           why, "; the analytics keep their defaults"));
        return;
    }
    const auto configs = document->find("Configs");
    if (configs == document->end()) return;
    if (!configs->is_array()) {
        platform::Log::Error(platform::Str("Resource '", ResourceName, "': Configs is not a list"));
        return;
    }
    for (const nlohmann::json& config : *configs) core::ConfigAssetTypes::Bind(config, c, ResourceName);
}

void ZantorAdsInstaller::InstallBindings(di::Container& c) {
    RegisterServicesTypes();
    BindConfigs(c);

    if (!c.HasBinding<analytics::IAttributionSdk>())
        c.Bind<analytics::IAttributionSdk>().To<analytics::DesktopAttributionSdk>().AsSingle();
    if (!c.HasBinding<analytics::ISocialSdk>())
        c.Bind<analytics::ISocialSdk>().To<analytics::DesktopSocialSdk>().AsSingle();
    if (!c.HasBinding<analytics::IRemoteConfigAnalytics>())
        c.Bind<analytics::IRemoteConfigAnalytics>().To<analytics::DesktopRemoteConfigAnalytics>().AsSingle();
    // Built by a function because the HTTP client is optional: TryResolve gives null when none is
    // bound, and the SDK object is created with that null.
    if (!c.HasBinding<analytics::IProductAnalyticsSdk>())
        c.Bind<analytics::IProductAnalyticsSdk>()
            .FromMethod([](di::Container& container) -> std::shared_ptr<analytics::IProductAnalyticsSdk> {
                return std::make_shared<analytics::HttpProductAnalytics>(
                    container.TryResolve<platform::net::IHttpClient>());
            })
            .AsSingle();

    // One instance answers to both types, so ad revenue is reported through the manager that
    // started the SDK.
    c.Bind<AppsFlyerManager, IAdRevenueLogger>().To<AppsFlyerManager>().AsSingle().NonLazy();
    // The device id is asked of the SDK when the string is resolved, not during installation.
    c.Bind<std::string>().WithId("appsflyer_id").FromMethod([](di::Container& container) {
        return std::make_shared<std::string>(container.Resolve<analytics::IAttributionSdk>().DeviceId());
    });
    c.Bind<FacebookManager>().AsSingle().NonLazy();

    c.Bind<ZantorAdsAnalytics>().AsSingle();
    // Rebind puts the hub in the place of an IAnalytics bound earlier.
    c.Rebind<core::IAnalytics>().To<ZantorAdsAnalytics>().AsSingle();
    // The sinks are created without anyone asking for them. The hub offers events only to
    // registered sinks, so one that was never built would receive nothing.
    c.Bind<AppsflyerAnalyticsManager>().AsSingle().NonLazy();
    c.Bind<FacebookAnalyticsManager>().AsSingle().NonLazy();
    c.Bind<AmplitudeAnalyticsManager>().AsSingle().NonLazy();
    c.Bind<FirebaseAnalyticsManager>().AsSingle().NonLazy();
}


}  // namespace services
