/*
 * Reads the settings resource first, then binds the services that depend on it. Trouble with the
 * resource is logged or passed over, never raised from here as a failed install, so the bindings
 * are made with whatever settings could be read.
 */
#include "services/remote/firebase_installer.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/contracts/i_analytics.h"
#include "core/contracts/i_waiter.h"
#include "platform/analytics/remote_config_sdk.h"
#include "platform/di/container.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/net/i_http_client.h"
#include "platform/prefs/i_preferences.h"
#include "services/analytics/analytics_sinks.h"
#include "services/remote/firebase_config.h"
#include "services/remote/firebase_events_handler.h"
#include "services/remote/firebase_manager.h"
#include "services/remote/firebase_waiter.h"

namespace services {

namespace {

struct Settings {
    // Created with its defaults up front, so each early return below still hands back a usable
    // config.
    std::shared_ptr<FirebaseConfig> Config = std::make_shared<FirebaseConfig>();
    std::string Source;
};

Settings ReadSettings(const FirebaseInstaller::ResourceReader& read) {
    Settings settings;
    // An empty reader counts the same as an absent resource: defaults, with nothing logged.
    const std::optional<std::string> text = read ? read(FirebaseInstaller::ResourceName) : std::nullopt;
    if (!text) return settings;
    std::string why;
    const std::optional<nlohmann::json> document = platform::json::ParseText(*text, &why);
    if (!document || !document->is_object()) {
        platform::Log::Error(platform::Str("Resource '", FirebaseInstaller::ResourceName, "' is not a JSON object",
                                           why.empty() ? "" : ": ", why, "; remote configuration keeps its defaults"));
        return settings;
    }
    if (auto it = document->find("m_firebaseConfig"); it != document->end()) {
        // Values are written onto the existing defaults.
        const auto result = platform::json::FromJson(*it, *settings.Config);
        if (!result.Ok())
            platform::Log::Error(platform::Str("Resource '", FirebaseInstaller::ResourceName, "': ", result.Message(),
                                               " (left at the defaults)"));
    }
    if (auto it = document->find("RemoteValuesSource"); it != document->end()) {
        if (it->is_string())
            settings.Source = it->get<std::string>();
        else
            platform::Log::Error(platform::Str("Resource '", FirebaseInstaller::ResourceName,
                                               "': RemoteValuesSource is not a text"));
    }
    return settings;
}

}  // namespace

void FirebaseInstaller::InstallBindings(platform::di::Container& c) {
    Settings settings = ReadSettings(m_readResource);
    if (!m_valuesSource.empty()) settings.Source = m_valuesSource;
    c.Bind<FirebaseConfig>().FromInstance(settings.Config);
    // Looked up at install time, so a replacement SDK has to be bound before this installer runs.
    if (!c.HasBinding<platform::analytics::IRemoteConfigSdk>())
        c.Bind<platform::analytics::IRemoteConfigSdk>()
            .FromMethod([source = settings.Source](platform::di::Container& container)
                            -> std::shared_ptr<platform::analytics::IRemoteConfigSdk> {
                // The source was copied into the lambda because the local settings are gone by the
                // time the container calls it.
                return std::make_shared<platform::analytics::DesktopRemoteConfigSdk>(
                    source, container.TryResolve<platform::net::IHttpClient>());
            })
            .AsSingle();
    // Both contracts lead to one shared instance, so the manager that gets initialized is the one
    // other services use.
    c.Bind<FirebaseManager, platform::di::IInitializable>().To<FirebaseManager>().AsSingle();
    // The handler subscribes in its constructor; created lazily, it would miss issues raised
    // before something first resolved it.
    c.Bind<FirebaseEventsHandler>().AsSingle().NonLazy();
    c.Bind<core::IWaiter>().To<FirebaseWaiter>().AsCached();
}

}  // namespace services
