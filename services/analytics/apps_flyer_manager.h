#pragma once
// Owns the attribution SDK: starts it with the developer key and the store id when the
// container is built, keeps the install's conversion data when it answers, starts the
// ad-revenue connector once the ads are up and reports ad revenue through it.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/ads/cross_platform_key.h"
#include "core/contracts/i_analytics.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/common/subscription.h"
#include "platform/di/initializable.h"
#include "platform/di/inject.h"

namespace platform::di {
class SignalBus;
}
namespace platform::prefs {
class IPreferences;
}

namespace services {

class IAdRevenueLogger {
public:
    virtual ~IAdRevenueLogger() = default;
    virtual void LogAdRevenue(const std::string& monetizationNetworkName, double revenue, const std::string& currency,
                              const core::AnalyticsParameters* additionalParams) = 0;
};

// The store ids: the package name on the one mobile platform, the store's id elsewhere.
struct ApplicationId {
    std::string m_androidPackageName;
    std::string m_appStoreAppId;

    const std::string& GetKey() const { return core::CrossPlatformKey::IsAndroid() ? m_androidPackageName : m_appStoreAppId; }

    template <class V>
    void Visit(V& v) {
        v("m_androidPackageName", m_androidPackageName);
        v("m_appStoreAppId", m_appStoreAppId);
    }
};

// Settings asset "AppsFlyerConfig".
struct AppsFlyerConfig {
    core::CrossPlatformKey m_key;
    ApplicationId m_appId;
    bool m_isDebugging = false;
    // The mediation network the ad revenue comes through, as the connector names it.
    std::string m_mediationNetwork = "mediation";

    template <class V>
    void Visit(V& v) {
        v("Key", m_key);
        v("AppId", m_appId);
        v("IsDebugging", m_isDebugging);
        v("MediationNetwork", m_mediationNetwork);
    }
};

class AppsFlyerManager final : public IAdRevenueLogger, public platform::di::IInitializable {
public:
    static constexpr const char* MIN_IOS_VERSION = "14.5";
    static constexpr const char* SHOWED_KEY = "IDFA_REQUEST_SHOWED";

    using Inject = platform::di::Inject<platform::analytics::IAttributionSdk, platform::di::Optional<AppsFlyerConfig>,
                                        platform::di::Optional<platform::di::SignalBus>>;
    AppsFlyerManager(platform::analytics::IAttributionSdk& sdk, const AppsFlyerConfig* config,
                     platform::di::SignalBus* bus);

    void Initialize() override;

    // Null until the SDK answers; empty when the request failed.
    const std::optional<std::map<std::string, std::string>>& ConversionDataDictionary() const {
        return m_conversionData;
    }
    void LogAdRevenue(const std::string& monetizationNetworkName, double revenue, const std::string& currency,
                      const core::AnalyticsParameters* additionalParams) override;

    void onConversionDataSuccess(const std::string& json);
    void onConversionDataFail(const std::string& error);

    static bool IsATTRequestShowed(const platform::prefs::IPreferences& preferences);
    static bool CheckIOSVersion() { return false; }

private:
    platform::analytics::IAttributionSdk& m_sdk;
    AppsFlyerConfig m_config;
    platform::di::SignalBus* m_signalBus;
    platform::Subscription m_adsInited;
    std::optional<std::map<std::string, std::string>> m_conversionData;
    // The SDK answers later: its listener checks this first.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace services
