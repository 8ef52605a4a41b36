// The game's module: its "sublevel_id" on every analytics event and its debug options.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "game/configs/pencil_item.h"
#include "game/level/quelmo_level_info.h"
#include "game/controls/result_panel_data.h"
#include "game/states/quelmo_debug_buttons.h"
#include "gamecore/levels/levels_config.h"
#include "gamecore/loader/i_level_handover.h"
#include "platform/debug/debug_options.h"
#include "tests/game/states/game_flow_fixture.h"

namespace game::states::test {
namespace {

using GameModuleTest = GameFlowFixture;

// The marker keeps a missing parameter distinct from one that is present but empty.
std::string SublevelIdOf(const core::AnalyticsParameters& parameters) {
    auto it = parameters.find("sublevel_id");
    return it == parameters.end() ? "<none>" : core::ToText(it->second);
}

// The win moves the level index to 1 at once, yet the id stays s2 until the next level's sub-level
// starts; events sent in between still belong to L1.
TEST_F(GameModuleTest, SublevelIdNamesTheSubLevelInPlayAndAfterAWinTheLevelsLast) {
    Start();
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    EXPECT_EQ(SublevelIdOf(m_analytics.Defaults()), "s1");
    WinLevel();  // L1: s1, s2
    EXPECT_EQ(SublevelIdOf(m_analytics.Defaults()), "s2");
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    EXPECT_EQ(SublevelIdOf(m_analytics.Defaults()), "s3");
}

// Saved positions are read as they are: one past the list (the last sub-level won), a
// damaged one, a level with no sub-levels (the framework's value stays).
TEST_F(GameModuleTest, SublevelIdStaysInsideTheLevelsList) {
    // Added before Start, while the config can still change; this is the level at index 2 that the
    // last case uses.
    m_config->m_levelsConfig->Bundles[0].Levels.push_back({"L3", true, {}});
    Start();
    Step();
    struct Case {
        int number, index, sub;
        std::string expected;
    };
    // Number N with index N-1 is a level in play, and the sub-level is held to its list: for L1,
    // -4 gives s1, while 2 and INT_MAX give s2. Index 1 with number 1 is L1 just won, so its last
    // sub-level s2 is named even though the saved sub-level is 0.
    const std::vector<Case> cases{
        {1, 0, 0, "s1"},   {1, 0, 1, "s2"},       {1, 0, 2, "s2"}, {1, 0, -4, "s1"},
        {1, 1, 0, "s2"},   {2, 1, 0, "s3"},       {1, 0, INT_MAX, "s2"},
        {3, 2, 0, "L3"},  // no sub-levels: the framework's "sublevel_id" (the level id)
    };
    auto& progress = User().Data();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << "/" << c.index << "/" << c.sub);
        progress.SetCurrentLevelNumber(c.number);
        progress.CurrentLevelIndex().SetValue(c.index);
        progress.CurrentSubLevel().SetValue(c.sub);
        // No frame is stepped after the setters, so the id has to follow the saved progress as
        // soon as it is read.
        EXPECT_EQ(SublevelIdOf(m_analytics.Defaults()), c.expected);
    }
    // Set again so that this check does not depend on which case ran last. No value from the
    // module is what lets the framework's id show through.
    progress.SetCurrentLevelNumber(3);
    progress.CurrentLevelIndex().SetValue(2);
    EXPECT_FALSE(Module().GetSublevelId().has_value());
}

// Tests of the debug options go through the panel by group and name, as well as through the
// buttons object itself.
class DebugButtonsTest : public GameFlowFixture {
protected:
    // The switch has to be on before Start. The ASSERT ends only this helper, not the test that
    // calls it.
    void StartWithDebug() {
        m_config->m_srdebuggerEnabled = true;
        Start();
        Step();
        ASSERT_NE(Module().DebugButtons(), nullptr);
    }
    QuelmoDebugButtons& Buttons() { return *Module().DebugButtons(); }
    platform::debug::DebugOptions& Panel() { return platform::debug::DebugOptions::Instance(); }

    // Keeps the order in which items were equipped, which the tests compare, and skips equipped
    // items that are not pencils.
    std::vector<std::string> EquippedPencils() {
        std::vector<std::string> ids;
        for (const auto& item : User().Data().EquippedItems)
            if (dynamic_cast<const PencilItem*>(item.get())) ids.push_back(*item->Id());
        return ids;
    }
};

TEST_F(DebugButtonsTest, TheOptionsReachThePanelOnlyWithTheDebugSwitchOn) {
    Start();
    Step();
    ASSERT_NE(Module().DebugButtons(), nullptr);  // made, whatever the switch
    EXPECT_EQ(Panel().Find("Game", "AddMoney"), nullptr);
    std::vector<std::string> reported;
    auto subscription = Buttons().PropertyChanged.Connect([&](const std::string& name) { reported.push_back(name); });
    // The same change that is reported as "Sublevel" when the switch is on.
    User().Data().CurrentLevelIndex().SetValue(1);
    Step(2);
    EXPECT_TRUE(reported.empty());  // nothing shows it
}

TEST_F(DebugButtonsTest, TheGameOptionsNameTheSubLevelAndAddCoins) {
    StartWithDebug();
    for (const char* name : {"Sublevel", "AddMoney", "AddEpicSkins", "SetPicture"})
        EXPECT_NE(Panel().Find("Game", name), nullptr) << name;
    EXPECT_EQ(Panel().GetValue("Game", "Sublevel"), platform::debug::OptionValue(std::string("s1")));
    // Starting from 5 shows that the option adds to the balance rather than setting it: 5 + 10000
    // = 10005.
    User().GetOrCreateItem<core::CoinsCurrency>()->SetValue(5.0);
    ASSERT_TRUE(Panel().Invoke("Game", "AddMoney"));
    EXPECT_DOUBLE_EQ(User().CoinsCount(), 10005.0);
}

TEST_F(DebugButtonsTest, TheSublevelIsReportedWhenItChanges) {
    StartWithDebug();
    std::vector<std::string> reported;
    auto subscription = Buttons().PropertyChanged.Connect([&](const std::string& name) { reported.push_back(name); });
    Step(3);  // the first frame reports the first sub-level seen
    // Drops that first report, so the next three frames show that an unchanged sub-level is not
    // reported again.
    reported.clear();
    Step(3);
    EXPECT_TRUE(reported.empty());
    // Index 1 is L2, whose only sub-level is s3. Three frames with a single report show that it
    // comes on the change, not on each frame.
    User().Data().CurrentLevelIndex().SetValue(1);
    Step(3);
    EXPECT_EQ(reported, (std::vector<std::string>{"Sublevel"}));
    EXPECT_EQ(Buttons().Sublevel(), "s3");
}

TEST_F(DebugButtonsTest, EpicSkinsTwiceLeaveTheSameSevenEquippedOnePerColour) {
    StartWithDebug();
    User().AddItem(std::make_shared<PencilItem>("crayon_blue", 1.0, ColorType::Blue), true, false);
    User().AddItem(std::make_shared<PencilItem>("crayon_white", 1.0, ColorType::White), true, false);
    // White has no epic pencil, so crayon_white stays on and comes first; crayon_blue gives way to
    // crayon_blue_epic. With the seven epics that makes eight, and a second press must keep both
    // the set and the order.
    const std::vector<std::string> expected{"crayon_white",      "crayon_blue_epic",   "crayon_green_epic",
                                            "crayon_orange_epic", "crayon_pink_epic",   "crayon_violet_epic",
                                            "crayon_yellow_epic", "crayon_red_epic"};
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(Panel().Invoke("Game", "AddEpicSkins"));
        EXPECT_EQ(EquippedPencils(), expected);
    }
    // Each press adds one to the owned amount, so two presses give 2 while the pencil is worn
    // once.
    EXPECT_DOUBLE_EQ(User().GetItem("crayon_red_epic")->Value(), 2.0);
    EXPECT_NE(User().GetItem("crayon_blue"), nullptr);  // still owned, no longer worn
}

TEST_F(DebugButtonsTest, SetPictureOutsideALevelDoesNothing) {
    StartWithDebug();
    GameData().Data().LastUnlockPictureId = 5;
    // The panel accepts the value even though nothing is changed: the saved id keeps its 5 and the
    // option still reads 0.
    EXPECT_TRUE(Panel().SetValue("Game", "SetPicture", 2));
    EXPECT_EQ(GameData().Data().LastUnlockPictureId, 5);
    EXPECT_EQ(Panel().GetValue("Game", "SetPicture"), platform::debug::OptionValue(0));
}

// Inside a level, the picture before the one set waits for its reveal; a value that
// names no picture before it (below 1, or past the pictures) leaves none waiting.
TEST_F(DebugButtonsTest, SetPictureInsideALevelMarksThePictureBeforeItForTheReveal) {
    // Three pictures make 1 to 3 the values that count; sized before Start, like the rest of the
    // configuration.
    m_coloring->Items().resize(3);
    StartWithDebug();
    auto& levelObject = m_engine.CreateGameObject("Level");
    auto& level = levelObject.AddComponent<QuelmoLevelInfo>();
    // A level reference under this key in the last session's result data is what puts the option
    // inside a level; the test above leaves it out.
    Session().LastSessionData()->GetOrCreateWidgetArgs<ResultPanelData>()->OtherArgs[ResultPanelData::LevelInfoKey] =
        gamecore::LevelHandoverRef(level);
    // A value in range stores the one before it, so 3 gives 2, and 4 is already past the pictures.
    // INT_MIN is there because subtracting 1 from it would overflow, so the range has to be
    // checked first.
    const std::map<int, int> cases{{1, 0}, {3, 2}, {4, -1}, {0, -1}, {-5, -1}, {INT_MIN, -1}};
    for (const auto& [value, waiting] : cases) {
        SCOPED_TRACE(value);
        // Reset for each case: the map runs in key order, so INT_MIN, -5 and 0 all expect -1 in a
        // row, and a value left from the previous case would otherwise pass.
        GameData().Data().LastUnlockPictureId = 7;
        ASSERT_TRUE(Panel().SetValue("Game", "SetPicture", value));
        EXPECT_EQ(GameData().Data().LastUnlockPictureId, waiting);
    }
}

}  // namespace
}  // namespace game::states::test
