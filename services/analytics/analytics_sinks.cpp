/*
 * Turns the hub's events into calls on four analytics SDKs. Each sink's SendEvent converts the
 * parameters into the form its SDK takes: text, plain values or typed parameters. OnCreated does
 * the first SDK work, or starts the wait for an SDK that is not up yet, and
 * OnShareAnalyticsDataValueSet passes on a later consent change. Those handlers call the base
 * class first, because the helpers they share with the start-up path read SendStatus() and not the
 * argument.
 */
#include "services/analytics/analytics_sinks.h"

#include <type_traits>
#include <utility>
#include <variant>

#include "platform/log/log.h"
#include "platform/text/format.h"

namespace services {

namespace {

// Builds the result from an iterator pair, so it compiles only while a parameter entry converts to
// an element of Values. An empty parameter list gives empty Values.
platform::analytics::Values ToValues(const AnalyticsManager::Parameters& parameters) {
    return platform::analytics::Values(parameters.begin(), parameters.end());
}

}  // namespace

// The attribution service.

AppsflyerAnalyticsManager::AppsflyerAnalyticsManager(ZantorAdsAnalytics& hub, platform::analytics::IAttributionSdk& sdk,
                                                     const core::AnalyticsStatus* status)
    : AnalyticsManager(hub, status), m_sdk(sdk) {}

// A status that is already off at creation goes through the same handler as a later change, so the
// SDK hears of it at once. An enabled status needs no call, as the handler would tell the SDK
// nothing.
void AppsflyerAnalyticsManager::OnCreated() {
    if (!core::AnalyticsStatusExtension::IsEnabled(SendStatus())) OnShareAnalyticsDataValueSet(SendStatus());
}

// Tests for Disabled itself and not through IsEnabled, so any other status leaves the SDK as it
// is.
void AppsflyerAnalyticsManager::OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) {
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    if (status == core::AnalyticsStatus::Disabled) m_sdk.AnonymizeUser(true);
}

// Assigns by key, so if a key came twice the last value would stay.
platform::analytics::TextMap AppsflyerAnalyticsManager::ToTextMap(const Parameters& parameters) {
    platform::analytics::TextMap values;
    for (const auto& [key, value] : parameters) values[key] = core::ToText(value);
    return values;
}

void AppsflyerAnalyticsManager::SendEvent(const std::string& name, const Parameters& parameters) {
    m_sdk.SendEvent(name, ToTextMap(parameters));
}

// The social platform.

FacebookAnalyticsManager::FacebookAnalyticsManager(ZantorAdsAnalytics& hub, FacebookManager& manager,
                                                   platform::analytics::ISocialSdk& sdk,
                                                   const core::AnalyticsStatus* status)
    : AnalyticsManager(hub, status), m_manager(manager), m_sdk(sdk) {}

// False values are passed over, so it makes no difference whether the property reports its current
// value on subscribing or only its changes: the sink starts on true. The switches are set at that
// point from SendStatus(), which lets a consent changed during the wait count.
void FacebookAnalyticsManager::OnCreated() {
    m_initialized = m_manager.IsInitialized().Subscribe([this](bool initialized) {
        if (!initialized) return;
        OnInitialized();
        ApplySwitches();
    });
}

// Both switches take one value, read from SendStatus() at the time of the call, so the status must
// be up to date before this runs.
void FacebookAnalyticsManager::ApplySwitches() {
    const bool enabled = core::AnalyticsStatusExtension::IsEnabled(SendStatus());
    m_sdk.SetAutoLogAppEvents(enabled);
    m_sdk.SetAdvertiserIdCollection(enabled);
}

void FacebookAnalyticsManager::OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) {
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    // Before the SDK is up the switches are left alone; the subscription made in OnCreated sets
    // them once it is.
    if (IsInitialized()) ApplySwitches();
}

void FacebookAnalyticsManager::SendEvent(const std::string& name, const Parameters& parameters) {
    m_sdk.LogAppEvent(name, std::nullopt, ToValues(parameters));
}

// The product-analytics service.

AmplitudeAnalyticsManager::AmplitudeAnalyticsManager(ZantorAdsAnalytics& hub,
                                                     platform::analytics::IProductAnalyticsSdk& sdk,
                                                     const AmplitudeAnalyticsConfig* config,
                                                     const core::AnalyticsStatus* status)
    : AnalyticsManager(hub, status), m_sdk(sdk), m_config(config ? *config : AmplitudeAnalyticsConfig{}) {}

// The option names are negative, so the flag is the reverse of the consent. With Disabled, off is
// true and the six options that use it become true, while disableIDFV stays false. With Enabled
// all seven are false. The full set is returned for either status, so a change of consent
// overwrites each option set before.
std::map<std::string, bool> AmplitudeAnalyticsManager::TrackingOptionsFor(core::AnalyticsStatus status) {
    const bool off = !core::AnalyticsStatusExtension::IsEnabled(status);
    return {{"disableCity", off},    {"disableIPAddress", off}, {"disableIDFA", off}, {"disableCountry", off},
            {"disableCarrier", off}, {"disableADID", off},      {"disableIDFV", false}};
}

// Session events are turned on whatever the consent; only the options depend on it.
void AmplitudeAnalyticsManager::ApplyTrackingOptions() {
    m_sdk.SetTrackingOptions(TrackingOptionsFor(SendStatus()));
    m_sdk.TrackSessionEvents(true);
}

void AmplitudeAnalyticsManager::OnCreated() {
    m_sdk.SetLogging(true);
    // Comes before Init, so the SDK already has the options for the current consent when it
    // starts.
    ApplyTrackingOptions();
    m_sdk.Init(m_config.m_prodUrl, m_config.m_amplitudeKey.GetKey());
}

void AmplitudeAnalyticsManager::OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) {
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    // Sends the whole set again, which also turns the options back when the consent returns.
    ApplyTrackingOptions();
}

void AmplitudeAnalyticsManager::SendEvent(const std::string& name, const Parameters& parameters) {
    m_sdk.LogEvent(name, ToValues(parameters));
}

// The remote-configuration SDK's analytics.

FirebaseAnalyticsManager::FirebaseAnalyticsManager(ZantorAdsAnalytics& hub,
                                                   platform::analytics::IRemoteConfigAnalytics& sdk,
                                                   IAnalyticsUserSource* user, const core::AnalyticsStatus* status)
    : AnalyticsManager(hub, status), m_sdk(sdk), m_user(user) {}

void FirebaseAnalyticsManager::Init() {
    // Started at its creation; the remote configuration's start-up step calls it again once
    // the install's data are loaded, which only brings the user properties up to date.
    if (std::exchange(m_started, true)) {
        // If the SDK is still not ready there is nothing to do here: the wait begun by the first
        // call ends in OnInitialized, which sets the properties itself.
        if (m_sdk.IsReady()) SetUserProperties();
        return;
    }
    if (m_sdk.IsReady()) {
        OnInitialized();
        return;
    }
    m_ready = m_sdk.Ready.Connect([this] {
        // A signal that finds the SDK not ready is ignored and the wait goes on.
        if (!m_sdk.IsReady()) return;
        // Ends the wait after the first signal that finds the SDK ready, so a later one does not
        // run OnInitialized again.
        m_ready = {};
        OnInitialized();
    });
}

// The collection switch and the user properties reach the SDK before the base class carries on
// with its own initialisation, so whatever that sets off finds both in place.
void FirebaseAnalyticsManager::OnInitialized() {
    m_sdk.SetCollectionEnabled(core::AnalyticsStatusExtension::IsEnabled(SendStatus()));
    SetUserProperties();
    AnalyticsManager::OnInitialized();
}

// Reads both values anew on each call. That gives a repeated Init() its use: a media source
// learned after the first call is sent then.
void FirebaseAnalyticsManager::SetUserProperties() {
    if (!m_user) return;
    const std::string seconds = std::to_string(m_user->FirstLaunchSeconds());
    const std::string source = m_user->MediaSource();
    platform::Log::Debug("Set user properties, install_dttm: " + seconds + ", media_source: " + source);
    m_sdk.SetUserProperty("install_dttm", seconds);
    m_sdk.SetUserProperty("media_source", source);
}

void FirebaseAnalyticsManager::OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) {
    AnalyticsManager::OnShareAnalyticsDataValueSet(status);
    // Before the SDK is ready the change is not passed on; OnInitialized sets the switch later
    // from SendStatus().
    if (m_sdk.IsReady()) m_sdk.SetCollectionEnabled(core::AnalyticsStatusExtension::IsEnabled(status));
}

void FirebaseAnalyticsManager::SendEvent(const std::string& name, const Parameters& parameters) {
    // An event that gets here before the SDK is ready is dropped, not queued.
    if (!m_sdk.IsReady()) return;
    std::vector<platform::analytics::TypedParameter> typed;
    typed.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        // The empty string only fills the place; either branch of the visitor below overwrites it.
        platform::analytics::TypedParameter parameter{key, std::string()};
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // Chosen at compile time for each type the variant can hold. Numbers keep their
                // type, so an int64_t 7 is sent as the number 7 and a double 0.5 as 0.5; a value
                // of another type is sent as text.
                if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, double>)
                    parameter.Value = v;
                else
                    parameter.Value = platform::text::ToText(v);
            },
            value);
        typed.push_back(std::move(parameter));
    }
    m_sdk.LogEvent(name, typed);
}

}  // namespace services
