// The attribution SDK's owner: its start-up, the conversion data answer (or its failure,
// or an answer after the owner is gone), the ad-revenue connector and reports.
#include "services/analytics/apps_flyer_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ads/ads_inited_signal.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/log/log.h"
#include "tests/support/fake_analytics_sdks.h"
#include "tests/support/memory_preferences.h"

namespace services {
namespace {

// Runs AppsFlyerManager against a fake SDK that counts starts and lets a test send the conversion
// answer or failure by hand, so results can be read without waiting. Configuration and signal bus
// come in as pointers, and null is accepted for either. Initialize starts the SDK, while the
// ad-revenue connector waits for a signal on the bus. This helper gives both platforms one key but
// different app ids, so a mix-up of the ids shows.
AppsFlyerConfig Config() {
    AppsFlyerConfig config;
    config.m_key.m_androidKey = config.m_key.m_iosKey = "dev-key";
    config.m_appId.m_androidPackageName = "com.example.game";
    config.m_appId.m_appStoreAppId = "id123";
    config.m_isDebugging = true;
    return config;
}

TEST(AppsFlyerManager, StartsTheSdkAndKeepsTheConversionDataItAnswers) {
    test::FakeAttributionSdk sdk;
    const AppsFlyerConfig config = Config();
    // Capturing begins before the manager exists, so the search for the key further down covers
    // its construction and start-up as well.
    platform::ScopedLogCapture capture;
    AppsFlyerManager manager(sdk, &config, nullptr);
    manager.Initialize();
    EXPECT_EQ(sdk.Starts, 1);
    EXPECT_TRUE(sdk.Debug);
    EXPECT_EQ(sdk.DevKey, "dev-key");
    EXPECT_EQ(sdk.AppId, core::CrossPlatformKey::IsAndroid() ? "com.example.game" : "id123");
    // No value means no answer has come yet; a failed request gives a value that is an empty map,
    // so callers can tell the two apart.
    EXPECT_FALSE(manager.ConversionDataDictionary().has_value());

    sdk.AnswerConversion(R"({"media_source": "campaign_x", "af_status": "Non-organic"})");
    ASSERT_TRUE(manager.ConversionDataDictionary().has_value());
    EXPECT_EQ(manager.ConversionDataDictionary()->at("media_source"), "campaign_x");
    // The answer identifies the install: it is not written to the log.
    EXPECT_FALSE(capture.Sink().Contains("campaign_x"));
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.Text.find("dev-key"), std::string::npos) << line.Text;
}

TEST(AppsFlyerManager, AFailedConversionRequestLeavesAnEmptyDictionary) {
    test::FakeAttributionSdk sdk;
    {
        // With neither configuration nor bus, Initialize still runs and debug stays off. The inner
        // block ends the manager while the SDK lives on, which sets up the late answer below.
        AppsFlyerManager manager(sdk, nullptr, nullptr);
        manager.Initialize();
        EXPECT_FALSE(sdk.Debug);
        platform::ScopedLogCapture capture;
        sdk.FailConversion("timeout");
        ASSERT_TRUE(manager.ConversionDataDictionary().has_value());
        EXPECT_TRUE(manager.ConversionDataDictionary()->empty());
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "Appsflyer onConversionDataFail, error: timeout"), 1u);
    }
    // An answer after the owner is gone reaches nothing.
    EXPECT_NO_FATAL_FAILURE(sdk.AnswerConversion("{}"));
}

TEST(AppsFlyerManager, StartsTheAdRevenueConnectorWithTheAdsAndReportsRevenue) {
    platform::di::Container container;
    platform::di::InstallSignalBus(container);
    platform::di::DeclareSignal<core::AdsInitedSignal>(container);
    container.Build();
    auto& bus = container.Resolve<platform::di::SignalBus>();
    test::FakeAttributionSdk sdk;
    const AppsFlyerConfig config = Config();
    // The bus, SDK and configuration are declared before the manager, so they are destroyed after
    // it.
    AppsFlyerManager manager(sdk, &config, &bus);
    manager.Initialize();
    // Initialize alone must not start the connector; firing the signal does.
    EXPECT_EQ(sdk.AdRevenueStarts, 0);
    bus.Fire(core::AdsInitedSignal("ads"));
    EXPECT_EQ(sdk.AdRevenueStarts, 1);
    EXPECT_TRUE(sdk.AdRevenueDebug);

    const core::AnalyticsParameters extra{{"placement", std::string("level_end")}, {"count", int64_t{2}}};
    IAdRevenueLogger& logger = manager;
    logger.LogAdRevenue("network_a", 0.25, "USD", &extra);
    logger.LogAdRevenue("network_b", 1.0, "EUR", nullptr);
    ASSERT_EQ(sdk.Revenues.size(), 2u);
    EXPECT_EQ(sdk.Revenues[0].NetworkName, "network_a");
    EXPECT_EQ(sdk.Revenues[0].Revenue, 0.25);
    EXPECT_EQ(sdk.Revenues[0].Currency, "USD");
    // Additional values travel as text: the integer 2 arrives as "2" and the string unchanged. A
    // null parameter pointer, as in the second report, gives an empty map.
    EXPECT_EQ(sdk.Revenues[0].Additional, (platform::analytics::TextMap{{"placement", "level_end"}, {"count", "2"}}));
    EXPECT_TRUE(sdk.Revenues[1].Additional.empty());
}

TEST(AppsFlyerManager, TheTrackingPromptIsShownOnlyWhenItsPreferenceSaysSo) {
    test::MemoryPreferences preferences;
    // A preference that was never written reads as not shown; storing 1 turns the answer to true.
    EXPECT_FALSE(AppsFlyerManager::IsATTRequestShowed(preferences));
    preferences.SetInt(AppsFlyerManager::SHOWED_KEY, 1);
    EXPECT_TRUE(AppsFlyerManager::IsATTRequestShowed(preferences));
    EXPECT_FALSE(AppsFlyerManager::CheckIOSVersion());
}

}  // namespace
}  // namespace services
