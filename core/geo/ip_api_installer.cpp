/*
 * Turns the settings resource into one IpApiConfig and binds it with what the lookup needs.
 * ReadConfig runs while the bindings are being installed and returns a config on every path, if
 * need be one with defaults. The requests write to the one GeoData bound here, and whoever needs
 * the result reads the same object.
 */
#include "core/geo/ip_api_installer.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/geo/geo_data.h"
#include "core/geo/geo_request.h"
#include "core/geo/ip_api_config.h"
#include "core/geo/ip_api_waiter.h"
#include "platform/di/container.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/net/i_http_client.h"

namespace core {

namespace {

std::shared_ptr<IpApiConfig> ReadConfig(const IpApiInstaller::ResourceReader& read) {
    auto config = std::make_shared<IpApiConfig>();
    // An empty reader is treated like an absent resource: defaults, without a log line.
    const std::optional<std::string> text = read ? read(IpApiInstaller::ResourceName) : std::nullopt;
    if (!text) return config;
    std::string why;
    const std::optional<nlohmann::json> document = platform::json::ParseText(*text, &why);
    // Points into `document`, which has to stay alive until FromJson has read the member.
    const nlohmann::json* member = nullptr;
    if (document && document->is_object())
        if (auto it = document->find("m_ipApiConfig"); it != document->end() && it->is_object()) member = &*it;
    // `why` stays empty when the text parsed but the member is missing or not an object, so a
    // reason is added only for a parse error.
    if (!member) {
        platform::Log::Error(platform::Str("Resource '", IpApiInstaller::ResourceName,
                                           "' has no \"m_ipApiConfig\" object", why.empty() ? "" : ": ", why,
                                           "; the geo lookup keeps its defaults"));
        return config;
    }
    const auto result = platform::json::FromJson(*member, *config);
    if (!result.Ok())
        platform::Log::Error(platform::Str("Resource '", IpApiInstaller::ResourceName, "': ", result.Message(),
                                           " (left at the defaults)"));
    return config;
}

}  // namespace

void IpApiInstaller::InstallBindings(platform::di::Container& c) {
    c.Bind<IpApiConfig>().FromInstance(ReadConfig(m_readResource));
    c.Bind<GeoData>().AsSingle();
    c.BindFactory<GeoRequest::Factory>();
    c.Bind<IWaiter>().To<IpApiWaiter>().AsCached();
}

}  // namespace core
