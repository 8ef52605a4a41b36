/*
 * Drives the attribution SDK from start-up to ad-revenue reports. Initialize sets the debug mode,
 * connects to the ads signal and only then starts the SDK, whose answer arrives later through a
 * listener and fills m_conversionData. LogAdRevenue turns each call into one report to the same
 * SDK.
 */
#include "services/analytics/apps_flyer_manager.h"

#include "core/ads/ads_inited_signal.h"
#include "platform/di/signal_bus.h"
#include "platform/log/log.h"
#include "platform/prefs/i_preferences.h"

namespace services {

AppsFlyerManager::AppsFlyerManager(platform::analytics::IAttributionSdk& sdk, const AppsFlyerConfig* config,
                                   platform::di::SignalBus* bus)
    : m_sdk(sdk), m_config(config ? *config : AppsFlyerConfig{}), m_signalBus(bus) {}

void AppsFlyerManager::Initialize() {
    if (m_config.m_isDebugging) m_sdk.SetDebug(true);
    // The bus is optional and the signal may be undeclared; in either case this class never starts
    // the ad-revenue connector.
    if (m_signalBus && m_signalBus->IsDeclared<core::AdsInitedSignal>())
        m_adsInited = m_signalBus->Connect<core::AdsInitedSignal>(
            [this] { m_sdk.StartAdRevenue(m_config.m_isDebugging); });
    // The callbacks hold a weak pointer, so they do not keep m_alive going. It expires when the
    // manager is destroyed, and a late answer then returns before it uses this.
    std::weak_ptr<int> alive = m_alive;
    platform::analytics::ConversionListener listener;
    listener.OnSuccess = [this, alive](const std::string& json) {
        if (!alive.expired()) onConversionDataSuccess(json);
    };
    listener.OnFail = [this, alive](const std::string& error) {
        if (!alive.expired()) onConversionDataFail(error);
    };
    // The listener is handed over before Start, so it is in place for the first answer.
    m_sdk.Init(m_config.m_key.GetKey(), m_config.m_appId.GetKey(), std::move(listener));
    m_sdk.Start();
    platform::Log::Debug("The attribution SDK started");
}

void AppsFlyerManager::onConversionDataSuccess(const std::string& json) {
    // The answer names the install: only its size goes to the log.
    platform::Log::Debug(platform::Str("Attribution conversion data received (", json.size(), " bytes)"));
    m_conversionData = m_sdk.ConversionDataToDictionary(json);
}

void AppsFlyerManager::onConversionDataFail(const std::string& error) {
    platform::Log::Warning("Appsflyer onConversionDataFail, error: " + error);
    m_conversionData = std::map<std::string, std::string>{};
}

void AppsFlyerManager::LogAdRevenue(const std::string& monetizationNetworkName, double revenue,
                                    const std::string& currency, const core::AnalyticsParameters* additionalParams) {
    platform::analytics::AdRevenue report;
    // The mediation network comes from the settings, the other fields from the caller. Null
    // additionalParams is allowed and adds no entries.
    report.NetworkName = monetizationNetworkName;
    report.MediationNetwork = m_config.m_mediationNetwork;
    report.Revenue = revenue;
    report.Currency = currency;
    if (additionalParams)
        for (const auto& [key, value] : *additionalParams) report.Additional[key] = core::ToText(value);
    m_sdk.LogAdRevenue(report);
}

// A key that was never stored reads as 0, which counts as not shown; any other number counts as
// shown.
bool AppsFlyerManager::IsATTRequestShowed(const platform::prefs::IPreferences& preferences) {
    return preferences.GetInt(SHOWED_KEY, 0) != 0;
}

}  // namespace services
