/*
 * Follows a pencil skin from its reward config to the user's saved record. A config with an id and
 * a colour builds an equippable item, a list of epic entries read from JSON is searched by colour,
 * and such an item then goes through the user's save and load. That last step wires storage over
 * in-memory preferences through a container, so the written JSON can be inspected before it is
 * read back.
 */
#include "game/configs/pencil_reward_config.h"

#include <gtest/gtest.h>

#include "core/modules/user/user.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "game/configs/epic_pencils_config.h"
#include "platform/di/container.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "tests/support/memory_preferences.h"

namespace game {
namespace {

TEST(PencilRewardConfigTest, GrantsAPencilOfItsIdAndColour) {
    PencilRewardConfig config;
    config.SetId("crayon_pink_epic");
    config.ColorType = ColorType::Pink;
    auto item = std::dynamic_pointer_cast<PencilItem>(config.GetRewardItem());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Id(), std::optional<std::string>("crayon_pink_epic"));
    EXPECT_EQ(item->Value(), 1.0);
    EXPECT_EQ(item->ReactiveValue().Value(), 1.0);
    EXPECT_EQ(item->ColorType(), ColorType::Pink);
    EXPECT_TRUE(item->IsEquipable());
    EXPECT_NE(config.GetRewardItem(), item);  // a new item per grant
    EXPECT_EQ(std::get<std::string>(config.GetAnalyticsParams().at("gift_id")), "crayon_pink_epic");
}

TEST(PencilRewardConfigTest, EpicItemsAreFoundByColour) {
    EpicPencilsConfig config;
    // Both entries are blue (3), and the colour lookup below returns the first: 300 coins, not 1.
    // EpicCoinsReward is absent from the text, so the 1000 expected next is the value the config
    // keeps when the key is missing.
    ASSERT_TRUE(platform::json::FromText(R"({"Items": [
        {"ColorType": 3, "Config": {"m_name": "crayon_blue_epic", "ColorType": 3}, "AlternativeCoinsReward": 300},
        {"ColorType": 3, "Config": {"m_name": "second_blue"}, "AlternativeCoinsReward": 1}]})",
                                         config)
                    .Ok());
    EXPECT_EQ(config.EpicCoinsReward, 1000);
    const auto* blue = config.GetEpicItem(ColorType::Blue);
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(blue->Config, nullptr);
    EXPECT_EQ(blue->Config->Id(), "crayon_blue_epic");
    EXPECT_EQ(blue->AlternativeCoinsReward, 300);
    EXPECT_EQ(config.GetEpicItem(ColorType::Red), nullptr);
}

// A pencil skin in the user's record is saved with its class and colour and read back
// as a pencil.
TEST(PencilRewardConfigTest, PencilItemsSaveAndLoadWithTheUser) {
    // Declared before the container so that it is destroyed after it: the container is bound to
    // this object without owning it.
    test::MemoryPreferences prefs;
    platform::di::Container c;
    c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(prefs);
    c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
    c.BindFactory<core::LoadDataCommand::Factory>();
    c.BindFactory<core::SaveDataCommand::Factory>();
    core::DataModelBinding::BindData<core::User>(c);
    core::User& user = c.Resolve<core::User>();
    user.Load();
    user.AddItem(std::make_shared<PencilItem>("crayon_red_epic", 1.0, ColorType::Red));
    user.Save();

    const auto document = nlohmann::json::parse(prefs.GetString("Modules.Core.Modules.Scripts.Model.User.User"));
    const nlohmann::json* saved = nullptr;
    for (const auto& item : document["Items"])
        if (item.value("Id", "") == "crayon_red_epic") saved = &item;
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ((*saved)["$type"], "Quelmo.Items.PencilItem, Quelmo");
    EXPECT_EQ((*saved)["ColorType"], 1);
    EXPECT_EQ((*saved)["IsEquipable"], true);
    // Nothing above equips the pencil explicitly; the entry is there after AddItem alone.
    EXPECT_EQ(document["EquippedItems"].size(), 1u);

    // Without the clear, GetItem could return the object added above, and the load would prove
    // nothing.
    user.Data().Items.clear();
    // Opened after the save, so only errors logged during this second load are counted.
    platform::ScopedLogCapture capture;
    user.Load();
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 0u);
    auto pencil = std::dynamic_pointer_cast<PencilItem>(user.GetItem("crayon_red_epic"));
    ASSERT_NE(pencil, nullptr);
    EXPECT_EQ(pencil->ColorType(), ColorType::Red);
    EXPECT_TRUE(user.IsEquippedItem(*pencil));
}

}  // namespace
}  // namespace game
