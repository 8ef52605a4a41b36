/*
 * Checks the desktop ad SDK by noting each signal as a short text and comparing the sequence. Time
 * moves only when a test calls Step on the fixture's own scheduler, so delayed results arrive at
 * known points. One test closes the ad through a presenter, the other lets it close itself.
 */
#include "platform/ads/mediation_sdk.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rx/frame_scheduler.h"

namespace platform::ads {
namespace {

using Format = AdFormat;

class DesktopMediationSdkTest : public ::testing::Test {
protected:
    DesktopMediationSdkTest() {
        // Signals that depend on time need a current scheduler; the destructor clears it again so
        // that no pointer to this member outlives the fixture.
        rx::FrameScheduler::SetCurrent(&scheduler);
        subs.push_back(sdk.Loaded.Connect([this](Format, const std::string&, const AdInfo&) { seen.push_back("loaded"); }));
        subs.push_back(sdk.LoadFailed.Connect(
            [this](Format, const std::string&, const AdError& e) { seen.push_back("failed " + e.CodeName); }));
        subs.push_back(sdk.Displayed.Connect([this](Format, const std::string&, const AdInfo&) { seen.push_back("displayed"); }));
        subs.push_back(sdk.DisplayFailed.Connect([this](Format, const std::string&, const AdError& e, const AdInfo&) {
            seen.push_back("display failed " + e.CodeName);
        }));
        subs.push_back(sdk.RevenuePaid.Connect([this](Format, const std::string&, const AdInfo* info) {
            // A null info gets its own text, so a match on "paid" also proves that the info was
            // passed.
            seen.push_back(info ? "paid" : "paid without info");
        }));
        subs.push_back(sdk.ReceivedReward.Connect([this](const std::string&, const AdInfo&) { seen.push_back("reward"); }));
        subs.push_back(sdk.Hidden.Connect([this](Format, const std::string&, const AdInfo&) { seen.push_back("hidden"); }));
    }
    ~DesktopMediationSdkTest() override { rx::FrameScheduler::SetCurrent(nullptr); }
    void Step(double s) { scheduler.Advance(s, s); }

    rx::FrameScheduler scheduler;
    // One scripted failure: the first load reports NoFill and the second succeeds.
    DesktopMediationSdk sdk{DesktopMediationSdk::Script{.LoadSucceeds = true, .FailFirstLoads = 1}};
    std::vector<std::string> seen;
    std::vector<Subscription> subs;
};

TEST_F(DesktopMediationSdkTest, FailsTheScriptedLoadsThenLoadsAndShowsThroughThePresenter) {
    sdk.LoadAd(Format::Rewarded, "r");
    Step(0.5);
    EXPECT_FALSE(sdk.IsAdReady(Format::Rewarded, "r"));
    sdk.LoadAd(Format::Rewarded, "r");
    Step(0.5);
    EXPECT_TRUE(sdk.IsAdReady(Format::Rewarded, "r"));

    std::function<void()> close;
    // Stores the close callback without calling it, which keeps the ad up through the ten-second
    // step below.
    sdk.SetPresenter([&](Format, std::function<void()> c) { close = std::move(c); });
    sdk.ShowAd(Format::Rewarded, "r");
    EXPECT_FALSE(sdk.IsAdReady(Format::Rewarded, "r")) << "a shown ad is used up";
    ASSERT_TRUE(close);
    Step(10.0);
    EXPECT_EQ(seen.back(), "paid") << "stays up until closed";
    close();
    // The reward and hidden entries come from close() itself, as no Step follows it.
    EXPECT_EQ(seen, (std::vector<std::string>{"failed NoFill", "loaded", "displayed", "paid", "reward", "hidden"}));
}

TEST_F(DesktopMediationSdkTest, WithoutAPresenterTheAdClosesItselfAndAnUnloadedOneFailsToShow) {
    sdk.ShowAd(Format::Interstitial, "i");
    // Even a step of no length delivers the failure.
    Step(0.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"display failed AdNotReady"}));
    seen.clear();
    // Overrides the fixture's one failure so that the first load succeeds.
    sdk.Scripted().FailFirstLoads = 0;
    sdk.LoadAd(Format::Interstitial, "i");
    Step(0.5);
    sdk.ShowAd(Format::Interstitial, "i");
    Step(0.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "displayed", "paid"}));
    // The ad is still up 0.5 after being shown and gone by 1.0.
    Step(0.5);
    EXPECT_EQ(seen.back(), "hidden") << "no reward for an interstitial";
}

}  // namespace
}  // namespace platform::ads
