#pragma once
// An ads service for tests: every rewarded-video request is kept with its callbacks for
// the test to answer; interstitials are counted and show only when the test says so
// (never by default), the banner shows only once the test says one is loaded, cooldowns
// are always over.

#include <string>
#include <utility>
#include <vector>

#include "core/contracts/analytics_status.h"
#include "core/contracts/i_ads.h"

namespace test {

class FakeAds final : public core::IAds {
public:
    struct Request {
        Callback Closed, Finished, Canceled;
        ErrorCallback Error;
        std::string Placement, CooldownId;
    };

    bool IsSkipRewardedVideo() const override { return false; }
    void SetIsSkipRewardedVideo(bool) override {}
    bool IsRewardedVideoAvailable() const override { return true; }
    bool IsSkipInterstitial() const override { return false; }
    void SetIsSkipInterstitial(bool) override {}
    bool IsInterstitialAvailable() const override { return InterstitialAvailable; }
    bool IsBannerLoaded() const override { return BannerLoaded; }
    void TryShowRewardedVideo(Callback onClosed, Callback onFinishedSuccess, Callback onCanceled, ErrorCallback onError,
                              const std::string& placement, const std::string& cooldownId) override;
    bool ShowInterstitial(Callback onClosed, ErrorCallback onError, const std::string& placement,
                          const std::string& cooldownId) override {
        Interstitials.push_back({std::move(onClosed), nullptr, nullptr, std::move(onError), placement, cooldownId});
        return InterstitialShows;
    }
    bool DisplayBanner() override {
        ++BannerDisplays;
        return BannerLoaded;
    }
    void HideBanner() override { ++BannerHides; }
    void ClearCooldown(const std::string&) override {}
    void ClearCooldowns(core::AdType type) override { InterstitialClears += type == core::AdType::Inter; }
    void StopCooldown(const std::string&) override {}
    void StopCooldowns(core::AdType) override {}
    bool IsCooldownCompleted(const std::string&) override { return true; }
    void OnShareAdsDataValueSet(core::AnalyticsStatus status) override { Statuses.push_back(status); }
    std::vector<core::AnalyticsStatus> Statuses;  // each consent status given, in order

    // The ends of the last request, in the order the ads contract reports them.
    void Reward();
    void Cancel();
    void Fail();

    std::vector<Request> Requests;
    std::vector<Request> Interstitials;  // Closed and Error set, the other callbacks empty
    bool InterstitialAvailable = true;
    bool InterstitialShows = false;
    bool BannerLoaded = false;
    int BannerDisplays = 0;
    int BannerHides = 0;
    int InterstitialClears = 0;  // cooldown restarts asked for the interstitials
};

}  // namespace test
