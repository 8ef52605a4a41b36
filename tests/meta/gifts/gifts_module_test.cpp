// The gifts module: the current gift, the grant, the saved position; the validator and
// the equip command.
#include "meta/gifts/gifts_module.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/modules/user/items.h"
#include "platform/log/log.h"
#include "tests/meta/gifts/gifts_fixture.h"

namespace meta::gifts_test {
namespace {

// Builds a GiftsModule through the shared fixture and checks what a grant does to the user's coins
// and items, the position and the analytics. A test fills m_config, and the preferences when it
// needs a saved position, before it calls Build with a level, since the module starts from both.
// CollectCurrentGift then grants the gift at the position and moves the position on by one. The
// last two tests use the built container for the validator and the equip command.
class GiftsModuleTest : public GiftsFixture {};

TEST_F(GiftsModuleTest, APositionPastTheListWrapsToTheFirstGiftAndIsSavedBeforeAndAfterTheGrant) {
    m_config.postLevelsGifts = {{3, 1, true}};
    m_config.m_gifts = {CoinsGift(10), CoinsGift(20), CoinsGift(30)};
    // Three gifts take positions 0 to 2, so 3 is one past the end. Build leaves it at 3; asking
    // for the current gift is what turns it into 0.
    m_prefs.SetString("Zantor.Modules.Gift.DataModel", R"({"GiftConfigIndex": 3})");
    GiftsModule& module = Build(3);
    ASSERT_EQ(GiftIndex(), 3);
    EXPECT_EQ(module.GetCurrentGiftConfig(), m_config.m_gifts[0].get());
    EXPECT_EQ(GiftIndex(), 0);
    module.CollectCurrentGift();
    EXPECT_EQ(GiftIndex(), 1);
    EXPECT_EQ(GetUser().CoinsCount(), 10.0);
    Step(kStep);  // the frame's save
    EXPECT_EQ(nlohmann::json::parse(m_prefs.GetString("Zantor.Modules.Gift.DataModel", "{}")),
              nlohmann::json::parse(R"({"GiftConfigIndex": 1})"));
}

TEST_F(GiftsModuleTest, ARowHandsOutItsCountAndEachGrantIsSentWithItsIndex) {
    m_config.postLevelsGifts = {{3, 2, true}};
    m_config.m_gifts = {CoinsGift(10), CoinsGift(20), CoinsGift(30)};
    GiftsModule& module = Build(3);
    EXPECT_TRUE(module.IsCurrentFreeItem());
    EXPECT_NE(module.CollectCurrentGift(), nullptr);
    EXPECT_NE(module.CollectCurrentGift(), nullptr);
    // The row's count of 2 is used up, so there is no current gift although the list still holds
    // the 30-coin one.
    EXPECT_EQ(module.GetCurrentGiftConfig(), nullptr);
    platform::ScopedLogCapture log;
    EXPECT_EQ(module.CollectCurrentGift(), nullptr);
    EXPECT_TRUE(log.Sink().Contains("giftConfig not found for collect"));
    EXPECT_EQ(GetUser().CoinsCount(), 30.0);
    EXPECT_EQ(GiftIndex(), 2);
    ASSERT_EQ(m_analytics.Count("gift_collect"), 2u);
    // The sent index counts from one: the second gift sits at position 1 and goes out as 2.
    EXPECT_EQ(m_analytics.Events[1].Event.ToString(), R"(gift_collect ("index": "2", "id": "Coins", "value": "20"))");
}

TEST_F(GiftsModuleTest, AShowingWithoutARowHasNoGiftAndChangesNothing) {
    m_config.postLevelsGifts = {{3, 1, true}};
    m_config.m_gifts = {CoinsGift(10)};
    // The table has a row for level 3 alone, so level 4 must give null and false and not fall back
    // to the gift at position 0.
    GiftsModule& module = Build(4);
    EXPECT_FALSE(module.CurrentRow().has_value());
    EXPECT_FALSE(module.IsCurrentFreeItem());
    EXPECT_EQ(module.GetCurrentGiftConfig(), nullptr);
    platform::ScopedLogCapture log;
    EXPECT_EQ(module.CollectCurrentGift(), nullptr);
    EXPECT_EQ(GetUser().CoinsCount(), 0.0);
    EXPECT_EQ(GiftIndex(), 0);
    EXPECT_EQ(m_analytics.Count("gift_collect"), 0u);
}

TEST_F(GiftsModuleTest, AnEquipableGiftIsEquippedOnce) {
    m_config.postLevelsGifts = {{3, 1, true}};
    m_config.m_gifts = {PencilGift("crayon_red", game::ColorType::Red)};
    GiftsModule& module = Build(3);
    module.CollectCurrentGift();
    // Comparing the whole list, not just looking for the id, also catches a gift equipped twice.
    EXPECT_EQ(EquippedIds(), (std::vector<std::string>{"crayon_red"}));
    EXPECT_TRUE(Owns("crayon_red"));
}

TEST_F(GiftsModuleTest, TheValidatorReadsTheCompletedLevelAgainstTheTable) {
    m_config.postLevelsGifts = {{3, 1, true}, {5, 1, false}};
    m_config.m_gifts = {CoinsGift(10)};
    Build(3);
    Gift::Validator validator;
    EXPECT_FALSE(validator.CanShow(nullptr));  // not set up yet
    validator.Inject(*m_container);
    // Levels past the last row are not all refused: with rows for 3 and 5, level 12 shows and 13
    // does not.
    for (const auto& [level, shows] : std::vector<std::pair<int, bool>>{{3, true}, {4, false}, {5, true}, {12, true}, {13, false}}) {
        GetUser().Data().SetCurrentLevelNumber(level);
        EXPECT_EQ(validator.CanShow(nullptr), shows) << level;
    }
    // The row for level 3 is still there, so the empty gift list alone makes the validator refuse,
    // and it sees the change without a second Inject.
    m_config.m_gifts.clear();
    GetUser().Data().SetCurrentLevelNumber(3);
    EXPECT_FALSE(validator.CanShow(nullptr));
}

TEST_F(GiftsModuleTest, TheEquipCommandSwapsTheEquippedItemsAndTellsTheBus) {
    m_config.m_gifts = {CoinsGift(10)};
    Build(1);
    core::User& user = GetUser();
    user.AddItem(std::make_shared<game::PencilItem>("crayon_red", 1.0, game::ColorType::Red), true, false);
    user.AddItem(std::make_shared<game::PencilItem>("crayon_blue", 1.0, game::ColorType::Blue), false, false);
    std::vector<std::string> fired;
    auto watch = Bus().Connect<EquipItemSignal>(
        [&fired](const EquipItemSignal& s) { fired.push_back(s.OldItemId + ">" + s.NewItemId); });
    auto command = m_container->Resolve<EquipItemCommand::Factory>().Create("crayon_red", "crayon_blue");
    command->Execute();
    EXPECT_TRUE(command->IsCompleted());
    EXPECT_EQ(EquippedIds(), (std::vector<std::string>{"crayon_blue"}));
    EXPECT_EQ(fired, (std::vector<std::string>{"crayon_red>crayon_blue"}));
    // Red is no longer equipped by now, so a repeated swap must leave blue equipped exactly once.
    m_container->Resolve<EquipItemCommand::Factory>().Create("crayon_red", "crayon_blue")->Execute();
    EXPECT_EQ(EquippedIds(), (std::vector<std::string>{"crayon_blue"}));
}

}  // namespace
}  // namespace meta::gifts_test
