/*
 * Fills the container in a fixed order: what is needed either way comes first, then the config
 * decides whether the controller and its waiter join. The referrer and the config are bound only
 * where none is bound yet, so an earlier binding wins and this installer has to run after those
 * that make one. Both waiters go under core::IWaiter.
 */
#include "services/ua/ua_events_installer.h"

#include <memory>

#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/i_level_complete_listener.h"
#include "core/contracts/i_waiter.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/analytics/install_referrer.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/prefs/i_preferences.h"
#include "services/analytics/apps_flyer_manager.h"
#include "services/ua/analytics_data.h"
#include "services/ua/conversion_data.h"
#include "services/ua/ua_events_config.h"
#include "services/ua/ua_events_controller.h"
#include "services/ua/ua_waiters.h"

namespace services {

namespace di = platform::di;
namespace analytics = platform::analytics;

void UAEventsInstaller::InstallBindings(di::Container& c) {
    if (!c.HasBinding<analytics::IInstallReferrer>())
        c.Bind<analytics::IInstallReferrer>().To<analytics::DesktopInstallReferrer>().AsSingle();
    c.Bind<ConversionData>().AsSingle();
    c.Bind<AnalyticsModel, IAnalyticsUserSource>().To<AnalyticsModel>().AsSingle();
    c.Bind<core::IWaiter>().To<ZantorAdsWaiter>().AsCached();
    if (!c.HasBinding<UAEventsConfig>()) c.Bind<UAEventsConfig>().FromInstance(std::make_shared<UAEventsConfig>());
    // Asked after the default is bound, so a null here ends like a switched-off config, with
    // ZantorAdsWaiter still bound.
    const auto* config = c.TryResolve<UAEventsConfig>();
    if (!config || !config->enableUaEvents) return;
    c.Bind<UAEventsController, di::IInitializable, platform::IDisposable, core::ILevelCompleteListener>()
        .To<UAEventsController>()
        .AsSingle();
    c.Bind<core::IWaiter>().To<UAEventsWaiter>().AsCached();
}

}  // namespace services
