#pragma once
// The ads contract every caller in the game works against.

#include <functional>
#include <string>

#include "core/contracts/analytics_status.h"
#include "platform/signal/signal.h"

namespace core {

enum class AdType { Inter = 0, Reward = 1 };

class IAds {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& errorCode)>;

    virtual ~IAds() = default;

    platform::Signal<bool> EventRewardedVideoAvailabilityChanged;
    platform::Signal<> EventRewardedVideoAdShowFailed;
    platform::Signal<> EventRewardedVideoAdRequested;
    platform::Signal<> EventRewardedVideoAdStarted;
    platform::Signal<> EventRewardedVideoAdRewarded;
    platform::Signal<> EventRewardedVideoAdClicked;
    platform::Signal<> EventRewardedVideoAdCanceled;
    platform::Signal<> EventRewardedVideoAdClosed;
    platform::Signal<> EventInterstitialAdRequested;
    platform::Signal<> EventInterstitialAdClicked;
    platform::Signal<> EventInterstitialAdClosed;
    platform::Signal<> EventInterstitialAdShowFailed;
    platform::Signal<> EventBannerAdClicked;
    platform::Signal<> EventBannerLoaded;

    virtual bool IsSkipRewardedVideo() const = 0;
    virtual void SetIsSkipRewardedVideo(bool value) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsSkipInterstitial() const = 0;
    virtual void SetIsSkipInterstitial(bool value) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsBannerLoaded() const = 0;

    // Reward granted: onFinishedSuccess, then onClosed when the video closes. Closed
    // without a reward: onClosed, then onCanceled. Refused or failed: onError with the
    // code ("-1" when refused). An empty cooldown id selects the type's one cooldown.
    virtual void TryShowRewardedVideo(Callback onClosed, Callback onFinishedSuccess, Callback onCanceled,
                                      ErrorCallback onError, const std::string& placement,
                                      const std::string& cooldownId = {}) = 0;
    // Whether an interstitial is being shown; onClosed runs when it closes.
    virtual bool ShowInterstitial(Callback onClosed, ErrorCallback onError, const std::string& placement,
                                  const std::string& cooldownId = {}) = 0;
    virtual bool DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void ClearCooldown(const std::string& cooldownId) = 0;
    virtual void ClearCooldowns(AdType type) = 0;
    virtual void StopCooldown(const std::string& cooldownId) = 0;
    virtual void StopCooldowns(AdType type) = 0;
    virtual bool IsCooldownCompleted(const std::string& cooldownId) = 0;
    void ClearInterstitialTimer() { ClearCooldowns(AdType::Inter); }
    void StopInterstitialCooldown() { StopCooldowns(AdType::Inter); }

    virtual void OnShareAdsDataValueSet(AnalyticsStatus status) = 0;
};

// The gate in front of every rewarded video.
class IAdsStateChecker {
public:
    virtual ~IAdsStateChecker() = default;
    // Set by the ads service while a rewarded video is requested or shown.
    virtual void SetIsUnderShowing(bool value) = 0;
    // Whether a rewarded video may be requested now; a refusal is handled inside.
    virtual bool IsAdsAvailable(const std::string& placement) = 0;
    // Called when a rewarded video has ended.
    virtual void RewardVideoCallback() = 0;
};

}  // namespace core
