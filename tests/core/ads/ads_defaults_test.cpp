/*
 * Runs the ad simulator and the gate in a dependency container, then puts the same gate in front
 * of the fake ad network. A request passes the gate first; if it is let through, the simulator
 * plays the configured outcome after a delay, and the end of the video starts a short pause in the
 * gate. Both the delay and the pause follow the test's scheduler, so the time steps decide what
 * has happened by a given check.
 */
#include <gtest/gtest.h>

#include "core/ads/ads_state_checker.h"
#include "core/ads/zantor_ads_simulator.h"
#include "core/installers/core_installers.h"
#include "platform/di/container.h"
#include "tests/core/ads/ads_test_support.h"

namespace core::test {
namespace {

using Case = ZantorAdsSimulationConfig::AdsRewardCase;

// The simulator and the gate wired as the core installer wires them.
class SimulatorTest : public ::testing::Test {
protected:
    SimulatorTest() {
        c.Bind<ZantorAdsSimulationConfig>().FromInstance(config);
        c.Bind<IAds>().To<ZantorAdsSimulator>().AsCached();
        c.Bind<IAdsStateChecker>().To<AdsStateChecker>().AsSingle();
        c.Build();
        ads = &c.Resolve<IAds>();
        // The concrete type is needed for SetRealtime and for the refusal reason that the tests
        // read.
        gate = dynamic_cast<AdsStateChecker*>(&c.Resolve<IAdsStateChecker>());
        // The gate's pause is measured on this clock. Taken from the test's scheduler, it moves
        // with time.Step and not with real time.
        gate->SetRealtime([this] { return time.Scheduler.UnscaledNow(); });
        ads->EventRewardedVideoAvailabilityChanged += [this](bool on) { raised.push_back(on ? "Available" : "Unavailable"); };
        ads->EventRewardedVideoAdRequested += [this] { raised.push_back("Requested"); };
        ads->EventRewardedVideoAdStarted += [this] { raised.push_back("Started"); };
        ads->EventRewardedVideoAdRewarded += [this] { raised.push_back("Rewarded"); };
        ads->EventRewardedVideoAdClosed += [this] { raised.push_back("Closed"); };
        ads->EventRewardedVideoAdCanceled += [this] { raised.push_back("Canceled"); };
        ads->EventRewardedVideoAdShowFailed += [this] { raised.push_back("ShowFailed"); };
    }
    void Request() {
        ads->TryShowRewardedVideo([this] { calls.push_back("closed"); }, [this] { calls.push_back("success"); },
                                  [this] { calls.push_back("canceled"); },
                                  [this](const std::string& code) { calls.push_back("error " + code); }, "shop");
    }

    // Declared before the container, so that the clock the gate reads outlives the gate.
    SchedulerScope time;
    std::shared_ptr<ZantorAdsSimulationConfig> config = std::make_shared<ZantorAdsSimulationConfig>();
    platform::di::Container c;
    IAds* ads = nullptr;
    AdsStateChecker* gate = nullptr;
    std::vector<std::string> calls, raised;
};

struct SimCase {
    const char* name;
    Case rewardCase;
    std::vector<std::string> calls;
    std::vector<std::string> raised;
    friend void PrintTo(const SimCase& s, std::ostream* os) { *os << s.name; }
};

class SimulatorOutcomes : public SimulatorTest, public ::testing::WithParamInterface<SimCase> {};

TEST_P(SimulatorOutcomes, PlaysTheConfiguredOutcomeAfterTheDelay) {
    config->SetRewardCase(GetParam().rewardCase);
    Request();
    time.Step(0.2);  // still inside the 0.3 s default delay
    // The two cases without a video are refused during the request, so their error is already in
    // the list. The others must still be silent at 0.2 s.
    if (GetParam().rewardCase != Case::None && GetParam().rewardCase != Case::NoInternet) {
        EXPECT_TRUE(calls.empty());
    }
    // 0.4 s in all, which is past the 0.3 s delay.
    time.Step(0.2);
    EXPECT_EQ(calls, GetParam().calls);
    EXPECT_EQ(raised, GetParam().raised);
}

// CloseReward and RewardCanceled raise the same events and differ in the callback: the first runs
// closed, the second runs canceled.
INSTANTIATE_TEST_SUITE_P(
    Simulator, SimulatorOutcomes,
    ::testing::Values(SimCase{"Watched", Case::RewardWatched, {"success", "closed"},
                              {"Available", "Requested", "Started", "Rewarded", "Closed"}},
                      SimCase{"Closed", Case::CloseReward, {"closed"},
                              {"Available", "Requested", "Started", "Closed", "Canceled"}},
                      SimCase{"Canceled", Case::RewardCanceled, {"canceled"},
                              {"Available", "Requested", "Started", "Closed", "Canceled"}},
                      // No video available: the gate refuses before the simulation starts.
                      SimCase{"NoInternet", Case::NoInternet, {"error -1"}, {}},
                      SimCase{"None", Case::None, {"error -1"}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SimulatorTest, DefaultsAndTheParts) {
    EXPECT_EQ(config->RewardCase(), Case::RewardWatched);
    EXPECT_FLOAT_EQ(config->DelayToEndAds(), 0.3f);
    EXPECT_TRUE(ads->IsRewardedVideoAvailable());
    EXPECT_TRUE(ads->IsInterstitialAvailable());
    EXPECT_FALSE(ads->IsBannerLoaded());
    EXPECT_FALSE(ads->DisplayBanner());
    EXPECT_FALSE(ads->IsCooldownCompleted("any"));
    int closed = 0;
    // The simulator shows no interstitial: it returns false and runs the closed callback at once,
    // so a flow that waits for the close still goes on.
    EXPECT_FALSE(ads->ShowInterstitial([&] { ++closed; }, {}, "menu"));
    EXPECT_EQ(closed, 1);
    config->SetRewardCase(Case::NoInternet);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
}

TEST_F(SimulatorTest, SecondRequestWhileOneShowsIsRefusedSilently) {
    Request();
    Request();
    // The refusal is delivered inside the second call, while the first request is still waiting
    // for its delay.
    EXPECT_EQ(calls, (std::vector<std::string>{"error -1"}));
    EXPECT_EQ(gate->GetCantShow(), AdsStateChecker::CantShowReason::UnderShowing);
    time.Step(0.4);
    // The refused request leaves the running one alone, which ends normally with success and
    // closed.
    EXPECT_EQ(calls, (std::vector<std::string>{"error -1", "success", "closed"}));
}

struct PauseCase {
    const char* name;
    Case rewardCase;
    friend void PrintTo(const PauseCase& p, std::ostream* os) { *os << p.name; }
};

class GatePause : public SimulatorTest, public ::testing::WithParamInterface<PauseCase> {};

// The pause is 0.5 s, counted from the end of the video at 0.31 s. At 0.4 s into it a request is
// refused for the timer, and at 0.6 s the gate is open.
TEST_P(GatePause, OpensHalfASecondAfterAnyEnd) {
    config->SetRewardCase(GetParam().rewardCase);
    Request();
    time.Step(0.31);  // the video ends here
    ASSERT_FALSE(calls.empty());
    EXPECT_FALSE(gate->IsUnderShowing());
    calls.clear();
    time.Step(0.4);
    EXPECT_EQ(gate->GetCantShow(), AdsStateChecker::CantShowReason::Timer);
    Request();
    EXPECT_EQ(calls, (std::vector<std::string>{"error -1"}));
    // Just 0.2 s after the refused request the gate opens, so a refusal does not start the pause
    // anew.
    time.Step(0.2);
    EXPECT_EQ(gate->GetCantShow(), AdsStateChecker::CantShowReason::None);
    EXPECT_TRUE(gate->IsAdsAvailable("shop"));
}

INSTANTIATE_TEST_SUITE_P(Gate, GatePause,
                         ::testing::Values(PauseCase{"Watched", Case::RewardWatched},
                                           PauseCase{"Closed", Case::CloseReward},
                                           PauseCase{"Canceled", Case::RewardCanceled}),
                         [](const auto& info) { return info.param.name; });

// The gate in front of a real manager: an unavailable video is reported through the
// manager's fail event with the request's placement.
class CountingGate final : public AdsStateChecker {
public:
    using AdsStateChecker::AdsStateChecker;
    int Shown = 0;

protected:
    // Counts the calls in place of showing an error, so the test can check that the player would
    // be told about each refusal.
    void ShowErrorNotAvailable() override { ++Shown; }
};

TEST(AdsStateCheckerTest, NotAvailableSendsTheFailEventAndShowsTheError) {
    SchedulerScope time;
    platform::di::Container c;
    auto config = std::make_shared<AbstractAdConfig>();
    config->m_cooldownConfigs = {std::make_shared<AdCooldownConfig>("reward", AdType::Reward, 0.0f)};
    auto analytics = std::make_shared<RecordingAnalytics>();
    c.Bind<AbstractAdConfig>().FromInstance(config);
    c.Bind<IAnalytics>().FromInstance(analytics);
    c.Bind<IAds>().To<FakeAdNetwork>().AsSingle();
    c.Bind<IAdsStateChecker>().To<CountingGate>().AsSingle();
    c.Build();
    // A cast to a reference throws if the container served another type, so a wrong binding ends
    // the test here.
    auto& network = dynamic_cast<FakeAdNetwork&>(c.Resolve<IAds>());
    auto& gate = dynamic_cast<CountingGate&>(c.Resolve<IAdsStateChecker>());
    gate.SetRealtime([&] { return time.Scheduler.UnscaledNow(); });
    // Set after the container is built, since this flag belongs to the network object the
    // container made.
    network.RewardedReady = false;

    std::vector<std::string> errors;
    // Two requests without a time step between them: both must get the full refusal, which shows
    // that an unavailable video neither holds the gate nor starts its pause.
    for (int i = 0; i < 2; ++i)
        network.TryShowRewardedVideo({}, {}, {}, [&](const std::string& code) { errors.push_back(code); }, "gallery");
    EXPECT_EQ(errors, (std::vector<std::string>{"-1", "-1"}));
    EXPECT_EQ(gate.Shown, 2);
    ASSERT_EQ(analytics->Events.size(), 2u);
    EXPECT_EQ(analytics->Texts()[0].rfind("ad_rewarded_fail", 0), 0u);
    EXPECT_NE(analytics->Texts()[0].find("RewardedVideo is not ready"), std::string::npos);
    EXPECT_NE(analytics->Texts()[0].find("gallery"), std::string::npos);
    EXPECT_FALSE(gate.IsUnderShowing());
}

// Checks the bindings of the installer itself, where the fixture above sets up its own.
TEST(AdsInstallers, CoreInstallerServesTheSimulatorAndThePlainGate) {
    platform::di::Container c;
    CoreInstaller().InstallBindings(c);
    EXPECT_NE(dynamic_cast<ZantorAdsSimulator*>(&c.Resolve<IAds>()), nullptr);
    EXPECT_NE(dynamic_cast<AdsStateChecker*>(&c.Resolve<IAdsStateChecker>()), nullptr);
}

}  // namespace
}  // namespace core::test
