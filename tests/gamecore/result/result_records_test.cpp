/*
 * Checks the data behind the result screen: the table of profit multipliers, the entries of the
 * screen queue and the saved try index. The table turns a level index and a try index into an
 * offer, where 1 means no offer, and its rows can come from content JSON or be replaced by remote
 * values. The queue entries are read through the same JSON binding as the table and compared by
 * type and text form. The try index is a saved model, tested with in-memory preferences so that
 * the stored text itself can be read and planted.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/config/config_assets.h"
#include "core/remote/remote_config.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/result/level_multipliers_config.h"
#include "gamecore/result/result_screen_data.h"
#include "platform/di/container.h"
#include "platform/engine/random.h"
#include "tests/support/memory_preferences.h"

namespace gamecore {
namespace {

// --- LevelMultipliersConfig -------------------------------------------------------

// Read as the game-core module's config reads its assets.
std::unique_ptr<LevelMultipliersConfig> ReadTable(const char* document) {
    // The container dies when this function returns, so the resolved table is copied into an
    // object that the caller owns.
    platform::di::Container c;
    EXPECT_TRUE(core::ConfigAssetTypes::Bind(nlohmann::json::parse(document), c, "test"));
    return std::make_unique<LevelMultipliersConfig>(c.Resolve<LevelMultipliersConfig>());
}

TEST(LevelMultipliersConfigTest, ARowGivesItsOffersInTurnAndPastTheTableTheOnlyRowIsDrawn) {
    auto table = ReadTable(R"({"$type": "LevelMultipliersConfig",
        "m_levelMultipliersItems": [{"level": 0, "multipliers": [3, 2]}], "m_showMultiplierEachLevel": 1})");
    platform::Random random(7);
    struct Case { int level, tryIndex, expected; };
    // Row 0 offers 3 and then 2. Try 5 is past the end of the row and stays at the last offer, 2.
    // Levels 1 and 4 have no row, but with a step of 1 they still get an offer. There is one row
    // to draw from, so the seed has no influence and exact values can be expected.
    for (const Case& c : {Case{0, 0, 3}, Case{0, 1, 2}, Case{0, 5, 2}, Case{1, 0, 3}, Case{4, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " try " << c.tryIndex);
        EXPECT_EQ(table->GetLevelMultiplier(c.level, c.tryIndex, random), c.expected);
    }
}

TEST(LevelMultipliersConfigTest, PastTheTableEveryEachThLevelNumberCountedFromTheLargestRowGetsAnOffer) {
    LevelMultipliersConfig table;
    // Five rows, levels 0 to 4, with one offer each: 2, 3, 4, 5 and 6.
    for (int level = 0; level <= 4; ++level) table.m_levelMultipliersItems.push_back({level, {level + 2}});
    table.m_showMultiplierEachLevel = 2;
    platform::Random random(11);
    // The arguments are indexes and the rule counts level numbers, one higher. Index 5 is number
    // 6, which is 2 past the largest row, 4, and 2 divides by the step of 2. Index 6 is number 7,
    // 3 past it, and gets no offer.
    for (int index : {5, 7, 9}) {  // level numbers 6, 8, 10
        const int offered = table.GetLevelMultiplier(index, 0, random);
        // Which row is drawn depends on the random source, so the test holds the result to the
        // range of offers in the table, 2 to 6.
        EXPECT_GE(offered, 2) << index;
        EXPECT_LE(offered, 6) << index;
    }
    for (int index : {6, 8}) EXPECT_EQ(table.GetLevelMultiplier(index, 0, random), 1) << index;  // 7, 9
    // A level with its own row takes that row's offer, 3 + 2 = 5, whatever the step says.
    EXPECT_EQ(table.GetLevelMultiplier(3, 0, random), 5);  // its own row

    // A step of zero or less switches off the offers past the table. Zero must be caught in
    // particular, as it cannot serve as a divisor.
    for (int each : {0, -1}) {
        table.m_showMultiplierEachLevel = each;
        for (int index = 5; index < 12; ++index) EXPECT_EQ(table.GetLevelMultiplier(index, 0, random), 1) << index;
    }
}

TEST(LevelMultipliersConfigTest, NoOfferWithoutRowsInsideTheTableOrWithAnEmptyRow) {
    LevelMultipliersConfig table;
    platform::Random random(3);
    EXPECT_EQ(table.GetLevelMultiplier(0, 0, random), 1);  // empty table
    // Row 0 exists but is empty, and levels 1 and 2 lie in the gap before row 3. These cases give
    // 1, and no row is drawn for them, because they are not past the largest row.
    table.m_levelMultipliersItems = {{0, {}}, {3, {4}}};
    EXPECT_EQ(table.GetLevelMultiplier(0, 0, random), 1);   // a row without offers
    EXPECT_EQ(table.GetLevelMultiplier(1, 0, random), 1);   // inside the table's range, no row
    EXPECT_EQ(table.GetLevelMultiplier(2, 0, random), 1);
    EXPECT_EQ(table.GetLevelMultiplier(3, -2, random), 4);  // a negative count reads as the first offer
}

TEST(LevelMultipliersConfigTest, RemoteValuesReplaceTheTableAndTheStep) {
    LevelMultipliersConfig table;
    // SetJson returns 1 when the value was taken and 0 when it was refused. The single row sent
    // here replaces the table and is not added to it.
    EXPECT_EQ(core::RemoteConfigExtensions::SetJson(table, LevelMultipliersConfig::ItemsRemoteKey,
                                                    R"([{"level": 2, "multipliers": [5, 4]}])"),
              1);
    // A plain number is a valid JSON document as well, so the step goes the same way as the list.
    EXPECT_EQ(core::RemoteConfigExtensions::SetJson(table, LevelMultipliersConfig::EachLevelRemoteKey, "3"), 1);
    ASSERT_EQ(table.m_levelMultipliersItems.size(), 1u);
    EXPECT_EQ(table.m_levelMultipliersItems[0].m_multipliers, (std::vector<int>{5, 4}));
    EXPECT_EQ(table.m_showMultiplierEachLevel, 3);
    // Not a list of rows: the table stays.
    EXPECT_EQ(core::RemoteConfigExtensions::SetJson(table, LevelMultipliersConfig::ItemsRemoteKey, R"({"level": 1})"), 0);
    EXPECT_EQ(table.m_levelMultipliersItems.size(), 1u);
}

// --- GameCoreConfig::ResultScreenItem ---------------------------------------------

TEST(ResultScreenItemTest, TheQueueReadsFromTheConfigAndEachEntryHasItsTextForm) {
    platform::di::Container c;
    // Covers the three known types, an explicit 0 and an unknown 9. The last two both read as
    // Undefined, so a number that names no type does not spoil the rest of the list.
    ASSERT_TRUE(core::ConfigAssetTypes::Bind(nlohmann::json::parse(R"({"$type": "GameCoreConfig",
        "m_resultScreenItems": [
            {"m_resultType": 1},
            {"m_resultType": 2, "m_moduleName": "GiftsModule", "m_onDefeat": false},
            {"m_resultType": 3, "m_panelReference": "3448d6e2511b841458b44b37a2e719bd", "m_onWin": false},
            {"m_resultType": 0, "m_moduleName": "Ignored"},
            {"m_resultType": 9}]})"),
                                             c, "test"));
    const auto& items = c.Resolve<GameCoreConfig>().ResultScreenItems();
    // An assert, because the loop indexes both lists by position and must not run with lengths
    // that differ.
    ASSERT_EQ(items.size(), 5u);
    using Type = GameCoreConfig::ResultScreenItem::ResultScreenType;
    // The text form names the field that matters for the type: the module name for a module, the
    // reference for a panel. The name "Ignored" on the entry of type 0 is left out, and so are the
    // win and defeat flags.
    const std::vector<std::pair<Type, std::string>> expected{
        {Type::Result, "[ResultScreenItem m_resultType=Result]"},
        {Type::Module, "[ResultScreenItem m_resultType=Module m_moduleName=GiftsModule]"},
        {Type::UiPanel, "[ResultScreenItem m_resultType=UiPanel m_panelReference=3448d6e2511b841458b44b37a2e719bd]"},
        {Type::Undefined, "[ResultScreenItem m_resultType=Undefined]"},
        {Type::Undefined, "[ResultScreenItem m_resultType=Undefined]"},  // a number naming no type
    };
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].Type(), expected[i].first) << i;
        EXPECT_EQ(items[i].ToString(), expected[i].second) << i;
    }
    // m_onWin was not given for this entry and reads true, while the given m_onDefeat reads false.
    EXPECT_TRUE(items[1].m_onWin);
    EXPECT_FALSE(items[1].m_onDefeat);
    EXPECT_EQ(items[2].PanelReference().PanelId(), std::optional<std::string>("3448d6e2511b841458b44b37a2e719bd"));
}

// --- ResultScreenData -------------------------------------------------------------

class ResultScreenDataTest : public ::testing::Test {
protected:
    // Binds what the model needs to load and save itself through the container. The preferences
    // are bound as an unowned instance, so they stay the fixture's to destroy.
    ResultScreenDataTest() {
        m_c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        m_c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        m_c.BindFactory<core::LoadDataCommand::Factory>();
        m_c.BindFactory<core::SaveDataCommand::Factory>();
        core::DataModelBinding::BindData<ResultScreenData>(m_c);
    }
    // Reads the stored text directly and not through the model, so it proves what was written.
    // Comparing parsed JSON keeps spacing and key order out of the result.
    nlohmann::json Saved() { return nlohmann::json::parse(m_prefs.GetString(ResultScreenData::kFullName)); }

    // Declared before the container, and so destroyed after it: the container holds a binding to
    // this object.
    test::MemoryPreferences m_prefs;
    platform::di::Container m_c;
};

TEST_F(ResultScreenDataTest, EachChangeOfTheTryIndexIsSavedUnderTheModelsKey) {
    auto& model = m_c.Resolve<ResultScreenData>();
    // Loading with nothing stored yet already writes the default, as the check that follows shows.
    model.Load();
    EXPECT_EQ(Saved(), nlohmann::json::parse(R"({"ProfitMultiplierTryIndex": 0})"));
    // No save is called here; the setter itself writes the new value to the preferences.
    model.SetProfitMultiplierTryIndex(model.ProfitMultiplierTryIndex() + 1);
    model.SetProfitMultiplierTryIndex(model.ProfitMultiplierTryIndex() + 1);
    EXPECT_EQ(Saved(), nlohmann::json::parse(R"({"ProfitMultiplierTryIndex": 2})"));
    model.SetProfitMultiplierTryIndex(0);
    EXPECT_EQ(Saved(), nlohmann::json::parse(R"({"ProfitMultiplierTryIndex": 0})"));
}

TEST_F(ResultScreenDataTest, ADamagedNegativeCountReadsAsZeroAndASavedOneCarriesOver) {
    // Planted before Load, which is where a negative count is turned into 0.
    m_prefs.SetString(ResultScreenData::kFullName, R"({"ProfitMultiplierTryIndex": -4})");
    auto& model = m_c.Resolve<ResultScreenData>();
    model.Load();
    EXPECT_EQ(model.ProfitMultiplierTryIndex(), 0);

    // A second Load on the same model reads the preferences again, and a valid 3 comes through
    // unchanged.
    m_prefs.SetString(ResultScreenData::kFullName, R"({"ProfitMultiplierTryIndex": 3})");
    model.Load();
    EXPECT_EQ(model.ProfitMultiplierTryIndex(), 3);
    // The setter keeps to the same lower limit as loading, so the count cannot become negative by
    // this way either.
    model.SetProfitMultiplierTryIndex(-1);
    EXPECT_EQ(model.ProfitMultiplierTryIndex(), 0);
}

}  // namespace
}  // namespace gamecore
