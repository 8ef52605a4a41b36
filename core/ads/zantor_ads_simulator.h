/*
 * Pairs a small mutable config with an ads service that reads it at each request, so a new case
 * applies from the next request on. Rewarded videos pass through the injected gate, while the
 * cooldown, banner and data-sharing calls have empty bodies or fixed answers. Both the config and
 * the gate are held by reference and must outlive the simulator.
 */
#pragma once
// The ads service before (or without) a real network: plays out the configured
// rewarded-video outcome after a short delay; never shows interstitials or banners.

#include <functional>
#include <string>

#include "core/contracts/i_ads.h"
#include "platform/common/disposable.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"

namespace core {

class ZantorAdsSimulationConfig {
public:
    // RewardCanceled and CloseReward raise the same events and differ only in the caller's
    // callback, onCanceled or onClosed. None refuses a request with the error "-1".
    enum class AdsRewardCase { None = 0, RewardWatched = 1, RewardCanceled = 2, CloseReward = 3, NoInternet = 4 };

    AdsRewardCase RewardCase() const { return m_rewardCase; }
    void SetRewardCase(AdsRewardCase value) { m_rewardCase = value; }
    float DelayToEndAds() const { return m_delayToEndAds; }
    void SetDelayToEndAds(float seconds) { m_delayToEndAds = seconds; }

private:
    AdsRewardCase m_rewardCase = AdsRewardCase::RewardWatched;
    float m_delayToEndAds = 0.3f;
};

class ZantorAdsSimulator final : public IAds {
public:
    using Inject = platform::di::Inject<ZantorAdsSimulationConfig, IAdsStateChecker>;
    ZantorAdsSimulator(ZantorAdsSimulationConfig& config, IAdsStateChecker& adsStateChecker);

    // Stored only; the simulator ignores them.
    bool IsSkipRewardedVideo() const override { return m_isSkipRewardedVideo; }
    void SetIsSkipRewardedVideo(bool value) override { m_isSkipRewardedVideo = value; }
    bool IsSkipInterstitial() const override { return m_isSkipInterstitial; }
    void SetIsSkipInterstitial(bool value) override { m_isSkipInterstitial = value; }

    // False only for NoInternet. It is true for None as well, although requests are refused then.
    bool IsRewardedVideoAvailable() const override;
    bool IsInterstitialAvailable() const override { return true; }
    bool IsBannerLoaded() const override { return false; }

    void TryShowRewardedVideo(Callback onClosed, Callback onFinishedSuccess, Callback onCanceled, ErrorCallback onError,
                              const std::string& placement, const std::string& cooldownId = {}) override;
    // Runs onClosed before returning, so a caller waiting for the close goes on, and returns false
    // because nothing was shown. onError is not called.
    bool ShowInterstitial(Callback onClosed, ErrorCallback onError, const std::string& placement,
                          const std::string& cooldownId = {}) override;
    bool DisplayBanner() override { return false; }
    void HideBanner() override {}

    void ClearCooldown(const std::string&) override {}
    void ClearCooldowns(AdType) override {}
    void StopCooldown(const std::string&) override {}
    void StopCooldowns(AdType) override {}
    // A caller that waits for a cooldown sees it as still running here, whatever was cleared or
    // stopped before.
    bool IsCooldownCompleted(const std::string&) override { return false; }
    void OnShareAdsDataValueSet(AnalyticsStatus) override {}

    bool IsRewardShowing() const { return m_isRewardShowing; }

    // Each accepted request overwrites these four with closures over its own callbacks, whichever
    // case is chosen.
    Callback RewardWatchedCallback;
    Callback RewardClosedCallback;
    Callback RewardCanceledCallback;
    Callback NoInternetCallback;

private:
    ZantorAdsSimulationConfig& m_simulationConfig;
    IAdsStateChecker& m_adsStateChecker;
    // True from the started event until the outcome's callbacks have returned, which is longer
    // than the gate's own flag stays up.
    bool m_isRewardShowing = false;
    bool m_isSkipRewardedVideo = false;
    bool m_isSkipInterstitial = false;
    platform::Subscription m_timer;
};

}  // namespace core
