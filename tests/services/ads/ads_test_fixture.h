#pragma once
// The mediation adapter over the fake SDK, on a stepped frame clock, with a gate that lets
// every request through and recording revenue loggers.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/geo/geo_data.h"
#include "platform/rx/frame_scheduler.h"
#include "services/ads/applovin_ad_config.h"
#include "services/ads/applovin_ad_manager.h"
#include "services/ads/applovin_extension.h"
#include "services/analytics/apps_flyer_manager.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/fake_ads_sdks.h"

namespace services::test {

using Format = platform::ads::AdFormat;

class OpenGate final : public core::IAdsStateChecker {
public:
    void SetIsUnderShowing(bool) override {}
    bool IsAdsAvailable(const std::string&) override { return true; }
    void RewardVideoCallback() override {}
};

class RecordingRevenueLogger final : public IAdRevenueLogger {
public:
    struct Call {
        std::string Network;
        double Revenue = 0;
        std::string Currency;
        core::AnalyticsParameters Parameters;
    };
    RecordingRevenueLogger(std::string name, std::vector<std::string>& order) : m_name(std::move(name)), m_order(order) {}
    void LogAdRevenue(const std::string& network, double revenue, const std::string& currency,
                      const core::AnalyticsParameters* parameters) override {
        Calls.push_back({network, revenue, currency, parameters ? *parameters : core::AnalyticsParameters{}});
        m_order.push_back(m_name);
    }
    std::vector<Call> Calls;

private:
    std::string m_name;
    std::vector<std::string>& m_order;
};

// Public: the tests' tables reach it through lambdas given the fixture.
class AdapterFixture : public ::testing::Test {
public:
    AdapterFixture() {
        platform::rx::FrameScheduler::SetCurrent(&Scheduler);
        Config.m_keys.m_rewardedlAdUnitId = {"rewarded-unit", "rewarded-unit"};
        Config.m_keys.m_interstitialAdUnitId = {"inter-unit", "inter-unit"};
        Config.m_keys.m_bannerAdUnitId = {"banner-unit", "banner-unit"};
        Config.m_keys.m_maxSdkKey = "sdk-key";
        Config.m_cooldowns = {{"inter", "Inter", 0.0f}, {"reward", "Reward", 0.0f}};
        Config.BuildCooldowns();
    }
    ~AdapterFixture() override {
        Manager.reset();
        platform::rx::FrameScheduler::SetCurrent(nullptr);
    }

    void Make(IApplovinExtension* extension = nullptr) {
        Manager = std::make_unique<ApplovinAdManager>(Config, Analytics, Gate, nullptr, Sdk(),
                                                      extension ? *extension : Dummy, Geo,
                                                      std::vector<IAdRevenueLogger*>{&FirstLogger, &SecondLogger},
                                                      &AppsflyerId, nullptr);
        Manager->CheckInternetConnection = [this] { return Online; };
        Manager->Initialize();
        // The cooldowns are not completed at creation; the game clears them at its start.
        Manager->ClearCooldowns(core::AdType::Inter);
        Manager->ClearCooldowns(core::AdType::Reward);
    }
    // Made, started, and its first loads asked for.
    void MakeStarted(IApplovinExtension* extension = nullptr) {
        Make(extension);
        Manager->InitializeSdk();
        Sdk().Start();
    }

    void Step(double seconds) { Scheduler.Advance(seconds, seconds); }
    // Steps in quarter seconds until the format's next load; the seconds it took (or -1
    // after `limit`).
    double TimeToNextLoad(Format format, double limit = 200.0) {
        const size_t before = Sdk().LoadsOf(format);
        for (double t = 0.25; t <= limit; t += 0.25) {
            Step(0.25);
            if (Sdk().LoadsOf(format) != before) return t;
        }
        return -1.0;
    }
    void FailLoad(Format format, const std::string& unit) {
        Sdk().LoadFailed.Raise(format, unit, platform::ads::AdError{204, "NoFill", "none"});
    }

    platform::rx::FrameScheduler Scheduler;
    ApplovinAdConfig Config;
    ::test::RecordingAnalytics Analytics;
    OpenGate Gate;
    ::test::FakeMediationSdk& Sdk() { return *m_sdk; }
    // A fresh SDK (and no manager) for the next case of a table.
    void Renew() {
        Manager.reset();
        m_sdk = std::make_unique<::test::FakeMediationSdk>();
    }
    std::unique_ptr<::test::FakeMediationSdk> m_sdk = std::make_unique<::test::FakeMediationSdk>();
    std::string LastError;
    ApplovinDummyExtension Dummy;
    core::GeoData Geo;
    std::vector<std::string> LoggerOrder;
    RecordingRevenueLogger FirstLogger{"first", LoggerOrder};
    RecordingRevenueLogger SecondLogger{"second", LoggerOrder};
    std::string AppsflyerId = "device-123";
    bool Online = true;
    std::unique_ptr<ApplovinAdManager> Manager;
};

}  // namespace services::test
