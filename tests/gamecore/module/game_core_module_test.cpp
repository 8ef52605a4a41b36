// The game-core module: the level source by mode, the default analytics parameters,
// the config read from content JSON and the debug options.
#include <gtest/gtest.h>

#include "core/config/config_assets.h"
#include "gamecore/states/debug_game.h"
#include "platform/debug/debug_options.h"
#include "platform/log/log.h"
#include "tests/gamecore/game_core_fixture.h"

namespace gamecore::test {
namespace {

using GameCoreModuleTest = GameCoreFixture;

// The level list has to be in the config before Start(), because the first level shown is expected
// to come from it.
TEST_F(GameCoreModuleTest, RemoteModeUsesTheRemoteLoaderAndProviderAndItsLevelRecords) {
    m_config->m_gameCoreMode = GameCoreMode::Remote;
    m_config->m_levelsRemote = std::make_shared<LevelsRemoteConfig>();
    // Two levels in one bundle, with no sublevels named. That is why level_id and sublevel_id both
    // read "r2" at the end: the level stands in as its own sublevel.
    m_config->m_levelsRemote->m_levelsList =
        R"([{"bundle_id": "default_levels", "levels_list": [{"id": "r1"}, {"id": "r2"}]}])";
    Start();
    EXPECT_FALSE(Module().m_levelLoader.Get()->ActiveSelf());
    EXPECT_TRUE(Module().m_puzzleLevelLoader.Get()->ActiveSelf());
    // The pointer form of dynamic_cast yields null on a mismatch, so this tells which concrete
    // class sits behind the interface without throwing.
    EXPECT_NE(dynamic_cast<RemoteLevelLoader*>(&m_module->Resolve<ILevelLoader>()), nullptr);
    EXPECT_NE(dynamic_cast<RemoteLevelsProvider*>(&m_module->Resolve<ILevelsProvider>()), nullptr);

    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    auto* level = m_root->GetComponentInChildren<RemoteLevelInfo>(true);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(level->Data().Id, "r1");
    // Completing r1 takes the flow on to the next level. The same component pointer is read again
    // afterwards, so the test also expects the level object to be reused with new data, not
    // replaced.
    Hub().OnLevelComplete();
    ASSERT_TRUE(StepUntilState("LevelStart"));
    Step(3);
    EXPECT_EQ(level->Data().Id, "r2");
    auto defaults = m_analytics.Defaults();
    EXPECT_EQ(std::get<std::string>(defaults["level_id"]), "r2");
    EXPECT_EQ(std::get<std::string>(defaults["sublevel_id"]), "r2");
}

TEST_F(GameCoreModuleTest, TheConfigAndItsCatalogueReadFromContentJson) {
    // The document leaves some values out on purpose. ShowResultScreen is absent and reads true,
    // and the bundle has no bundle_id and reads "default_levels", while Restarts and ShowMenu show
    // that given values win.
    const auto document = nlohmann::json::parse(R"({"$type": "GameCoreConfig", "Restarts": 2, "ShowMenu": false,
        "m_levelsConfig": {"Bundles": [{"levels_list": [{"level_id": "A", "sublevel_ids": ["a"]}]}],
                           "m_repeatLevelsConfig": {"$type": "RepeatRandomHalfLevelsConfig"}},
        "m_levelsConfigAddressable": {"Levels": ["k"], "LevelInfos": [{"Name": "a"}]}})");
    platform::di::Container c;
    ASSERT_TRUE(core::ConfigAssetTypes::Bind(document, c));
    auto& config = c.Resolve<GameCoreConfig>();
    EXPECT_EQ(config.Restarts, 2);
    EXPECT_FALSE(config.ShowMenu);
    EXPECT_TRUE(config.ShowResultScreen);
    ASSERT_NE(config.LevelsConfig(), nullptr);
    EXPECT_EQ(config.LevelsConfig()->Bundles.at(0).BundleId, "default_levels");
    EXPECT_NE(dynamic_cast<RepeatRandomHalfLevelsConfig*>(config.LevelsConfig()->m_repeatLevelsConfig.get()), nullptr);
    // The name "a" in LevelInfos leads to the key "k" in Levels.
    EXPECT_EQ(config.LevelsConfigAddressable()->GetLevel("a"), "k");
    EXPECT_EQ(config.LevelsRemoteConfig(), nullptr);
    // The getters answer by the current mode, not by what was read. The same object that has just
    // handed out both catalogues returns null for them once the mode is Remote.
    config.m_gameCoreMode = GameCoreMode::Remote;
    EXPECT_EQ(config.LevelsConfig(), nullptr);
    EXPECT_EQ(config.LevelsConfigAddressable(), nullptr);
}

TEST_F(GameCoreModuleTest, TheDebugSwitchRegistersTheOptionsWhenLoadingIsLeft) {
    m_config->m_srdebuggerEnabled = true;
    auto& panel = platform::debug::DebugOptions::Instance();
    // The panel is one instance shared by the whole process, so options left by an earlier test
    // would break the null check after Start().
    panel.Clear();
    Start();
    EXPECT_EQ(panel.Find("Game", "CompleteLevel"), nullptr);
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    ASSERT_NE(panel.Find("Game", "CompleteLevel"), nullptr);
    // std::get on the wrong alternative throws, so these two lines check the value's type as well:
    // a number for the level, one joined text for the sublevels.
    EXPECT_EQ(std::get<int>(*panel.GetValue("Game", "LevelNumber")), 1);
    EXPECT_EQ(std::get<std::string>(*panel.GetValue("Game", "SubLevelIds")), "s1\n\rs2\n\rs3");
    // Captured from here on, so the count of one belongs to this check and not to messages logged
    // during loading.
    platform::ScopedLogCapture capture;
    EXPECT_TRUE(panel.Invoke("Game", "CheckLevelsResources"));
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Info, "levels_config is GOOD!"), 1u);
    EXPECT_TRUE(panel.Invoke("Game", "CompleteLevel"));
    Step();
    EXPECT_EQ(StateName(), "SubLevelComplete");
    // Destroyed by hand, not at teardown, so that the removal of the options can still be
    // observed.
    DestroyModule();
    EXPECT_EQ(panel.Find("Game", "CompleteLevel"), nullptr);
}

// The debug panel's probe event reaches every service the broadcast holds.
TEST_F(GameCoreModuleTest, TheDebugTestEventGoesToAllDestinations) {
    m_config->m_srdebuggerEnabled = true;
    auto& panel = platform::debug::DebugOptions::Instance();
    panel.Clear();
    Start();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    // Drops the events sent on the way to the sublevel, so the probe is the single entry counted
    // below.
    m_analytics.Events.clear();
    // The hub's table sends the probe everywhere; the module sends it by event.
    m_analytics.Routes["test_event"] = core::AnalyticsType::All;
    ASSERT_TRUE(panel.Invoke("Analytics", "TestEvent"));
    ASSERT_EQ(m_analytics.Events.size(), 1u);
    // The empty brackets mean that the event carries no parameters of its own. The default ones
    // are asked for by the DefaultParams flag instead.
    EXPECT_EQ(m_analytics.Events[0].Event.ToString(), "test_event ()");
    EXPECT_EQ(m_analytics.Events[0].Type, core::AnalyticsType::All);
    EXPECT_TRUE(m_analytics.Events[0].DefaultParams);
    DestroyModule();
}

}  // namespace
}  // namespace gamecore::test
