#pragma once
// The ads service every network adapter derives from. It owns the cooldowns, the
// request rules, the caller's pending callbacks, the ad analytics events and the ads
// consent status; an adapter only loads, shows and reports through the *Event calls.

#include <map>
#include <memory>
#include <string>

#include "core/ads/abstract_ad_config.h"
#include "core/ads/ad_cooldown_config.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "platform/common/disposable.h"
#include "platform/common/subscription.h"
#include "platform/di/initializable.h"
#include "platform/di/inject.h"

namespace core {

class AbstractAdManager : public IAds, public platform::di::IInitializable, public platform::IDisposable {
public:
    // Adapters name the same list and pass it through.
    using Inject = platform::di::Inject<AbstractAdConfig, IAnalytics, IAdsStateChecker,
                                        platform::di::Optional<platform::di::Id<AnalyticsStatus, "Ads">>>;

    AbstractAdManager(AbstractAdConfig& config, IAnalytics& analytics, IAdsStateChecker& adsStateChecker,
                      AnalyticsStatus* sendStatus = nullptr);
    ~AbstractAdManager() override;

    platform::Signal<> EventInterstitialAdLoadFailed;

    bool IsSkipRewardedVideo() const override { return m_isSkipRewardedVideo; }
    void SetIsSkipRewardedVideo(bool value) override { m_isSkipRewardedVideo = value; }
    bool IsRewardedVideoAvailable() const override { return IsRewardedVideoReady(); }
    bool IsSkipInterstitial() const override { return m_isSkipInterstitial; }
    void SetIsSkipInterstitial(bool value) override { m_isSkipInterstitial = value; }
    bool IsInterstitialAvailable() const override { return IsInterstitialReady(); }
    bool IsBannerLoaded() const override { return m_isBannerLoaded; }

    void TryShowRewardedVideo(Callback onClosed, Callback onFinishedSuccess, Callback onCanceled, ErrorCallback onError,
                              const std::string& placement, const std::string& cooldownId = {}) override;
    bool ShowInterstitial(Callback onClosed, ErrorCallback onError, const std::string& placement,
                          const std::string& cooldownId = {}) override;
    bool DisplayBanner() override;

    void ClearCooldown(const std::string& cooldownId) override;
    void ClearCooldowns(AdType type) override;
    void StopCooldown(const std::string& cooldownId) override;
    void StopCooldowns(AdType type) override;
    bool IsCooldownCompleted(const std::string& cooldownId) override;

    void OnShareAdsDataValueSet(AnalyticsStatus status) override { m_sendStatus = status; }
    AnalyticsStatus SendStatus() const { return m_sendStatus; }
    bool IsShareAdsData() const { return AnalyticsStatusExtension::IsEnabled(m_sendStatus); }

    // Builds the cooldowns from the config (a duplicate or empty id throws), then
    // OnInitialize.
    void Initialize() override;
    void Dispose() override {}

    virtual std::string AdSystemName() const = 0;

    // Sends a fail event ("ad_rewarded_fail", "ad_interstitial_fail"); the rewarded gate
    // reports its refusals through it too.
    void OnAdFailedEvent(const std::string& eventName, const std::string& errorCode, const std::string& placement);

    // Disposes a timer handle when set and clears it.
    static void TryStop(platform::DisposablePtr& handle);

    const std::string& Placement() const { return m_placement; }

protected:
    // The adapter overrides these two, calls the base, then shows the ad.
    virtual void ShowRewardedVideo() { EventRewardedVideoAdRequested.Raise(); }
    virtual void OnShowInterstitial() { EventInterstitialAdRequested.Raise(); }
    virtual void ShowBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void LoadBanner() = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void OnInitialize() = 0;

    // What the adapter calls when the network reports.
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClickedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent(const std::string& errorCode);
    void InterstitialAdReadyEvent() { m_interstitialReloadAttempts = 0; }
    void InterstitialAdClickedEvent() { EventInterstitialAdClicked.Raise(); }
    void InterstitialAdClosedEvent();
    void InterstitialAdShowFailedEvent(const std::string& errorCode);
    // Retries on a timer; gives up after IntersitialReloadMaxAttempts.
    void InterstitialAdLoadFailedEvent();
    void CallEventInterstitialAdShowFailed() { EventInterstitialAdShowFailed.Raise(); }
    void BannerAdLoadedEvent();
    void BannerAdClickedEvent() { EventBannerAdClicked.Raise(); }
    void BannerAdLoadFailedEvent(const std::string& /*errorCode*/) {}

    // With an id: that cooldown when its type matches. Without: the type's only one
    // (none or several throw). Logs and yields null otherwise.
    AdCooldown* GetAdCooldown(AdType type, const std::string& cooldownId);

    AbstractAdConfig& m_adsConfig;
    IAnalytics& m_analytics;
    IAdsStateChecker& m_adsStateChecker;

    std::string m_placement;
    std::string m_currentCooldown;
    bool m_isBannerLoaded = false;
    bool m_rewardedVideoAdRewarded = false;
    bool m_rewardedOutcomeDone = false;  // the current request has been answered
    int m_interstitialReloadAttempts = 0;

private:
    void SendEvent(const std::string& eventName, const std::string& placement);
    void RestartCurrentCooldown();

    AnalyticsStatus m_sendStatus = AnalyticsStatus::Enabled;
    bool m_isSkipRewardedVideo = false;
    bool m_isSkipInterstitial = false;

    Callback m_onRewardedVideoAdClosedCommonAction;
    Callback m_onRewardedVideoAdFinishedSuccessAction;
    Callback m_onRewardedVideoAdCanceledAction;
    ErrorCallback m_onRewardedVideoAdErrorAction;
    Callback m_onInterstitialAdClosedCommonAction;
    ErrorCallback m_onInterstitialAdErrorAction;

    platform::Subscription m_interReload;
    std::map<std::string, std::unique_ptr<AdCooldown>> m_cooldowns;
};

}  // namespace core
