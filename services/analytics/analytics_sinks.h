#pragma once
// The four sinks: the attribution service, the social platform, the product-analytics
// service and the analytics service of the remote-configuration SDK.

#include <map>
#include <string>

#include "core/ads/cross_platform_key.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/analytics/product_analytics_sdk.h"
#include "platform/analytics/remote_config_analytics.h"
#include "platform/analytics/social_sdk.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/analytics_user_source.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/zantor_ads_analytics.h"

namespace services {

// Always initialised: it never keeps an event. Refusing analytics also anonymises the
// user at the SDK (nothing turns that off again).
class AppsflyerAnalyticsManager final : public AnalyticsManager {
public:
    using Inject = platform::di::Inject<ZantorAdsAnalytics, platform::analytics::IAttributionSdk,
                                        platform::di::Optional<core::AnalyticsStatus>>;
    AppsflyerAnalyticsManager(ZantorAdsAnalytics& hub, platform::analytics::IAttributionSdk& sdk,
                              const core::AnalyticsStatus* status);

    core::AnalyticsType AnalyticsType() const override { return core::AnalyticsType::Appsflyer; }
    bool IsInitialized() const override { return true; }
    void OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) override;

    // Every value as text (numbers in the invariant form).
    static platform::analytics::TextMap ToTextMap(const Parameters& parameters);

protected:
    void OnCreated() override;
    void SendEvent(const std::string& name, const Parameters& parameters) override;

private:
    platform::analytics::IAttributionSdk& m_sdk;
};

// Waits for the social SDK's start-up (FacebookManager::IsInitialized); its two
// collection switches follow the consent.
class FacebookAnalyticsManager final : public AnalyticsManager {
public:
    using Inject = platform::di::Inject<ZantorAdsAnalytics, FacebookManager, platform::analytics::ISocialSdk,
                                        platform::di::Optional<core::AnalyticsStatus>>;
    FacebookAnalyticsManager(ZantorAdsAnalytics& hub, FacebookManager& manager, platform::analytics::ISocialSdk& sdk,
                             const core::AnalyticsStatus* status);

    core::AnalyticsType AnalyticsType() const override { return core::AnalyticsType::Facebook; }
    bool IsInitialized() const override { return m_manager.IsInitialized().Value(); }
    void OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) override;

protected:
    void OnCreated() override;
    void SendEvent(const std::string& name, const Parameters& parameters) override;

private:
    void ApplySwitches();

    FacebookManager& m_manager;
    platform::analytics::ISocialSdk& m_sdk;
    platform::Subscription m_initialized;
};

// Settings asset "AmplitudeAnalyticsConfig": the product-analytics key and endpoints.
// The endpoint is empty by default, so a plain run sends nothing.
struct AmplitudeAnalyticsConfig {
    core::CrossPlatformKey m_amplitudeKey;
    std::string m_prodUrl;
    std::string m_devUrl;  // a development twin; nothing reads it

    template <class V>
    void Visit(V& v) {
        v("AmplitudeKey", m_amplitudeKey);
        v("ProdUrl", m_prodUrl);
        v("DevUrl", m_devUrl);
    }
};

// Always initialised; the tracking options follow the consent.
class AmplitudeAnalyticsManager final : public AnalyticsManager {
public:
    using Inject = platform::di::Inject<ZantorAdsAnalytics, platform::analytics::IProductAnalyticsSdk,
                                        platform::di::Optional<AmplitudeAnalyticsConfig>,
                                        platform::di::Optional<core::AnalyticsStatus>>;
    AmplitudeAnalyticsManager(ZantorAdsAnalytics& hub, platform::analytics::IProductAnalyticsSdk& sdk,
                              const AmplitudeAnalyticsConfig* config, const core::AnalyticsStatus* status);

    core::AnalyticsType AnalyticsType() const override { return core::AnalyticsType::Amplitude; }
    bool IsInitialized() const override { return true; }
    void OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) override;

    // The options for a consent: the device facts off exactly when it is not enabled.
    static std::map<std::string, bool> TrackingOptionsFor(core::AnalyticsStatus status);

protected:
    void OnCreated() override;
    void SendEvent(const std::string& name, const Parameters& parameters) override;

private:
    void ApplyTrackingOptions();

    platform::analytics::IProductAnalyticsSdk& m_sdk;
    AmplitudeAnalyticsConfig m_config;
};

// Waits for the remote-configuration SDK to be ready. Init() starts that wait; until the
// remote-configuration waiter calls it, the sink calls it itself when created.
class FirebaseAnalyticsManager final : public AnalyticsManager {
public:
    using Inject = platform::di::Inject<ZantorAdsAnalytics, platform::analytics::IRemoteConfigAnalytics,
                                        platform::di::Optional<IAnalyticsUserSource>,
                                        platform::di::Optional<core::AnalyticsStatus>>;
    FirebaseAnalyticsManager(ZantorAdsAnalytics& hub, platform::analytics::IRemoteConfigAnalytics& sdk,
                             IAnalyticsUserSource* user, const core::AnalyticsStatus* status);

    core::AnalyticsType AnalyticsType() const override { return core::AnalyticsType::Firebase; }
    bool IsInitialized() const override { return m_sdk.IsReady(); }
    void OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) override;
    void OnInitialized() override;

    // Runs OnInitialized now when the SDK is ready, else when it next becomes ready; a
    // later call only sets the user properties again.
    void Init();

protected:
    void OnCreated() override { Init(); }
    void SendEvent(const std::string& name, const Parameters& parameters) override;

private:
    void SetUserProperties();

    platform::analytics::IRemoteConfigAnalytics& m_sdk;
    IAnalyticsUserSource* m_user;
    platform::Subscription m_ready;
    bool m_started = false;
};

}  // namespace services
