// The level flow driven end to end: the real animator graph, states, hub and level
// loader, with test levels whose results the test reports through the hub.
#include <gtest/gtest.h>

#include <stdexcept>

#include "gamecore/states/game_states.h"
#include "platform/log/log.h"
#include "tests/gamecore/game_core_fixture.h"

namespace gamecore::test {
namespace {

class FlowTest : public GameCoreFixture {
protected:
    // Records each entered state with the two integers as they are at its entry.
    void RecordStates() {
        Hub().StateEnterSubscribers().Subscribe([this](BaseGameState&) {
            m_entered.push_back(StateName());
        });
    }
    int SubLevels() { return Animator().GetInteger(GameState::Parameters::SubLevels); }
    int Restarts() { return Animator().GetInteger(GameState::Parameters::Restarts); }

    std::vector<std::string> m_entered;
};

TEST_F(FlowTest, StartUpWaitsForTheLoadingStateWhichPreloadsTheFirstLevel) {
    Start();
    EXPECT_TRUE(Module().NeedWaitLoadingScreen());
    Step();
    EXPECT_EQ(StateName(), "Loading");
    EXPECT_TRUE(Module().NeedWaitLoadingScreen());
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    EXPECT_FALSE(Module().NeedWaitLoadingScreen());
    EXPECT_EQ(m_analytics.Count("game_complete_load"), 1u);
    // The preload is the same asset load the first show used.
    EXPECT_EQ(m_store.RefCount("key-s1"), 1);
}

TEST_F(FlowTest, ThreeSubLevelsReachLevelCompleteOnce) {
    Start();
    RecordStates();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    EXPECT_EQ(SubLevels(), 3);
    std::vector<int> left;
    std::vector<std::string> shown;
    for (int sub = 0; sub < 3; ++sub) {
        ASSERT_TRUE(StepUntilState("SubLevelStart"));
        Step();
        shown.push_back(Loader().CurrentLevelId());
        Hub().OnLevelComplete();
        left.push_back(SubLevels());
        Step();
    }
    ASSERT_TRUE(StepUntilState("SubLevelStart"));  // the next level, through the interstitial and the menu
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(shown, (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_EQ(std::count(m_entered.begin(), m_entered.end(), "LevelComplete"), 1);
    EXPECT_EQ(m_entered, (std::vector<std::string>{"Loading", "Menu", "LevelStart", "SubLevelStart", "SubLevelComplete",
                                                   "SubLevelStart", "SubLevelComplete", "SubLevelStart",
                                                   "SubLevelComplete", "LevelComplete", "ShowInterstitial", "Menu",
                                                   "LevelStart", "SubLevelStart"}));
    EXPECT_EQ(Progress().CurrentLevelIndex.Value(), 1);
    EXPECT_EQ(Progress().CurrentLevelNumber, 2);
    EXPECT_EQ(Progress().CompletedLevels, (std::vector<int>{0}));
    EXPECT_EQ(m_analytics.Count("game_start_level"), 2u);
    EXPECT_EQ(m_analytics.Count("game_complete_level"), 1u);
    // The flow's events go to the default destination with the default parameters.
    for (const auto& sent : m_analytics.Events) {
        EXPECT_EQ(sent.Type, core::AnalyticsType::Default) << sent.Event.Name();
        EXPECT_TRUE(sent.DefaultParams) << sent.Event.Name();
    }
    Step();
    EXPECT_EQ(Loader().CurrentLevelId(), "s4");
    // The won level's last sub-level was unloaded when the next level showed.
    EXPECT_EQ(Loader().Loaders().count("s3"), 0u);
    EXPECT_EQ(m_store.RefCount("key-s3"), 0);
}

TEST_F(FlowTest, DefeatsUseTheFreeRestartsAndOnlyTheLastSendsTheFailEvent) {
    m_config->Restarts = 2;
    Start();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    struct Defeat {
        int RestartsCount;
        size_t FailEvents;
        int IntegerAfter;
    };
    std::vector<Defeat> defeats;
    for (int i = 0; i < 3; ++i) {
        Hub().OnLevelFail();
        ASSERT_TRUE(StepUntilState("LevelFail"));
        Step();  // the failure state waits: no result screens, no hub call yet
        ASSERT_EQ(StateName(), "LevelFail");
        auto& session = *m_project.Resolve<Main::DataModel>().LastSessionData();
        EXPECT_FALSE(session.IsWin);
        defeats.push_back({session.RestartsCount, m_analytics.Count("game_fail_level"), Restarts()});
        if (i < 2) {
            Hub().OnLevelRestart();
            ASSERT_TRUE(StepUntilState("SubLevelStart"));
            Step();
        }
    }
    ASSERT_EQ(defeats.size(), 3u);
    EXPECT_EQ(defeats[0].RestartsCount, 2);
    EXPECT_EQ(defeats[1].RestartsCount, 1);
    EXPECT_EQ(defeats[2].RestartsCount, 0);
    EXPECT_EQ(defeats[0].FailEvents, 0u);
    EXPECT_EQ(defeats[1].FailEvents, 0u);
    EXPECT_EQ(defeats[2].FailEvents, 1u);
    EXPECT_EQ(defeats[0].IntegerAfter, 1);
    EXPECT_EQ(defeats[1].IntegerAfter, 0);
    // Each restart counted an attempt; a defeat changes no progress.
    EXPECT_EQ(Progress().AttemptsCount, 3);
    EXPECT_EQ(Progress().CurrentLevelIndex.Value(), 0);
    EXPECT_EQ(Progress().CurrentSubLevel.Value(), 0);
}

TEST_F(FlowTest, ARestartShowsTheLevelAgainAfterTheFailureStateHidIt) {
    m_config->Restarts = 1;
    Start();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    Hub().OnLevelFail();
    ASSERT_TRUE(StepUntilState("LevelFail"));
    Hub().OnLevelRestart();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    // The failure state's exit hid the level before the sub-level state's entry showed
    // it again from the kept asset.
    EXPECT_EQ(LevelLog(), (std::vector<std::string>{"init:Level_s1", "deinit:Level_s1", "init:Level_s1"}));
    EXPECT_TRUE(Loader().IsLevelShowed());
    ASSERT_NE(Loader().CurrentLevel(), nullptr);
    EXPECT_EQ(m_store.RefCount("key-s1"), 1);
    // The restarted level still plays to its end.
    for (int sub = 0; sub < 3; ++sub) {
        ASSERT_TRUE(StepUntilState("SubLevelStart"));
        Step();
        Hub().OnLevelComplete();
        Step();
    }
    ASSERT_TRUE(StepUntilState("LevelStart"));
    EXPECT_EQ(Progress().CurrentLevelIndex.Value(), 1);
}

TEST_F(FlowTest, OnlyTheActiveStateReactsToTheHub) {
    Start();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    Hub().OnLevelFail();
    ASSERT_TRUE(StepUntilState("LevelFail"));
    Step();
    // A level result while the failure state waits is heard by nobody.
    Hub().OnLevelComplete();
    Hub().OnLevelFail();
    Step(3);
    EXPECT_EQ(StateName(), "LevelFail");
    EXPECT_EQ(Progress().CurrentSubLevel.Value(), 0);
    Hub().OnStateComplete();
    ASSERT_TRUE(StepUntilState("LevelStart"));
    EXPECT_EQ(Progress().CurrentLevelIndex.Value(), 0);  // after a defeat the same level again
}

TEST_F(FlowTest, AWinRunsTheResultScreensAndAReplayCountsAsAttemptOne) {
    m_config->ShowResultScreen = true;
    m_withResultScreens = true;
    m_config->m_levelsConfig->Bundles[0].Levels[0].SubLevels = {"s1"};
    Start();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    Hub().OnLevelComplete();
    ASSERT_TRUE(StepUntilState("LevelComplete"));
    Step();
    ASSERT_EQ(m_resultScreens.Shown.size(), 1u);
    EXPECT_TRUE(m_resultScreens.Shown[0]->IsWin);
    EXPECT_EQ(StateName(), "LevelComplete");
    EXPECT_EQ(Progress().CurrentLevelIndex.Value(), 1);

    // The default parameters still name the level won.
    auto defaults = m_analytics.Defaults();
    EXPECT_EQ(std::get<int64_t>(defaults["level_number"]), 1);
    EXPECT_EQ(std::get<std::string>(defaults["level_id"]), "L1");
    EXPECT_EQ(std::get<std::string>(defaults["sublevel_id"]), "s1");
    EXPECT_EQ(std::get<std::string>(defaults["level_bundle"]), "default_levels");

    Hub().OnLevelRestart();
    ASSERT_TRUE(StepUntilState("LevelStart"));
    Step();
    EXPECT_EQ(Progress().CurrentLevelIndex.Value(), 0);
    EXPECT_EQ(Progress().AttemptsLevelIndex, 0);
    EXPECT_EQ(Progress().AttemptsCount, 1);
}

TEST_F(FlowTest, WithoutResultScreensAndWithTheMenuAfterALevelAWinGoesStraightToTheMenu) {
    m_config->ShowMenuAfterLevel = true;
    m_config->m_levelsConfig->Bundles[0].Levels[0].SubLevels = {"s1"};
    Start();
    RecordStates();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    Hub().OnLevelComplete();
    ASSERT_TRUE(StepUntilState("LevelStart"));
    EXPECT_EQ(m_entered, (std::vector<std::string>{"Loading", "Menu", "LevelStart", "SubLevelStart", "SubLevelComplete",
                                                   "LevelComplete", "Menu", "LevelStart"}));
}

// Without result screens a defeat with a free restart left takes that restart from the
// failure state, so the count runs down within the level; the last defeat sends the
// fail event and the level starts again from LevelStart with its restarts back.
TEST_F(FlowTest, WithoutResultScreensADefeatUsesAFreeRestartAndTheLastOneSendsTheFailEvent) {
    m_config->ShowResultScreen = true;
    m_config->Restarts = 1;
    m_config->m_levelsConfig->Bundles[0].Levels[0].SubLevels = {"s1"};
    Start();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    RecordStates();
    std::vector<int> restartsCounts;
    for (int defeat = 0; defeat < 2; ++defeat) {
        Step();
        Hub().OnLevelFail();
        ASSERT_TRUE(StepUntilState("LevelFail"));
        restartsCounts.push_back(m_project.Resolve<Main::DataModel>().LastSessionData()->RestartsCount);
        Step();
    }
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    EXPECT_EQ(restartsCounts, (std::vector<int>{1, 0}));
    EXPECT_EQ(m_entered, (std::vector<std::string>{"LevelFail", "SubLevelStart", "LevelFail", "ShowInterstitial", "Menu",
                                                   "LevelStart", "SubLevelStart"}));
    EXPECT_EQ(m_analytics.Count("game_fail_level"), 1u);
    EXPECT_EQ(Restarts(), 1);
    EXPECT_EQ(Progress().CurrentLevelIndex.Value(), 0);
    EXPECT_EQ(Progress().AttemptsCount, 3);  // the first start, the restart and the new start
}

// A sub-level that cannot be shown (not in the level table, or its initialisation
// throwing) does not leave the flow waiting: its level is skipped and the next one plays.
TEST_F(FlowTest, ALevelThatCannotBeShownIsSkipped) {
    m_config->m_levelsConfig->Bundles[0].Levels = {
        {"L1", false, {"s1"}}, {"L2", false, {"missing"}}, {"L3", false, {"s2"}}, {"L4", false, {"s4"}}};
    TestLevel::OnInitialize = [](TestLevel& level) {
        if (level.GetGameObject().Name() == "Level_s2") throw std::runtime_error("no squad");
    };
    Start();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    RecordStates();
    platform::ScopedLogCapture capture;
    Hub().OnLevelComplete();
    for (int i = 0; i < 60 && Loader().CurrentLevelId() != "s4"; ++i) Step();
    Step();
    EXPECT_EQ(Loader().CurrentLevelId(), "s4");
    EXPECT_TRUE(Loader().IsLevelShowed());
    EXPECT_EQ(StateName(), "SubLevelStart");
    EXPECT_EQ(Progress().CurrentLevelIndex.Value(), 3);
    EXPECT_EQ(Progress().CompletedLevels, (std::vector<int>{0}));
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "Sub-level 'missing' of level 2 cannot be shown"), 1u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "Sub-level 's2' of level 3 cannot be shown"), 1u);
    EXPECT_EQ(m_entered, (std::vector<std::string>{"SubLevelComplete", "LevelComplete", "ShowInterstitial", "Menu",
                                                   "LevelStart", "SubLevelStart", "LevelStart", "SubLevelStart",
                                                   "LevelStart", "SubLevelStart"}));
}

// When the levels come round again and none could be shown, the flow goes back to the
// menu and waits there (even with the menu off), the level index where it was.
TEST_F(FlowTest, WhenNoLevelCanBeShownTheFlowWaitsInTheMenu) {
    m_config->m_levelsConfig->Bundles[0].Levels = {{"L1", true, {"gone"}}, {"L2", true, {"lost"}}};
    platform::ScopedLogCapture capture;
    Start();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    ASSERT_TRUE(StepUntilState("Menu", 60));
    Step(30);
    EXPECT_EQ(StateName(), "Menu");
    EXPECT_EQ(Progress().CurrentLevelIndex.Value(), 0);
    EXPECT_TRUE(capture.Sink().Contains("back to the menu"));
    EXPECT_TRUE(capture.Sink().Contains("the level flow waits in the menu"));
}

}  // namespace
}  // namespace gamecore::test
