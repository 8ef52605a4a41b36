/*
 * Reads the ads resource into the two config objects, picks the network and fills the container
 * accordingly. The configs are created in the constructor, filled in InstallBindings and then
 * bound as instances, so users of the container and holders of the installer see the same objects.
 * The network choice splits the work: the simulator path stops after the shared bindings, while
 * the adapter path goes on to replace the IAds binding and add the SDKs, the waiter and the
 * pre-bid extension. Bindings made earlier for the SDK interfaces are respected, so a replacement
 * has to be bound before this installer runs.
 */
#include "services/ads/applovin_ad_installer.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "core/contracts/i_ads.h"
#include "core/contracts/i_waiter.h"
#include "core/geo/geo_data.h"
#include "game/configs/common_game_config.h"
#include "platform/ads/header_bidding_sdk.h"
#include "platform/ads/in_game_ads_sdk.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/di/container.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "services/ads/amazon_ad_config.h"
#include "services/ads/amazon_applovin_extension.h"
#include "services/ads/applovin_ad_config.h"
#include "services/ads/applovin_ad_manager.h"
#include "services/ads/applovin_extension.h"
#include "services/ads/applovin_waiter.h"
#include "services/ads/gadsme_manager.h"
#include "services/ads/stand_in_ad_overlay.h"
#include "services/analytics/apps_flyer_manager.h"
#include "platform/engine/engine.h"

namespace services {

namespace {

namespace di = platform::di;
using platform::ads::DesktopMediationSdk;

// A missing or null member is no error and leaves the target as it was; a member that does not
// read is logged and the install goes on.
template <class T>
void ReadMember(const nlohmann::json& document, const char* name, T& into) {
    auto it = document.find(name);
    if (it == document.end() || it->is_null()) return;
    const auto result = platform::json::FromJson(*it, into);
    if (!result.Ok())
        platform::Log::Error(platform::Str("Resource '", ApplovinAdInstaller::ResourceName, "': ", name, ": ",
                                           result.Message(), " (left at the defaults)"));
}

// Returns the default script when "StandIn" is missing or is not an object.
DesktopMediationSdk::Script ReadScript(const nlohmann::json& document) {
    DesktopMediationSdk::Script script;
    auto it = document.find("StandIn");
    if (it == document.end() || !it->is_object()) return script;
    const nlohmann::json& s = *it;
    // The script's own value is passed as the fallback, so a member left out keeps its default.
    script.LoadSucceeds = s.value("LoadSucceeds", script.LoadSucceeds);
    script.FailFirstLoads = s.value("FailFirstLoads", script.FailFirstLoads);
    script.LoadSeconds = s.value("LoadSeconds", script.LoadSeconds);
    script.SelfCloseSeconds = s.value("SelfCloseSeconds", script.SelfCloseSeconds);
    script.Revenue = s.value("Revenue", script.Revenue);
    script.Rewards = s.value("Rewards", script.Rewards);
    return script;
}

}  // namespace

ApplovinAdInstaller::ApplovinAdInstaller(ResourceReader readResource, std::string network)
    : m_adConfig(std::make_shared<ApplovinAdConfig>()),
      m_amazonAdConfig(std::make_shared<AmazonAdConfig>()),
      m_readResource(std::move(readResource)),
      m_network(std::move(network)) {}

void ApplovinAdInstaller::InstallBindings(di::Container& c) {
    // The choice goes from weak to strong: this default, then the resource's "Network", then a
    // non-empty m_network. With "adapter" in the resource and "simulator" given to the
    // constructor, the simulator serves.
    std::string network = "simulator";
    bool hasAmazonConfig = false;
    DesktopMediationSdk::Script script;
    // An empty reader is allowed and counts as a resource that is not there, which is not logged.
    const std::optional<std::string> text = m_readResource ? m_readResource(ResourceName) : std::nullopt;
    if (text) {
        std::string why;
        const std::optional<nlohmann::json> document = platform::json::ParseText(*text, &why);
        if (document && document->is_object()) {
            ReadMember(*document, "m_adConfig", *m_adConfig);
            // Presence alone decides the binding further down: a member that is null or does not
            // read still selects the real extension, with whatever values the config then holds.
            hasAmazonConfig = document->contains("m_amazonAdConfig");
            ReadMember(*document, "m_amazonAdConfig", *m_amazonAdConfig);
            if (auto it = document->find("Network"); it != document->end() && it->is_string())
                network = it->get<std::string>();
            script = ReadScript(*document);
        } else {
            platform::Log::Error(platform::Str("Resource '", ResourceName, "' is not a JSON object",
                                               why.empty() ? "" : ": ", why, "; the ads keep their defaults"));
        }
    }
    if (!m_network.empty()) network = m_network;
    // Has to follow the reading of m_adConfig, since it derives the manager's list from the
    // cooldowns just read.
    m_adConfig->BuildCooldowns();

    // One object behind both types: the adapter reads its own settings, and users of the abstract
    // config see the same values.
    c.Bind<ApplovinAdConfig, core::AbstractAdConfig>().FromInstance(m_adConfig);

    if (!c.HasBinding<platform::ads::IInGameAdsSdk>())
        c.Bind<platform::ads::IInGameAdsSdk>().To<platform::ads::DesktopInGameAdsSdk>().AsSingle();
    c.Bind<GadsmeManager, game::coloring::IColoringAdPlacements>().To<GadsmeManager>().AsSingle();

    // Names are compared exactly. An unknown one, such as "Adapter" or an empty string in the
    // resource, is logged and treated as the simulator.
    if (network != "adapter") {
        if (network != "simulator")
            platform::Log::Error(platform::Str("Ads: unknown network '", network, "'; the simulator serves the ads"));
        // The IAds binding made before this installer stays in place on this path.
        return;
    }

    // The script is captured by value because the container calls this method after
    // InstallBindings has returned and its locals are gone.
    if (!c.HasBinding<platform::ads::IMediationSdk>())
        c.Bind<platform::ads::IMediationSdk>()
            .FromMethod([script](di::Container& container) -> std::shared_ptr<platform::ads::IMediationSdk> {
                auto sdk = std::make_shared<DesktopMediationSdk>(script);
                // In the game its ads are shown in the UI and closed by their button.
                if (auto* engine = container.TryResolve<platform::Engine>())
                    sdk->SetPresenter(MakeStandInAdPresenter(*engine));
                return sdk;
            })
            .AsSingle();
    if (!c.HasBinding<platform::ads::IHeaderBiddingSdk>())
        c.Bind<platform::ads::IHeaderBiddingSdk>().To<platform::ads::DesktopHeaderBiddingSdk>().AsSingle();

    // Removes the earlier IAds binding first, so that the adapter is bound in its place and not
    // beside it.
    c.Unbind<core::IAds>();
    c.Bind<ApplovinAdManager, core::IAds, di::IInitializable>().To<ApplovinAdManager>().AsCached();
    c.Bind<core::IWaiter>().To<ApplovinWaiter>().AsCached();

    // The pre-bid's own switch ("enable_amazon_ads") is read when the SDK starts, after the
    // remote values are in; here only whether there is a pre-bid config at all.
    if (hasAmazonConfig) {
        // The config is bound just here, next to the extension that needs it; the dummy extension
        // is bound without it.
        c.Bind<AmazonAdConfig>().FromInstance(m_amazonAdConfig);
        c.Bind<IApplovinExtension>().To<AmazonApplovinExtension>().AsSingle();
    } else {
        c.Bind<IApplovinExtension>().To<ApplovinDummyExtension>().AsSingle();
    }
    platform::Log::Info("Ads: the mediation adapter serves the ads");
}

}  // namespace services
