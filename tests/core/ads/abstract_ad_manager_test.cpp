/*
 * Exercises the ad manager's rules for cooldowns, rewarded videos, interstitials and banners on a
 * fake network. A test usually completes a cooldown with a stop call, requests a show, and then
 * calls the network's report methods by hand in the order a real video would cause. The results
 * are read from the callback log, the recorded analytics, the raised events and the state of the
 * gate. Timers move when the test steps the scheduler, so no test waits in real time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ads/abstract_ad_manager.h"
#include "core/ads/cross_platform_key.h"
#include "platform/log/log.h"
#include "tests/core/ads/ads_test_support.h"

namespace core::test {
namespace {

using platform::LogLevel;
using platform::ScopedLogCapture;

// Records the manager's use of the gate; lets every request through unless told not to.
class FakeGate final : public IAdsStateChecker {
public:
    void SetIsUnderShowing(bool value) override { UnderShowing = value; }
    bool IsAdsAvailable(const std::string&) override { return Allow; }
    // The manager calls this to release the gate at the end of a request. Ended counts the
    // releases, so a test can tell a gate that was released from one that was not taken.
    void RewardVideoCallback() override {
        UnderShowing = false;
        ++Ended;
    }
    bool Allow = true;
    bool UnderShowing = false;
    int Ended = 0;
};

class AdManagerTest : public ::testing::Test {
protected:
    // Tests reach into this list by index: 0 is the 30 s interstitial cooldown and 1 is the 10 s
    // rewarded one.
    AdManagerTest() {
        config.m_cooldownConfigs = {std::make_shared<AdCooldownConfig>("inter", AdType::Inter, 30.0f),
                                    std::make_shared<AdCooldownConfig>("reward", AdType::Reward, 10.0f)};
    }
    // Created on first use, so that a test can still change the config before Initialize reads it.
    // Change the cooldown list before the first call, which may also be hidden in RequestRewarded.
    FakeAdNetwork& Network() {
        if (!network) {
            network = std::make_unique<FakeAdNetwork>(config, analytics, gate);
            network->Initialize();
        }
        return *network;
    }
    // Calls into `log` in the order they ran.
    void RequestRewarded(const std::string& placement = "shop") {
        // The callbacks go in the order closed, success, canceled, error. They share one log, so
        // the tests can compare the order across the different kinds.
        Network().TryShowRewardedVideo([this] { log.push_back("closed"); }, [this] { log.push_back("success"); },
                                       [this] { log.push_back("canceled"); },
                                       [this](const std::string& code) { log.push_back("error " + code); }, placement);
    }

    // Members are destroyed from the bottom up: the network goes before the gate, the analytics
    // and the config it was built from, and before the scheduler that runs its timers.
    SchedulerScope time;
    AbstractAdConfig config;
    RecordingAnalytics analytics;
    FakeGate gate;
    std::unique_ptr<FakeAdNetwork> network;
    std::vector<std::string> log;
};

TEST_F(AdManagerTest, CooldownsStartNotCompletedAndRunOutAfterARestart) {
    auto& ads = Network();
    EXPECT_FALSE(ads.IsCooldownCompleted("inter"));
    ads.ClearCooldown("inter");
    time.Step(29.0);
    EXPECT_FALSE(ads.IsCooldownCompleted("inter"));
    ads.ClearCooldown("inter");  // a restart of a running cooldown starts from full length
    time.Step(29.0);
    // 58 s have passed since the first start but 29 s since the restart, which is short of the 30
    // s length.
    EXPECT_FALSE(ads.IsCooldownCompleted("inter"));
    // This brings the time since the restart to 30.5 s.
    time.Step(1.5);
    EXPECT_TRUE(ads.IsCooldownCompleted("inter"));
    // The rewarded cooldown is 10 s long and 59.5 s have gone by, yet it was not started, so it
    // does not count as completed.
    EXPECT_FALSE(ads.IsCooldownCompleted("reward"));
}

TEST_F(AdManagerTest, ByTypeClearRestartsAndStopCompletesOnlyThatType) {
    auto& ads = Network();
    ads.StopCooldowns(AdType::Reward);
    EXPECT_TRUE(ads.IsCooldownCompleted("reward"));
    EXPECT_FALSE(ads.IsCooldownCompleted("inter"));
    ads.ClearCooldowns(AdType::Reward);
    EXPECT_FALSE(ads.IsCooldownCompleted("reward"));
    ads.StopCooldown("reward");
    EXPECT_TRUE(ads.IsCooldownCompleted("reward"));
    time.Step(60.0);  // the stopped cooldown's timer is gone, nothing flips back
    EXPECT_TRUE(ads.IsCooldownCompleted("reward"));
    // The 60 s are twice this cooldown's length, but time alone completes nothing that was not
    // started with a clear call.
    EXPECT_FALSE(ads.IsCooldownCompleted("inter"));
}

TEST_F(AdManagerTest, ZeroLengthCooldownCompletesAtOnce) {
    // Set before Network() is first called. No time step follows, so the completion has to happen
    // inside ClearCooldown.
    config.m_cooldownConfigs[0]->SetCooldown(0.0f);
    Network().ClearCooldown("inter");
    EXPECT_TRUE(Network().IsCooldownCompleted("inter"));
}

TEST_F(AdManagerTest, UnknownAndEmptyIdsLogAsDocumented) {
    auto& ads = Network();
    ScopedLogCapture cap;
    // The three calls treat an unknown id differently: clearing says nothing, stopping warns, and
    // asking for completion logs an error and answers false.
    ads.ClearCooldown("nope");
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, ""), 0);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, ""), 0);
    ads.StopCooldown("nope");
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "Can't find cooldown with id nope"), 1);
    ads.ClearCooldown("");
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "Can't reset cooldown with id null"), 1);
    ads.StopCooldown("");
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "Can't stop cooldown with id null"), 1);
    EXPECT_FALSE(ads.IsCooldownCompleted("nope"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "Can't find cooldown config with id nope"), 1);
}

TEST_F(AdManagerTest, DuplicateCooldownIdFailsInitialisation) {
    config.m_cooldownConfigs.push_back(std::make_shared<AdCooldownConfig>("inter", AdType::Inter, 1.0f));
    // A network of its own is used because the fixture's Network() would call Initialize itself,
    // outside the check for the throw.
    FakeAdNetwork ads(config, analytics, gate);
    EXPECT_ANY_THROW(ads.Initialize());
}

TEST_F(AdManagerTest, CooldownLookupWithoutIdNeedsExactlyOneOfTheType) {
    config.m_cooldownConfigs.push_back(std::make_shared<AdCooldownConfig>("inter2", AdType::Inter, 1.0f));
    // The list was inter, reward, inter2. Removing index 1 leaves two interstitial cooldowns and
    // no rewarded one, which sets up both failures below.
    config.m_cooldownConfigs.erase(config.m_cooldownConfigs.begin() + 1);  // no reward cooldown
    auto& ads = Network();
    try {
        ads.GetAdCooldown(AdType::Reward, "");
        // Reached when nothing was thrown, so a lookup that quietly returns a cooldown fails the
        // test.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Interstitial cooldown config with ad type Reward not exist!");
    }
    try {
        ads.GetAdCooldown(AdType::Inter, "");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Unable to determine interstitial cooldown, specify param cooldownId");
    }
    // With two cooldowns of one type, naming the id settles which one is meant.
    EXPECT_NE(ads.GetAdCooldown(AdType::Inter, "inter2"), nullptr);
}

TEST_F(AdManagerTest, CooldownIdOfTheWrongTypeLogsAndTheRequestThrows) {
    auto& ads = Network();
    // With the rewarded cooldown completed, an ordinary cooldown refusal cannot take the place of
    // the expected throw.
    ads.StopCooldowns(AdType::Reward);
    ScopedLogCapture cap;
    EXPECT_THROW(ads.TryShowRewardedVideo({}, {}, {}, {}, "shop", "inter"), std::runtime_error);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "Cooldown config with id inter has wrong ad type"), 1);
    EXPECT_THROW(ads.ShowInterstitial({}, {}, "menu", "reward"), std::runtime_error);
}

TEST_F(AdManagerTest, RemoteKeysOfTheCooldownCarryItsId) {
    auto data = RemoteConfigExtensions::GetRemappedData(*config.m_cooldownConfigs[1]);
    ASSERT_EQ(data.size(), 1u);
    // The remote key ends in the cooldown's own id, which keeps the keys of several cooldowns
    // apart.
    EXPECT_EQ(data[0].first, "ad_cooldown_value_reward");
    // The remote value comes as text: "5" turns the 10 s cooldown into one of 5 s.
    EXPECT_EQ(RemoteConfigExtensions::SetJson(*config.m_cooldownConfigs[1], "ad_cooldown_value_reward", "5"), 1);
    EXPECT_FLOAT_EQ(config.m_cooldownConfigs[1]->Cooldown(), 5.0f);
    EXPECT_EQ(RemoteConfigExtensions::SetJson(config, "banner_position", "Top"), 1);
    EXPECT_EQ(config.BannerPosition(), BannerPosition::Top);
}

// ---- rewarded

TEST_F(AdManagerTest, RewardedBeforeAnyCooldownRestartIsRefusedWithMinusOne) {
    ScopedLogCapture cap;
    RequestRewarded();
    EXPECT_EQ(log, (std::vector<std::string>{"error -1"}));
    EXPECT_EQ(analytics.Events.size(), 1u);
    // A search backwards from position 0 can match at the start alone, so the result 0 means that
    // the text begins with the event name.
    EXPECT_EQ(analytics.Texts()[0].rfind("ad_rewarded_fail", 0), 0u);
    EXPECT_NE(analytics.Texts()[0].find("RewardedVideo is not ready"), std::string::npos);
    EXPECT_NE(analytics.Texts()[0].find("shop"), std::string::npos);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "Reward video cooldown"), 1);
    EXPECT_EQ(gate.Ended, 1);  // the gate is released by the extended error callback
    EXPECT_EQ(Network().RewardedShows, 0);
}

TEST_F(AdManagerTest, GateRefusalCallsOnlyTheCallersErrorWithMinusOne) {
    gate.Allow = false;
    RequestRewarded();
    EXPECT_EQ(log, (std::vector<std::string>{"error -1"}));
    // A refusal by the gate comes before the manager's own checks: no fail event is sent, and the
    // gate is not released because it was not taken. The cooldown refusal in the previous test
    // does both.
    EXPECT_TRUE(analytics.Events.empty());
    EXPECT_EQ(gate.Ended, 0);
    EXPECT_FALSE(gate.UnderShowing);
}

TEST_F(AdManagerTest, NotReadyIsRefusedWithoutTheCooldownWarning) {
    Network().StopCooldowns(AdType::Reward);
    // The cooldown is completed first, so missing readiness is the one reason left for the
    // refusal.
    Network().RewardedReady = false;
    ScopedLogCapture cap;
    RequestRewarded();
    EXPECT_EQ(log, (std::vector<std::string>{"error -1"}));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "Reward video cooldown"), 0);
}

// One way a rewarded video can end: the reports the network makes, then the callbacks, analytics
// names and raised events expected from them, in order. GoogleTest finds PrintTo by the argument's
// type and shows the row's name in its messages.
struct RewardedOutcome {
    const char* name;
    std::vector<std::string> reports;  // "rewarded", "closed", "failed"
    std::vector<std::string> calls;
    std::vector<std::string> eventNames;
    std::vector<std::string> raised;
    friend void PrintTo(const RewardedOutcome& o, std::ostream* os) { *os << o.name; }
};

class RewardedOutcomes : public AdManagerTest, public ::testing::WithParamInterface<RewardedOutcome> {};

TEST_P(RewardedOutcomes, CallbacksEventsAndAnalyticsRunInOrder) {
    auto& ads = Network();
    ads.StopCooldowns(AdType::Reward);
    std::vector<std::string> raised;
    ads.EventRewardedVideoAdRewarded += [&] { raised.push_back("Rewarded"); };
    ads.EventRewardedVideoAdClosed += [&] { raised.push_back("Closed"); };
    ads.EventRewardedVideoAdCanceled += [&] { raised.push_back("Canceled"); };
    ads.EventRewardedVideoAdShowFailed += [&] { raised.push_back("ShowFailed"); };
    ads.EventRewardedVideoAdRequested += [&] { raised.push_back("Requested"); };
    RequestRewarded();
    // The gate is taken by the request itself, before the network reports that the video has
    // opened.
    EXPECT_TRUE(gate.UnderShowing);
    ads.RewardedVideoAdOpenedEvent();
    for (const auto& report : GetParam().reports) {
        if (report == "rewarded") ads.RewardedVideoAdRewardedEvent();
        if (report == "closed") ads.RewardedVideoAdClosedEvent();
        if (report == "failed") ads.RewardedVideoAdShowFailedEvent("42");
    }
    EXPECT_EQ(log, GetParam().calls);
    const std::vector<std::string> names = analytics.Names();
    EXPECT_EQ(names, GetParam().eventNames);
    for (const auto& sent : analytics.Events) {
        EXPECT_EQ(sent.Type, AnalyticsType::Amplitude);
        EXPECT_TRUE(sent.DefaultParams);
    }
    EXPECT_EQ(raised, GetParam().raised);
    // Whatever the ending, the gate must be free again, or the next request would be turned away.
    EXPECT_FALSE(gate.UnderShowing);
    // A pending callback runs at most once: the same reports again reach nobody.
    log.clear();
    for (const auto& report : GetParam().reports) {
        if (report == "rewarded") ads.RewardedVideoAdRewardedEvent();
        if (report == "closed") ads.RewardedVideoAdClosedEvent();
        if (report == "failed") ads.RewardedVideoAdShowFailedEvent("42");
    }
    EXPECT_TRUE(log.empty());
}

// The rows fix the order that callers rely on. With a reward, success comes before closed; a close
// without a reward gives closed and then canceled; a failure gives the error callback with the
// network's code and no closed call.
INSTANTIATE_TEST_SUITE_P(
    Rewarded, RewardedOutcomes,
    ::testing::Values(
        RewardedOutcome{"Reward",
                        {"rewarded", "closed"},
                        {"success", "closed"},
                        {"ad_rewarded_start", "ad_rewarded_show"},
                        {"Requested", "Rewarded", "Closed"}},
        RewardedOutcome{"Cancel",
                        {"closed"},
                        {"closed", "canceled"},
                        {"ad_rewarded_start", "ad_rewarded_cancel"},
                        {"Requested", "Closed", "Canceled"}},
        RewardedOutcome{
            "Error", {"failed"}, {"error 42"}, {"ad_rewarded_start", "ad_rewarded_fail"}, {"Requested", "ShowFailed"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(AdManagerTest, ClosingARewardedVideoRestartsItsCooldownAndTheInterstitials) {
    auto& ads = Network();
    ads.StopCooldowns(AdType::Reward);
    ads.StopCooldowns(AdType::Inter);
    RequestRewarded();
    // Closed without a reward report: the close is enough to restart both kinds of cooldown.
    ads.RewardedVideoAdClosedEvent();
    EXPECT_FALSE(ads.IsCooldownCompleted("reward"));
    EXPECT_FALSE(ads.IsCooldownCompleted("inter"));
    // The interstitial cooldown restarts at its full 30 s, so shows are refused now and after 29
    // s, and allowed after 30.5 s.
    EXPECT_FALSE(ads.ShowInterstitial({}, {}, "menu"));
    time.Step(29.0);
    EXPECT_FALSE(ads.ShowInterstitial({}, {}, "menu"));
    time.Step(1.5);
    EXPECT_TRUE(ads.ShowInterstitial({}, {}, "menu"));
}

TEST_F(AdManagerTest, SkippedRewardedRunsSuccessThenClosedWithoutEvents) {
    auto& ads = Network();
    // The rewarded cooldown is left uncompleted here, so the skip also has to pass by the cooldown
    // check.
    ads.SetIsSkipRewardedVideo(true);
    RequestRewarded();
    EXPECT_EQ(log, (std::vector<std::string>{"success", "closed"}));
    EXPECT_TRUE(analytics.Events.empty());
    EXPECT_EQ(ads.RewardedShows, 0);
}

// ---- interstitials

TEST_F(AdManagerTest, InterstitialRefusalsReturnFalseAndOnlyNotReadySendsFail) {
    auto& ads = Network();
    int calls = 0;
    auto closed = [&] { ++calls; };
    ScopedLogCapture cap;
    // The first refusal comes from the cooldown, which is still incomplete. It is logged as
    // information and sends no event.
    EXPECT_FALSE(ads.ShowInterstitial(closed, {}, "menu"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Info, "Interstitial Cooldown"), 1);
    EXPECT_TRUE(analytics.Events.empty());

    // Completing the cooldown lets the request get as far as the readiness check, whose refusal
    // does send a fail event.
    ads.StopCooldowns(AdType::Inter);
    ads.InterReady = false;
    EXPECT_FALSE(ads.ShowInterstitial(closed, {}, "menu"));
    ASSERT_EQ(analytics.Events.size(), 1u);
    EXPECT_EQ(analytics.Texts()[0].rfind("ad_interstitial_fail", 0), 0u);
    EXPECT_NE(analytics.Texts()[0].find("Interstitial is not ready"), std::string::npos);
    // A refused interstitial does not run the closed callback, so the caller has to go on by the
    // returned false.
    EXPECT_EQ(calls, 0);
}

TEST_F(AdManagerTest, InterstitialShowAndCloseRestartTheCooldownAndReload) {
    config.m_enabledInterNeededEvent = true;
    auto& ads = Network();
    ads.StopCooldowns(AdType::Inter);
    int closed = 0;
    EXPECT_TRUE(ads.ShowInterstitial([&] { ++closed; }, {}, "menu"));
    EXPECT_EQ(ads.InterShows, 1);
    ads.InterstitialAdClosedEvent();
    EXPECT_EQ(closed, 1);
    // Closing requests the next interstitial straight away, which is the single load counted here.
    EXPECT_EQ(ads.InterLoads, 1);
    EXPECT_FALSE(ads.IsCooldownCompleted("inter"));
    const std::vector<std::string> names = analytics.Names();
    EXPECT_EQ(names, (std::vector<std::string>{"ad_interstitial_needed", "ad_interstitial_start", "ad_interstitial_show"}));
}

TEST_F(AdManagerTest, SkippedInterstitialClosesAtOnceAfterTheNeededEvent) {
    config.m_enabledInterNeededEvent = true;
    auto& ads = Network();
    ads.SetIsSkipInterstitial(true);
    int closed = 0;
    // Returns false although the closed callback has run. A caller that continues both on false
    // and in the callback would continue twice in this mode.
    EXPECT_FALSE(ads.ShowInterstitial([&] { ++closed; }, {}, "menu"));
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(analytics.Events.size(), 1u);
    EXPECT_EQ(analytics.Texts()[0].rfind("ad_interstitial_needed", 0), 0u);
}

TEST_F(AdManagerTest, InterstitialShowFailureReachesTheErrorCallbackOnce) {
    auto& ads = Network();
    ads.StopCooldowns(AdType::Inter);
    std::vector<std::string> errors;
    ads.ShowInterstitial({}, [&](const std::string& code) { errors.push_back(code); }, "menu");
    ads.InterstitialAdShowFailedEvent("7");
    // The second report finds no pending callback, so the error list stays at one entry. Both
    // reports still start a new load, hence the two loads below.
    ads.InterstitialAdShowFailedEvent("7");
    EXPECT_EQ(errors, (std::vector<std::string>{"7"}));
    EXPECT_EQ(ads.InterLoads, 2);
}

TEST_F(AdManagerTest, InterstitialLoadFailureRetriesOnATimerUpToTheLimit) {
    config.m_interstitialReloadMaxAttempts = 2;
    auto& ads = Network();
    // The limit is 2 and there are three failures. The first two are followed by a retry within
    // the 5.5 s step, and the third is not.
    for (int i = 0; i < 3; ++i) {
        ads.InterstitialAdLoadFailedEvent();
        time.Step(5.5);
    }
    EXPECT_EQ(ads.InterLoads, 2);
    ads.InterstitialAdReadyEvent();  // a loaded ad resets the attempts
    ads.InterstitialAdLoadFailedEvent();
    time.Step(5.5);
    // The ready report cleared the count, so this failure is retried again and makes the third
    // load.
    EXPECT_EQ(ads.InterLoads, 3);
}

TEST_F(AdManagerTest, BannerLoadsFirstThenShows) {
    auto& ads = Network();
    // The first call has no banner to show: it starts a load and returns false. Nothing is shown
    // by the load report itself; the caller has to ask again.
    EXPECT_FALSE(ads.DisplayBanner());
    EXPECT_EQ(ads.BannerLoads, 1);
    ads.BannerAdLoadedEvent();
    EXPECT_TRUE(ads.DisplayBanner());
    EXPECT_EQ(ads.BannerShows, 1);
}

}  // namespace
}  // namespace core::test


namespace core::test {
namespace {

TEST(CrossPlatformKeyTest, PicksThePlatformsKey) {
    const CrossPlatformKey key{"droid", "ios"};
    EXPECT_EQ(key.GetKey(true), "droid");
    EXPECT_EQ(key.GetKey(false), "ios");
    // Without an argument the choice follows the platform the test is built for, so the expected
    // key is chosen by the same query.
    EXPECT_EQ(key.GetKey(), CrossPlatformKey::IsAndroid() ? "droid" : "ios");
}

}  // namespace
}  // namespace core::test

namespace core::test {
namespace {

TEST_F(AdManagerTest, AFailedCooldownLookupLeavesTheGateFree) {
    auto& ads = Network();
    ads.StopCooldowns(AdType::Reward);
    ScopedLogCapture cap;
    EXPECT_THROW(ads.TryShowRewardedVideo({}, {}, {}, {}, "shop", "inter"), std::runtime_error);
    // The throw must leave the gate unmarked, since no close or failure report would follow to
    // release it.
    EXPECT_FALSE(gate.UnderShowing);
}

TEST_F(AdManagerTest, ARewardReportedAfterAnEarlyCloseDoesNotPayOut) {
    auto& ads = Network();
    ads.StopCooldowns(AdType::Reward);
    RequestRewarded();
    ads.RewardedVideoAdOpenedEvent();
    ads.RewardedVideoAdClosedEvent();
    ads.RewardedVideoAdRewardedEvent();  // late report from the network
    // The close has already settled the request as canceled, so the late reward adds no success
    // entry.
    EXPECT_EQ(log, (std::vector<std::string>{"closed", "canceled"}));
}

// Once the video has closed its request is over: a reward the network reports later,
// after an early close or a second time after a rewarded close, is neither sent to the
// analytics nor raised.
TEST_F(AdManagerTest, ARewardReportedAfterTheCloseSendsAndRaisesNothing) {
    // A row holds what the network reports before the close, the analytics names expected in the
    // end, and how often the reward may be raised.
    struct Case {
        const char* Name;
        std::vector<std::string> ReportsBeforeClose;
        std::vector<std::string> Events;
        int Rewards;
    };
    const Case cases[] = {
        {"closed early", {}, {"ad_rewarded_start", "ad_rewarded_cancel"}, 0},
        {"closed after its reward", {"rewarded"}, {"ad_rewarded_start", "ad_rewarded_show"}, 1},
    };
    auto& ads = Network();
    int rewards = 0;
    ads.EventRewardedVideoAdRewarded += [&] { ++rewards; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Needed on both passes: the close in the first pass restarts the rewarded cooldown, and
        // the second request would otherwise be refused.
        ads.StopCooldowns(AdType::Reward);
        analytics.Events.clear();
        log.clear();
        rewards = 0;
        RequestRewarded();
        ads.RewardedVideoAdOpenedEvent();
        for (const auto& report : c.ReportsBeforeClose)
            if (report == "rewarded") ads.RewardedVideoAdRewardedEvent();
        ads.RewardedVideoAdClosedEvent();
        ads.RewardedVideoAdRewardedEvent();  // late report from the network
        const std::vector<std::string> names = analytics.Names();
        EXPECT_EQ(names, c.Events);
        EXPECT_EQ(rewards, c.Rewards);
        // The success callback must run as often as the event is raised: 0 times after the early
        // close, and once when the reward came first, in spite of the second report.
        EXPECT_EQ(std::count(log.begin(), log.end(), "success"), c.Rewards);
    }
}

}  // namespace
}  // namespace core::test
