#pragma once
// Fakes for the ads tests: a network adapter whose reports the test fires by hand and a
// stepped frame clock, beside the shared recording analytics service.

#include <memory>
#include <string>
#include <vector>

#include "core/ads/abstract_ad_manager.h"
#include "platform/rx/frame_scheduler.h"
#include "tests/support/core/recording_analytics.h"

namespace core::test {

using RecordingAnalytics = ::test::RecordingAnalytics;

// A network adapter that only records what the base asks of it.
class FakeAdNetwork final : public AbstractAdManager {
public:
    using AbstractAdManager::AbstractAdManager;

    std::string AdSystemName() const override { return "Fake"; }
    void HideBanner() override {}

    bool RewardedReady = true;
    bool InterReady = true;
    int RewardedShows = 0, InterShows = 0, InterLoads = 0, BannerShows = 0, BannerLoads = 0;

    // The network's reports.
    using AbstractAdManager::BannerAdLoadedEvent;
    using AbstractAdManager::GetAdCooldown;
    using AbstractAdManager::InterstitialAdClosedEvent;
    using AbstractAdManager::InterstitialAdLoadFailedEvent;
    using AbstractAdManager::InterstitialAdReadyEvent;
    using AbstractAdManager::InterstitialAdShowFailedEvent;
    using AbstractAdManager::RewardedVideoAdClosedEvent;
    using AbstractAdManager::RewardedVideoAdOpenedEvent;
    using AbstractAdManager::RewardedVideoAdRewardedEvent;
    using AbstractAdManager::RewardedVideoAdShowFailedEvent;

protected:
    void ShowRewardedVideo() override {
        AbstractAdManager::ShowRewardedVideo();
        ++RewardedShows;
    }
    void OnShowInterstitial() override {
        AbstractAdManager::OnShowInterstitial();
        ++InterShows;
    }
    void ShowBanner() override { ++BannerShows; }
    void LoadInterstitial() override { ++InterLoads; }
    void LoadBanner() override { ++BannerLoads; }
    bool IsRewardedVideoReady() const override { return RewardedReady; }
    bool IsInterstitialReady() const override { return InterReady; }
    void OnInitialize() override {}
};

// Makes a scheduler current for the test's timers.
class SchedulerScope {
public:
    SchedulerScope() { platform::rx::FrameScheduler::SetCurrent(&Scheduler); }
    ~SchedulerScope() { platform::rx::FrameScheduler::SetCurrent(nullptr); }
    void Step(double seconds) { Scheduler.Advance(seconds, seconds); }
    platform::rx::FrameScheduler Scheduler;
};

}  // namespace core::test
