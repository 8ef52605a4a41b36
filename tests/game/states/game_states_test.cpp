// The game's states in the level flow: the interstitial after the level-end states, the
// level-end analytics, no menu after a defeat, and the menu that the gallery takes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamecore/loader/level_loader.h"
#include "gamecore/states/session_args.h"
#include "platform/log/log.h"
#include "tests/game/states/game_flow_fixture.h"

namespace game::states::test {
namespace {

using GameStatesTest = GameFlowFixture;

size_t Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

TEST_F(GameStatesTest, TheInterstitialWaitsForTheMinimumLevelAndLeavesTheMusicAloneBelowIt) {
    m_interstitial.MinLevelToShow = 3;
    m_audio.MusicPlaying = true;
    Start();
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        WinLevel();
        ASSERT_TRUE(StepUntilState("LevelStart"));
        EXPECT_TRUE(m_ads.Interstitials.empty());
        EXPECT_TRUE(m_audio.Calls.empty());
    }
    WinLevel();
    ASSERT_TRUE(StepUntilState("LevelStart"));
    ASSERT_EQ(m_ads.Interstitials.size(), 1u);
    EXPECT_EQ(m_ads.Interstitials[0].Placement, "after_result_screen");
    EXPECT_EQ(m_ads.Interstitials[0].CooldownId, "");
    EXPECT_FALSE(m_ads.Interstitials[0].Closed);
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop", "play music 0.5"}));
}

TEST_F(GameStatesTest, NoInterstitialAvailableGoesOnAtOnceWithTheMusicPlaying) {
    m_ads.InterstitialAvailable = false;
    Start();
    WinLevel();
    ASSERT_TRUE(StepUntilState("LevelStart"));
    EXPECT_TRUE(m_ads.Interstitials.empty());
    EXPECT_TRUE(m_audio.Calls.empty());
}

TEST_F(GameStatesTest, ARefusedInterstitialGoesOnWithoutWaitingForAClose) {
    m_audio.MusicPlaying = true;
    Start();
    WinLevel();
    ASSERT_TRUE(StepUntilState("ShowInterstitial"));
    Step();  // the trigger set on entry moves the flow on
    EXPECT_EQ(StateName(), "Menu");
    EXPECT_EQ(m_ads.Interstitials.size(), 1u);
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop", "play music 0.5"}));
}

TEST_F(GameStatesTest, AShownInterstitialHoldsTheFlowUntilItCloses) {
    m_ads.InterstitialShows = true;
    m_audio.MusicPlaying = true;
    Start();
    WinLevel();
    ASSERT_TRUE(StepUntilState("ShowInterstitial"));
    Step(10);
    EXPECT_EQ(StateName(), "ShowInterstitial");
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop"}));
    platform::ScopedLogCapture capture;
    m_ads.EventInterstitialAdClosed.Raise();
    EXPECT_TRUE(capture.Sink().Contains("Current Thread Id => "));
    EXPECT_TRUE(capture.Sink().Contains("Main Thread Id => "));
    Step();
    EXPECT_EQ(StateName(), "Menu");
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop", "play music 0.5"}));
}

// The level that played its music is gone by now; the next one starts its own.
TEST_F(GameStatesTest, MusicThatWasNotPlayingStaysOffAfterTheInterstitial) {
    Start();
    WinLevel();
    ASSERT_TRUE(StepUntilState("LevelStart"));
    EXPECT_EQ(m_ads.Interstitials.size(), 1u);
    EXPECT_TRUE(m_audio.Calls.empty());
}

// An ad service may report an error and a close for one request, and keeps the error
// callback after the flow has moved on: the state goes on once, and never from outside.
TEST_F(GameStatesTest, TheInterstitialGoesOnOnceAndOnlyWhileEntered) {
    m_ads.InterstitialShows = true;
    m_audio.MusicPlaying = true;
    Start();
    WinLevel();
    ASSERT_TRUE(StepUntilState("ShowInterstitial"));
    ASSERT_EQ(m_ads.Interstitials.size(), 1u);
    const auto onError = m_ads.Interstitials[0].Error;
    ASSERT_TRUE(onError);
    onError("-1");
    m_ads.EventInterstitialAdClosed.Raise();
    EXPECT_EQ(Count(m_audio.Calls, "play music 0.5"), 1u);
    ASSERT_TRUE(StepUntilState("LevelStart"));
    Step();
    ASSERT_EQ(StateName(), "SubLevelStart");
    // Late: the error callback and a close after the state was left.
    onError("-1");
    m_ads.EventInterstitialAdClosed.Raise();
    Step(3);
    EXPECT_EQ(StateName(), "SubLevelStart");
    EXPECT_EQ(Count(m_audio.Calls, "play music 0.5"), 1u);
}

TEST_F(GameStatesTest, ACompletedLevelAlwaysSendsItsEventWithTheAttemptsAndTheCoinsEarned) {
    m_analyticsConfig->SendEventCompleteLevel = false;  // the game's event does not ask
    Start();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Session().LastSessionData()->GetOrCreateWidgetArgs<gamecore::MoneyProfitData>()->SoftMoneyProfit = 42.5;
    WinLevel();
    ASSERT_EQ(m_analytics.Count("game_complete_level"), 1u);
    for (const auto& sent : m_analytics.Events) {
        if (sent.Event.Name() != "game_complete_level") continue;
        EXPECT_EQ(sent.Event.ToString(), R"(game_complete_level ("attempts_count": "1", "coins_earned": "42.5"))");
        EXPECT_EQ(sent.Type, core::AnalyticsType::Amplitude);
        EXPECT_TRUE(sent.DefaultParams);
    }
}

// With one free restart, the first defeat replays the sub-level; the last one sends the
// failure event once and the flow goes on through the interstitial, not to a menu.
TEST_F(GameStatesTest, AFinalDefeatSendsTheFailureEventOnceAndGoesOn) {
    m_config->ShowResultScreen = true;  // no screens bound: the module stands in for them
    m_config->Restarts = 1;
    m_analyticsConfig->SendEventGameFail = false;  // the game's event does not ask
    Start();
    LoseLevel();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    EXPECT_EQ(m_analytics.Count("game_fail_level"), 0u);
    LoseLevel();
    EXPECT_EQ(m_analytics.Count("game_fail_level"), 1u);
    ASSERT_TRUE(StepUntilState("ShowInterstitial"));
    ASSERT_TRUE(StepUntilState("LevelStart"));
    EXPECT_EQ(m_analytics.Count("game_fail_level"), 1u);
    const auto names = m_analytics.Names();
    const auto fail = std::find(names.begin(), names.end(), "game_fail_level");
    ASSERT_NE(fail, names.end());
    const auto& event = m_analytics.Events[static_cast<size_t>(fail - names.begin())].Event;
    EXPECT_EQ(event.ToString(), R"(game_fail_level ("attempts_count": "2"))");
}

TEST_F(GameStatesTest, AReturnToMenuAfterADefeatGoesOnAsACompletion) {
    RecordingResultScreens screens;  // shown, and never finished by themselves
    m_resultScreens = &screens;
    m_config->ShowResultScreen = true;
    Start();
    LoseLevel();
    ASSERT_TRUE(StepUntilState("LevelFail"));
    Step(3);
    ASSERT_EQ(StateName(), "LevelFail");
    EXPECT_EQ(screens.Shown.size(), 1u);
    Hub().OnReturnToMenu();
    Step();
    EXPECT_EQ(StateName(), "ShowInterstitial");
}

TEST_F(GameStatesTest, WithTheMenuOnTheMenuStateWaitsForTheGalleryWithNoLevelBehind) {
    m_config->ShowMenu = true;
    m_config->ShowLevelOnMenu = true;  // the framework's menu would show the level
    Start();
    ASSERT_TRUE(StepUntilState("Menu"));
    Step(5);
    EXPECT_EQ(StateName(), "Menu");
    EXPECT_FALSE(m_root->GetComponentInChildren<gamecore::LevelLoader>(true)->IsLevelShowed());
    Hub().OnStateComplete();
    EXPECT_TRUE(StepUntilState("SubLevelStart"));
}

}  // namespace
}  // namespace game::states::test
