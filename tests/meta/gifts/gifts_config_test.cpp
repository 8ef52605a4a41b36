// The gift table: when a gift shows after a level and which row the showing uses.
#include "meta/gifts/gifts_config.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/config_assets.h"
#include "core/modules/rewards/coins_reward_config.h"
#include "core/remote/remote_config.h"
#include "platform/di/container.h"
#include "platform/engine/random.h"

namespace meta {
namespace {

// The id is the same for each amount, since these tests tell gifts apart by position or not at
// all.
std::shared_ptr<core::RewardConfig> CoinsGift(double value) {
    auto coins = std::make_shared<core::CoinsRewardConfig>();
    coins->SetId("coins");
    coins->SetValue(value);
    return coins;
}

// The gifts are worth 10, 20 and so on. Passing 0 leaves the list empty, which by itself stops a
// gift from showing.
GiftsConfig Config(std::vector<PostLevelGifts> rows, int period, int gifts = 1) {
    GiftsConfig config;
    config.postLevelsGifts = std::move(rows);
    config.giftShowAfterRandomLevel = period;
    for (int i = 0; i < gifts; ++i) config.m_gifts.push_back(CoinsGift(10.0 * (i + 1)));
    return config;
}

// The values are the level, the largest number of gifts and whether the row is free.
const PostLevelGifts kFreeThree{3, 2, true};
const PostLevelGifts kPaidTen{10, 1, false};

// CanShow and ChooseRow are both checked against the one expected row, so a level that shows a
// gift without a row to use, or the reverse, fails.
TEST(GiftsConfigTest, TheShowRuleAndTheRowAgreeForEveryLevel) {
    struct Case {
        std::vector<PostLevelGifts> Rows;
        int Period;
        int Level;
        std::optional<PostLevelGifts> Row;  // none: no gift shows
    };
    // A listed level uses its own row. Later levels repeat at whole periods after the trigger
    // level, which is 10 here, the highest in the table: with period 7, 17 and 24 show but 16 does
    // not. A repeat needs a paid row to draw, and a period of zero or less turns repeats off.
    const std::vector<Case> cases = {
        {{kFreeThree, kPaidTen}, 7, 3, kFreeThree},   // a listed level
        {{kFreeThree, kPaidTen}, 7, 4, std::nullopt},  // between the rows
        {{kFreeThree, kPaidTen}, 7, 10, kPaidTen},    // the trigger level itself
        {{kFreeThree, kPaidTen}, 7, 16, std::nullopt},
        {{kFreeThree, kPaidTen}, 7, 17, kPaidTen},    // a repeating level: the paid row
        {{kFreeThree, kPaidTen}, 7, 24, kPaidTen},
        {{kFreeThree, kPaidTen}, 0, 3, kFreeThree},   // no period: only the listed levels
        {{kFreeThree, kPaidTen}, 0, 17, std::nullopt},
        {{kFreeThree, kPaidTen}, -7, 17, std::nullopt},
        {{kFreeThree, kPaidTen}, 1, 2, std::nullopt},  // before the trigger level
        {{kFreeThree, kPaidTen}, 1, 11, kPaidTen},
        {{}, 7, 7, std::nullopt},                        // an empty table has no trigger level
        {{}, 1, 1, std::nullopt},
        {{kFreeThree}, 7, 10, std::nullopt},             // repeating, but no paid row to draw
        {{PostLevelGifts{5, 1, false}, PostLevelGifts{5, 3, true}}, 0, 5, PostLevelGifts{5, 1, false}},  // the first row
    };
    // A fixed seed makes the draws the same on each run.
    platform::Random random(3);
    for (const Case& c : cases) {
        const GiftsConfig config = Config(c.Rows, c.Period);
        SCOPED_TRACE(testing::Message() << "level " << c.Level << " period " << c.Period << " rows " << c.Rows.size());
        EXPECT_EQ(config.CanShow(c.Level), c.Row.has_value());
        EXPECT_EQ(config.ChooseRow(c.Level, random), c.Row);
    }
}

TEST(GiftsConfigTest, AnEmptyGiftListShowsNothingEvenOnAListedLevel) {
    GiftsConfig config = Config({kFreeThree}, 7, 0);
    EXPECT_FALSE(config.CanShow(3));
    // A null entry makes the list longer but is no gift, so the level still shows nothing until a
    // real one is added.
    config.m_gifts.push_back(nullptr);
    EXPECT_FALSE(config.CanShow(3));
    config.m_gifts.push_back(CoinsGift(5.0));
    EXPECT_TRUE(config.CanShow(3));
}

TEST(GiftsConfigTest, ARepeatingLevelDrawsEveryPaidRowAndNeverAFreeOne) {
    const PostLevelGifts paidOne{5, 1, false};
    const PostLevelGifts paidTwo{8, 2, false};
    // The highest listed level is 8 and the period 4, so level 12 is the first repeat.
    const GiftsConfig config = Config({kFreeThree, paidOne, paidTwo}, 4);
    platform::Random random(11);
    int ones = 0;
    int twos = 0;
    for (int i = 0; i < 200; ++i) {
        const auto row = config.ChooseRow(12, random);
        ASSERT_TRUE(row.has_value());
        // Has to come before the tally, which counts whatever is not paidOne as paidTwo.
        ASSERT_FALSE(row->is_free);
        (*row == paidOne ? ones : twos)++;
    }
    // An even draw gives each row about 100 of the 200, so 50 leaves a wide margin and still
    // catches a row that is hardly drawn.
    EXPECT_GT(ones, 50);
    EXPECT_GT(twos, 50);
}

TEST(GiftsConfigTest, ReadsItsDocumentAndTakesTheRemoteTableAndPeriodUnderTheirOwnKeys) {
    // The gift list mixes two reward classes, so each entry names its own in $type.
    const auto document = nlohmann::json::parse(R"({"$type": "GiftsConfig",
        "postLevelsGifts": [{"level_number": 3, "max_gifts_count": 1, "is_free": true}],
        "giftShowAfterRandomLevel": 5,
        "m_gifts": [{"$type": "Modules.Rewards.CoinsRewardConfig", "m_name": "coins_150", "m_value": 150},
                    {"$type": "Quelmo.Configs.PencilRewardConfig", "m_name": "crayon_blue", "ColorType": 3}]})");
    platform::di::Container container;
    // Binding comes before Build, and the config is resolved from the finished container.
    ASSERT_TRUE(core::ConfigAssetTypes::Bind(document, container));
    container.Build();
    GiftsConfig* config = container.TryResolve<GiftsConfig>();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->m_gifts.size(), 2u);
    // The cast succeeds only if $type, and not the list's base type, decided which object was
    // made.
    ASSERT_NE(dynamic_cast<core::CoinsRewardConfig*>(config->m_gifts[0].get()), nullptr);
    EXPECT_EQ(config->m_gifts[1]->Id(), "crayon_blue");
    EXPECT_EQ(config->giftShowAfterRandomLevel, 5);

    // The remote key differs from the field's name in the document; the result of 1 tells that the
    // key found its field.
    EXPECT_EQ(core::RemoteConfigExtensions::SetJson(*config, "config_postlevel_gifts",
                                                    R"([{"level_number": 4, "max_gifts_count": 2, "is_free": false}])"),
              1);
    EXPECT_EQ(core::RemoteConfigExtensions::SetJson(*config, "gift_show_in_random_levels", "0"), 1);
    // The remote table replaces the old rows and is not added to them, which is why level 3 no
    // longer shows below.
    EXPECT_EQ(config->postLevelsGifts, (std::vector<PostLevelGifts>{{4, 2, false}}));
    // A remote 0 is a real value that turns repeats off, not a sign to keep the 5 from the
    // document.
    EXPECT_EQ(config->giftShowAfterRandomLevel, 0);
    EXPECT_FALSE(config->CanShow(3));
    EXPECT_TRUE(config->CanShow(4));
}

}  // namespace
}  // namespace meta
