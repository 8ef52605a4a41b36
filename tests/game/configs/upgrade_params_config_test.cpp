/*
 * Checks how upgrade tables are generated from start values and then looked up by type and level.
 * RecalculateAll turns each list of start values into rows of price and value, which Get reads, so
 * a test fills m_startValues, recalculates and only then looks up. Rounding is checked on single
 * rows through Calculate.
 */
#include "game/configs/upgrade_params_config.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Config = UpgradeParamsConfig;

Config::StartValues Start(UpgradeParamType type, Config::DefaultParams price, Config::DefaultParams value, int count) {
    Config::StartValues start;
    start.Type = type;
    start.Price = price;
    start.Value = value;
    start.Count = count;
    return start;
}

TEST(UpgradeParamsConfigTest, GeneratedTableFollowsPowerAndFactor) {
    Config config;
    config.m_startValues.push_back(Start(UpgradeParamType::StartCount, {100, 2, 50}, {0, 1, 0.5f}, 3));
    config.RecalculateAll();
    ASSERT_EQ(config.m_parameters.size(), 1u);
    // Each number is first + third * (level + 1) ^ second. For the price {100, 2, 50}: 100 + 50 *
    // 1 = 150, 100 + 50 * 4 = 300, 100 + 50 * 9 = 550. The value {0, 1, 0.5} grows linearly: 0.5,
    // 1.0, 1.5.
    const std::pair<int, float> expected[] = {{150, 0.5f}, {300, 1.0f}, {550, 1.5f}};
    for (int level = 0; level < 3; ++level) EXPECT_EQ(config.Get(UpgradeParamType::StartCount, level), expected[level]);
}

TEST(UpgradeParamsConfigTest, HalvesRoundToTheEvenNeighbour) {
    struct Case {
        float Start;
        float Value;   // two decimals after the x 100 step
        int Price;     // then to a whole price
    };
    // 2.345 -> 234.5 -> 234; 2.355 -> 235.5 -> 236; 2.5 -> 2; 3.5 -> 4; 0.125 -> 12.5 -> 12.
    const Case cases[] = {{2.345f, 2.34f, 2}, {2.355f, 2.36f, 2}, {2.5f, 2.5f, 2}, {3.5f, 3.5f, 4}, {0.125f, 0.12f, 0},
                          {-1.5f, -1.5f, -2}};
    for (const Case& c : cases) {
        // The zero factor removes the growth term, so the row is the start number after rounding
        // alone. The negative case also goes to the even neighbour: -1.5 becomes a price of -2,
        // not -1.
        const auto row = Config::Calculate(0, Start(UpgradeParamType::GrindingTime, {c.Start, 1, 0}, {c.Start, 1, 0}, 1));
        EXPECT_FLOAT_EQ(row.Value, c.Value) << c.Start;
        EXPECT_EQ(row.Price, c.Price) << c.Start;
    }
}

TEST(UpgradeParamsConfigTest, LookupsPastTheTableOrWithoutARowGiveMinusOne) {
    Config config;
    // Level 1 gives 10 + 10 * 2 = 30 and 0 + 1 * 2 = 2. The second list of this type has five
    // rows, yet level 2 still gives -1: the lookup does not fall through to it.
    config.m_startValues.push_back(Start(UpgradeParamType::GrindingTime, {10, 1, 10}, {0, 1, 1}, 2));
    config.m_startValues.push_back(Start(UpgradeParamType::GrindingTime, {99, 1, 99}, {9, 1, 9}, 5));  // shadowed
    config.RecalculateAll();
    EXPECT_EQ(config.Get(UpgradeParamType::GrindingTime, 1), std::make_pair(30, 2.0f));  // the first list wins
    EXPECT_EQ(config.Get(UpgradeParamType::GrindingTime, 2), std::make_pair(-1, -1.0f));  // level == length
    EXPECT_EQ(config.Get(UpgradeParamType::GrindingTime, -1), std::make_pair(-1, -1.0f));
    EXPECT_EQ(config.Get(UpgradeParamType::ColoringChance, 0), std::make_pair(-1, -1.0f));
}

TEST(UpgradeParamsConfigTest, RecalculateReplacesTheStoredTables) {
    Config config;
    // A stored table with no start values behind it; recalculating drops it, so its lookup gives
    // -1 afterwards.
    config.m_parameters.push_back({UpgradeParamType::ColoringChance, {{1, 1.0f}}});
    config.m_startValues.push_back(Start(UpgradeParamType::StartCount, {0, 1, 10}, {-1, 1, 1}, 4));
    config.RecalculateAll();
    ASSERT_EQ(config.m_parameters.size(), 1u);
    EXPECT_EQ(config.m_parameters[0].List.size(), 4u);
    EXPECT_EQ(config.Get(UpgradeParamType::ColoringChance, 0).first, -1);
    // Level 0 already includes one step: 0 + 10 * 1 = 10 and -1 + 1 * 1 = 0.
    EXPECT_EQ(config.Get(UpgradeParamType::StartCount, 0), std::make_pair(10, 0.0f));
}

}  // namespace
}  // namespace game
