/*
 * Tests the manager's loading, retrying, showing and consent handling against the mediation fake,
 * with time moved only by the fixture's stepped clock. A test sets its config, country or throw
 * counters first, then makes and starts the manager, raises SDK callbacks by hand and measures the
 * seconds to the next load or counts the loads. Tests that need to look between creation,
 * InitializeSdk and the SDK's own start report call those steps one by one instead of using
 * MakeStarted. The callback table at the end runs a fresh SDK and manager for each row.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/services/ads/ads_test_fixture.h"

namespace services::test {
namespace {

TEST(ApplovinRetryDelay, DoublesUpToSixtyFourSeconds) {
    // The delay is two to the power of the attempts, with the exponent held at 6: three attempts
    // give 8 s, six give 64 s, and seven or a hundred still give 64 s. The large count shows that
    // the cap holds far beyond the last doubling.
    const std::vector<std::pair<unsigned, double>> cases = {{0, 1}, {1, 2}, {2, 4}, {3, 8},   {4, 16},
                                                            {5, 32}, {6, 64}, {7, 64}, {100, 64}};
    for (const auto& [attempts, seconds] : cases)
        EXPECT_DOUBLE_EQ(ApplovinAdManager::RetryDelaySeconds(attempts), seconds) << attempts;
}

class ApplovinAdManagerTest : public AdapterFixture {};

TEST_F(ApplovinAdManagerTest, StartGivesKeyAndDeviceIdThenLoadsOnceStarted) {
    // Make alone stops before InitializeSdk, which leaves room to look at the state before the SDK
    // reports its start.
    Make();
    Manager->InitializeSdk();
    EXPECT_EQ(Sdk().InitializeCalls, 1);
    EXPECT_EQ(Sdk().SdkKey, "sdk-key");
    EXPECT_EQ(Sdk().UserId, "device-123");
    EXPECT_TRUE(Sdk().Loads.empty()) << "nothing loads before the SDK reports itself started";
    Sdk().Start();
    EXPECT_EQ(Sdk().LoadsOf(Format::Rewarded), 1u);
    EXPECT_EQ(Sdk().LoadsOf(Format::Interstitial), 1u);
    EXPECT_EQ(Sdk().LoadsOf(Format::Banner), 0u) << "the banner waits for enable_banner_on_start";
}

TEST_F(ApplovinAdManagerTest, BannerOnStartLoadsAtTheConfiguredEdge) {
    // Set before MakeStarted, because the banner's load is asked for during the start.
    Config.m_enableBannerOnStart = true;
    Config.m_bannerPosition = core::BannerPosition::Bottom;
    MakeStarted();
    ASSERT_EQ(Sdk().LoadsOf(Format::Banner), 1u);
    EXPECT_EQ(Sdk().BannerAnchor, platform::ads::BannerAnchor::BottomCenter);
    EXPECT_EQ(Sdk().BannerColour, 0x00000000u);
}

// Each failed load waits twice as long as the one before, up to 64 s; both units.
TEST_F(ApplovinAdManagerTest, FailedLoadsRetryWithTheBackOff) {
    MakeStarted();
    // The first wait is 2 s and not 1 s: the failure is counted before the delay is taken, so the
    // first retry uses RetryDelaySeconds(1). The sixth failure reaches 64 s and the later ones
    // stay there.
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64, 64};
    for (const auto& [format, unit] :
         std::vector<std::pair<Format, std::string>>{{Format::Rewarded, "rewarded-unit"}, {Format::Interstitial, "inter-unit"}}) {
        // The attempts are counted per format. The rewarded unit ends its pass with one counted
        // failure, so a shared count would make the interstitial's first wait 4 s instead of 2 s.
        for (size_t i = 0; i < expected.size(); ++i) {
            FailLoad(format, unit);
            EXPECT_DOUBLE_EQ(TimeToNextLoad(format), expected[i]) << platform::ads::ToString(format) << " retry " << i + 1;
        }
        // A load that works starts the back-off again from the beginning.
        Sdk().Loaded.Raise(format, unit, platform::ads::AdInfo{});
        FailLoad(format, unit);
        EXPECT_DOUBLE_EQ(TimeToNextLoad(format), 2.0) << platform::ads::ToString(format);
    }
}

TEST_F(ApplovinAdManagerTest, TheBaseFixedInterstitialReloadDoesNotRunBesideTheBackOff) {
    Config.m_interstitialReloadTimeoutSec = 5;
    MakeStarted();
    // This is the only failure raised. Failing the retry's load too would start a 4 s wait and add
    // a load of its own, which would blur the count below.
    FailLoad(Format::Interstitial, "inter-unit");
    for (int i = 0; i < 40; ++i) Step(0.25);  // 10 s, the retry's load unanswered
    EXPECT_EQ(Sdk().LoadsOf(Format::Interstitial), 2u) << "only the 2 s retry loads; no fixed 5 s reload beside it";
}

TEST_F(ApplovinAdManagerTest, InterstitialRetriesStopAtTheMaximumUntilSomeoneLoadsAgain) {
    Config.m_interstitialReloadMaxAttempts = 3;
    MakeStarted();
    // One load from the start and three retries make four loads. The fourth failure below finds
    // the maximum of 3 used up and loads nothing, so the reload after the failed show is the
    // fifth.
    for (int i = 0; i < 3; ++i) {
        FailLoad(Format::Interstitial, "inter-unit");
        ASSERT_GT(TimeToNextLoad(Format::Interstitial), 0.0);
    }
    platform::ScopedLogCapture log;
    FailLoad(Format::Interstitial, "inter-unit");
    // A negative result means that no load came within the limit. The 130 s are about twice the
    // longest back-off of 64 s, so a retry that was merely late would still be seen.
    EXPECT_LT(TimeToNextLoad(Format::Interstitial, 130.0), 0.0);
    EXPECT_TRUE(log.Sink().Contains("Max interstitial reload attempts reached"));
    // A failed show (or a close) loads again.
    Sdk().DisplayFailed.Raise(Format::Interstitial, "inter-unit", platform::ads::AdError{1, "Failed", ""},
                            platform::ads::AdInfo{});
    EXPECT_EQ(Sdk().LoadsOf(Format::Interstitial), 5u);
}

TEST_F(ApplovinAdManagerTest, RewardedRetryWaitsForTheInternetBeforeCounting) {
    MakeStarted();
    // The manager's connection check is a lambda that reads this member at each call, so changing
    // it here takes effect without making the manager again.
    Online = false;
    FailLoad(Format::Rewarded, "rewarded-unit");
    for (int i = 0; i < 30 * 4; ++i) Step(0.25);
    EXPECT_EQ(Sdk().LoadsOf(Format::Rewarded), 1u);
    // Offline time uses up no attempts. Were it counted, the wait after the connection returns
    // would be longer than the first 2 s.
    EXPECT_EQ(Manager->RewardedAdRetryAttempt(), 0u);
    Online = true;
    // The next check is on the 10 s grid, then the 2 s back-off.
    const double waited = TimeToNextLoad(Format::Rewarded);
    // The wait is the rest of the 10 s interval until the next check plus the 2 s back-off, so it
    // lies above 2 s and at most at 12 s.
    EXPECT_GT(waited, 2.0);
    EXPECT_LE(waited, 12.0);
    EXPECT_EQ(Manager->RewardedAdRetryAttempt(), 1u);
}

TEST_F(ApplovinAdManagerTest, AThrowingLoadCountsAsAFailedLoadAndRetries) {
    Make();
    Sdk().ThrowOnLoad = 1;  // the first load (the rewarded one)
    platform::ScopedLogCapture log;
    Manager->InitializeSdk();
    Sdk().Start();
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Error, "threw"), 1u);
    EXPECT_EQ(Sdk().LoadsOf(Format::Interstitial), 1u) << "the other units still load";
    // The test raises no LoadFailed for the rewarded unit, so this retry comes from the exception
    // alone, with the same first delay of 2 s as a reported failure.
    EXPECT_DOUBLE_EQ(TimeToNextLoad(Format::Rewarded), 2.0);
}

TEST_F(ApplovinAdManagerTest, AThrowingStartIsTriedAgainWithTheBackOff) {
    Make();
    // The first two calls throw and the third succeeds. The calls fall at 0 s, at 2 s (8 steps of
    // 0.25 s) and at 6 s (16 more steps), and InitializeCalls counts the throwing ones too.
    Sdk().ThrowOnInitialize = 2;
    platform::ScopedLogCapture log;
    Manager->InitializeSdk();
    EXPECT_EQ(Sdk().InitializeCalls, 1);
    for (int i = 0; i < 8; ++i) Step(0.25);
    EXPECT_EQ(Sdk().InitializeCalls, 2) << "2 s after the first throw";
    for (int i = 0; i < 16; ++i) Step(0.25);
    EXPECT_EQ(Sdk().InitializeCalls, 3) << "4 s after the second";
    // The fake reports its start only when told to, so the loads are asked for here and not by the
    // third InitializeSdk attempt.
    Sdk().Start();
    EXPECT_EQ(Sdk().LoadsOf(Format::Rewarded), 1u);
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Error, "threw"), 2u);
}

TEST_F(ApplovinAdManagerTest, InChinaTheSdkStaysOffWhenTheConfigSaysSo) {
    struct Case {
        const char* Country;
        bool ChineseDisabled;
        bool Starts;
    };
    // The flag matters only together with the country: CN with the flag set stays off, while CN
    // without it and DE with it both start.
    for (const Case& c : {Case{"CN", true, false}, Case{"CN", false, true}, Case{"DE", true, true}}) {
        SCOPED_TRACE(std::string(c.Country) + (c.ChineseDisabled ? " disabled" : " allowed"));
        Renew();
        Geo.Country = c.Country;
        Config.m_isChineseDisabled = c.ChineseDisabled;
        Make();
        Manager->InitializeSdk();
        EXPECT_EQ(Sdk().InitializeCalls, c.Starts ? 1 : 0);
        if (c.Starts) continue;
        std::string error;
        // A show request on an SDK that was never started still has to answer its caller: the
        // rewarded one through the error callback with the code "-1", the interstitial one by
        // returning false.
        Manager->TryShowRewardedVideo(nullptr, nullptr, nullptr, [&](const std::string& code) { error = code; }, "shop");
        EXPECT_EQ(error, "-1");
        EXPECT_FALSE(Manager->ShowInterstitial(nullptr, nullptr, "level_end"));
        // These 400 steps are 100 s, longer than the 64 s cap, so a retry scheduled in spite of
        // the switch would have run by now.
        for (int i = 0; i < 400; ++i) Step(0.25);
        EXPECT_TRUE(Sdk().Loads.empty());
    }
}

TEST_F(ApplovinAdManagerTest, ConsentReachesTheSdkOnceItIsStarted) {
    Make();
    // The refusal arrives before the start, so it has to be kept and handed over once the SDK is
    // up. DoNotSell is the telling value, because it was seen false just before the start.
    Manager->OnShareAdsDataValueSet(core::AnalyticsStatus::Disabled);
    EXPECT_FALSE(Sdk().DoNotSell) << "not started yet";
    Manager->InitializeSdk();
    Sdk().Start();
    EXPECT_FALSE(Sdk().Consent);
    EXPECT_TRUE(Sdk().DoNotSell);
    // After the start a change reaches the SDK at once, and the two values move in opposite
    // directions.
    Manager->OnShareAdsDataValueSet(core::AnalyticsStatus::Enabled);
    EXPECT_TRUE(Sdk().Consent);
    EXPECT_FALSE(Sdk().DoNotSell);
}

TEST_F(ApplovinAdManagerTest, OneBannerAtATimeAndNoneWithoutAUnit) {
    MakeStarted();
    // The first call starts the load and returns false because there is nothing to show yet. The
    // second call finds that load in progress and starts no other.
    EXPECT_FALSE(Manager->DisplayBanner());
    EXPECT_FALSE(Manager->DisplayBanner());
    EXPECT_EQ(Sdk().LoadsOf(Format::Banner), 1u) << "no second banner while one loads";
    Sdk().Loaded.Raise(Format::Banner, "banner-unit", platform::ads::AdInfo{});
    EXPECT_TRUE(Manager->DisplayBanner());
    EXPECT_EQ(Sdk().BannerShows, 1);
    // A failed load lets the next request try again.
    Sdk().LoadFailed.Raise(Format::Banner, "banner-unit", platform::ads::AdError{});
    Manager->HideBanner();
    EXPECT_EQ(Sdk().BannerHides, 1);

    // Emptied before the next manager starts. Without a unit id DisplayBanner still returns false,
    // but this time no load is behind it.
    Config.m_keys.m_bannerAdUnitId = {};
    Renew();
    MakeStarted();
    EXPECT_FALSE(Manager->DisplayBanner());
    EXPECT_EQ(Sdk().LoadsOf(Format::Banner), 0u);
}

// Each SDK callback and what the ads service reports for it.
TEST_F(ApplovinAdManagerTest, CallbackTable) {
    // One row is one callback: Arrange puts the manager in the needed state, Callback raises the
    // SDK event, and the remaining fields are the expected outcome. An empty ErrorCode or Event
    // means that none is expected.
    struct Row {
        const char* Name;
        std::function<void(AdapterFixture&)> Arrange;  // before the callback (a request in flight)
        std::function<void(::test::FakeMediationSdk&)> Callback;
        std::vector<std::string> Signals;  // the ads service's signals raised, in order
        Format Reloads;
        size_t ReloadsBy;  // more loads of that format
        const char* ErrorCode;  // handed to the caller's error callback
        const char* Event;      // the analytics event sent, if any
    };
    const platform::ads::AdInfo info{"p", 0.5, "c", "net", "np", "unit", "fmt", "exact", "{}"};
    auto requestRewarded = [](AdapterFixture& f) {
        // The format is marked ready before the show request, so that the request gets as far as
        // the SDK. The error goes into the fixture's LastError because the callback runs only
        // later, when the row raises its event.
        f.Sdk().Ready.insert(Format::Rewarded);
        f.Manager->TryShowRewardedVideo(nullptr, nullptr, nullptr, [&f](const std::string& c) { f.LastError = c; }, "shop");
    };
    auto requestInter = [](AdapterFixture& f) {
        f.Sdk().Ready.insert(Format::Interstitial);
        f.Manager->ShowInterstitial(nullptr, [&f](const std::string& c) { f.LastError = c; }, "level_end");
    };
    auto none = [](AdapterFixture&) {};
    const std::vector<Row> rows = {
        {"rewarded loaded", none, [&](auto& s) { s.Loaded.Raise(Format::Rewarded, "rewarded-unit", info); },
         {"availability true"}, Format::Rewarded, 0, "", ""},
        {"rewarded displayed", requestRewarded, [&](auto& s) { s.Displayed.Raise(Format::Rewarded, "rewarded-unit", info); },
         {"rewarded started"}, Format::Rewarded, 0, "", ""},
        {"rewarded reward", requestRewarded, [&](auto& s) { s.ReceivedReward.Raise("rewarded-unit", info); },
         {"rewarded rewarded"}, Format::Rewarded, 0, "", ""},
        {"rewarded hidden", requestRewarded, [&](auto& s) { s.Hidden.Raise(Format::Rewarded, "rewarded-unit", info); },
         {"rewarded closed", "availability false"}, Format::Rewarded, 1, "", ""},
        {"rewarded display failed", requestRewarded,
         [&](auto& s) { s.DisplayFailed.Raise(Format::Rewarded, "rewarded-unit", {5, "AdExpired", ""}, info); },
         {"rewarded show failed", "availability false"}, Format::Rewarded, 1, "AdExpired", ""},
        {"rewarded clicked", none, [&](auto& s) { s.Clicked.Raise(Format::Rewarded, "rewarded-unit", info); },
         {"rewarded clicked"}, Format::Rewarded, 0, "", "ad_impression_click_max"},
        {"inter hidden", requestInter, [&](auto& s) { s.Hidden.Raise(Format::Interstitial, "inter-unit", info); },
         {"inter closed"}, Format::Interstitial, 1, "", ""},
        {"inter display failed", requestInter,
         [&](auto& s) { s.DisplayFailed.Raise(Format::Interstitial, "inter-unit", {7, "NoFill", ""}, info); },
         {"inter show failed"}, Format::Interstitial, 1, "NoFill", ""},
        {"inter clicked", none, [&](auto& s) { s.Clicked.Raise(Format::Interstitial, "inter-unit", info); },
         {"inter clicked"}, Format::Interstitial, 0, "", "ad_impression_click_max"},
        {"banner loaded", none, [&](auto& s) { s.Loaded.Raise(Format::Banner, "banner-unit", info); },
         {"banner loaded"}, Format::Banner, 0, "", ""},
        {"banner load failed", none,
         [&](auto& s) { s.LoadFailed.Raise(Format::Banner, "banner-unit", {3, "NoFill", ""}); }, {}, Format::Banner, 0,
         "", ""},
        {"banner clicked", none, [&](auto& s) { s.Clicked.Raise(Format::Banner, "banner-unit", info); },
         {"banner clicked"}, Format::Banner, 0, "", "ad_impression_click_max"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Drops the previous row's manager and SDK, so no request or signal connection of that row
        // can affect this one.
        Renew();
        Analytics.Events.clear();
        LastError.clear();
        MakeStarted();
        std::vector<std::string> raised;
        // Declared after raised and therefore destroyed before it, so the connections go before
        // the vector that their handlers write to.
        std::vector<platform::Subscription> subs;
        // Covers the signals without arguments. The availability signal carries a bool and is
        // connected separately below, with its value recorded in the name.
        auto watch = [&](platform::Signal<>& signal, const char* name) {
            subs.push_back(signal.Connect([&raised, name] { raised.emplace_back(name); }));
        };
        subs.push_back(Manager->EventRewardedVideoAvailabilityChanged.Connect(
            [&raised](bool on) { raised.emplace_back(on ? "availability true" : "availability false"); }));
        watch(Manager->EventRewardedVideoAdStarted, "rewarded started");
        watch(Manager->EventRewardedVideoAdRewarded, "rewarded rewarded");
        watch(Manager->EventRewardedVideoAdClosed, "rewarded closed");
        watch(Manager->EventRewardedVideoAdShowFailed, "rewarded show failed");
        watch(Manager->EventRewardedVideoAdClicked, "rewarded clicked");
        watch(Manager->EventInterstitialAdClosed, "inter closed");
        watch(Manager->EventInterstitialAdShowFailed, "inter show failed");
        watch(Manager->EventInterstitialAdClicked, "inter clicked");
        watch(Manager->EventBannerLoaded, "banner loaded");
        watch(Manager->EventBannerAdClicked, "banner clicked");
        row.Arrange(*this);
        // Cleared a second time so that events sent by the start or by the show request in Arrange
        // are not counted for the callback.
        Analytics.Events.clear();
        // Taken after the start and Arrange, so only loads caused by the callback count. For
        // "rewarded hidden" that is one more rewarded load, for "rewarded loaded" none.
        const size_t loadsBefore = Sdk().LoadsOf(row.Reloads);
        row.Callback(Sdk());
        EXPECT_EQ(raised, row.Signals);
        EXPECT_EQ(Sdk().LoadsOf(row.Reloads) - loadsBefore, row.ReloadsBy);
        EXPECT_EQ(LastError, row.ErrorCode);
        // Tests the first character, which is the terminator for an empty name.
        if (*row.Event) {
            EXPECT_EQ(Analytics.Count(row.Event), 1u);
        }
        // Expects one click event wherever a row names an event. This holds because the click
        // event is the only name used in the table; a row with another event needs its own check
        // here.
        EXPECT_EQ(Analytics.Count("ad_impression_click_max"), *row.Event ? 1u : 0u);
    }
}

}  // namespace
}  // namespace services::test
