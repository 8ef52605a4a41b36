#pragma once
// The ads service over the ad mediation SDK: starts it (never in China when the config
// says so), keeps one rewarded, one interstitial and one banner unit loaded with
// back-off retries, maps the SDK's callbacks onto the ads manager's reports, passes the
// ads consent on, and sends the impression and revenue events (and every ad-revenue
// logger its share).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ads/abstract_ad_manager.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"
#include "platform/rx/frame_scheduler.h"

namespace core {
class GeoData;
}

namespace services {

class ApplovinAdConfig;
class IApplovinExtension;
class IAdRevenueLogger;
struct AppsFlyerConfig;

class ApplovinAdManager : public core::AbstractAdManager {
public:
    static constexpr const char* SystemName = "mediation";
    static constexpr int DelayMiliseconds = 10000;  // between internet checks while offline

    using Inject = platform::di::Inject<
        ApplovinAdConfig, core::IAnalytics, core::IAdsStateChecker,
        platform::di::Optional<platform::di::Id<core::AnalyticsStatus, "Ads">>, platform::ads::IMediationSdk,
        IApplovinExtension, core::GeoData, platform::di::All<IAdRevenueLogger>,
        platform::di::Optional<platform::di::Id<std::string, "appsflyer_id">>, platform::di::Optional<AppsFlyerConfig>>;

    ApplovinAdManager(ApplovinAdConfig& config, core::IAnalytics& analytics, core::IAdsStateChecker& adsStateChecker,
                      core::AnalyticsStatus* sendStatus, platform::ads::IMediationSdk& sdk,
                      IApplovinExtension& extension, core::GeoData& geoData,
                      std::vector<IAdRevenueLogger*> adRevenueLoggers, std::string* appsflyerId,
                      AppsFlyerConfig* appsFlyerConfig);
    ~ApplovinAdManager() override;

    std::string AdSystemName() const override { return SystemName; }
    void HideBanner() override;
    void OnShareAdsDataValueSet(core::AnalyticsStatus status) override;

    // Starts the SDK; the units load once it reports itself started. Not awaited.
    void InitializeSdk();
    virtual void InitDebug() {}

    // Seconds before the retry after `attempts` failed loads: 2^min(6, attempts).
    static double RetryDelaySeconds(unsigned attempts);

    // True at once when the host reaches a network; replaceable for tests.
    std::function<bool()> CheckInternetConnection;

    unsigned RewardedAdRetryAttempt() const { return m_rewardedAdRetryAttempt; }
    unsigned InterstitialRetryAttempt() const { return m_interstitialRetryAttempt; }
    bool IsSdkStartRefused() const { return m_startRefused; }

protected:
    void OnInitialize() override;
    void ShowRewardedVideo() override;
    void OnShowInterstitial() override;
    void ShowBanner() override;
    bool IsRewardedVideoReady() const override;
    bool IsInterstitialReady() const override;
    void LoadInterstitial() override;
    void LoadBanner() override;

private:
    using Format = platform::ads::AdFormat;

    void OnSdkInitialized();
    void LoadRewardVideo();
    void RetryRewarded();
    void RetryInterstitial();
    void OnLoaded(Format format);
    void OnLoadFailed(Format format, const std::string& errorCode);
    // Runs `then` once the host is online, checking every DelayMiliseconds.
    void WaitForInternet(std::function<void()> then);
    void After(double seconds, std::function<void()> action, platform::rx::FrameScheduler::TaskId* slot = nullptr);
    void Cancel(platform::rx::FrameScheduler::TaskId& slot);
    // Runs an SDK call; a throw is logged and reported as that unit's failed load.
    void Guarded(Format format, const char* what, const std::function<void()>& call);

    void OnRevenuePaid(Format format, const platform::ads::AdInfo* info);
    void OnAdReview(const std::string& creativeId, const std::string& adUnitId, const platform::ads::AdInfo* info);
    void SendClick(const platform::ads::AdInfo& info);
    void SendAttributionValue(const platform::ads::AdInfo* info);

    ApplovinAdConfig& m_config;
    platform::ads::IMediationSdk& m_sdk;
    IApplovinExtension& m_applovinExtension;
    core::GeoData& m_geoData;
    std::vector<IAdRevenueLogger*> m_adRevenueLoggers;
    std::string m_appsflyerId;
    std::string m_bundleId;

    unsigned m_rewardedAdRetryAttempt = 0;
    unsigned m_interstitialRetryAttempt = 0;
    unsigned m_startRetryAttempt = 0;
    bool m_startRefused = false;
    bool m_bannerLoading = false;
    platform::rx::FrameScheduler::TaskId m_reloadRewardedAd = 0;
    platform::rx::FrameScheduler::TaskId m_reloadInterstitial = 0;
    platform::rx::FrameScheduler::TaskId m_restartSdk = 0;
    platform::rx::FrameScheduler* m_scheduler = nullptr;
    std::vector<platform::Subscription> m_sdkCallbacks;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace services
