// The shop's content, read as the game reads it: the shop config from the catalogue, the
// skins and their looks from the skins' resource, joined to a rewards manager.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/config/config_assets.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "meta/gallery/slots/decoration_model.h"
#include "meta/gallery/slots/picture_model.h"
#include "meta/shop/shop_config.h"
#include "meta/shop/shop_content_installer.h"
#include "meta/shop/shop_item_config.h"
#include "meta/shop/shop_types_register.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace shoptest {
namespace {

// Loads the real catalogue and resources, and lets the shop's own installer fill the rewards
// manager that the tests then read.
class ShopContentTest : public ::testing::Test {
protected:
    ShopContentTest() {
        // The shop's types are registered before any content is read, because the content is
        // turned into objects by those types.
        meta::RegisterShopTypes();
        EXPECT_TRUE(m_store.LoadCatalogue());
        m_c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_store);
        m_c.Bind<platform::resources::Resources>().FromUnownedInstance(m_resources);
        // The test keeps its own pointer to the manager, so it looks at the same object that the
        // installer joins the skins to.
        m_c.Bind<core::RewardsResourcesManager>().FromInstance(m_manager);
        // The installer is a component, so it needs a game object to live on before its bindings
        // can be installed.
        platform::GameObject& object = m_engine.CreateGameObject("Installer");
        object.AddComponent<meta::ShopContentInstaller>().InstallBindings(m_c);
    }
    // An error logged anywhere in the test fails it, including while the content is loaded in the
    // constructor.
    void TearDown() override { EXPECT_EQ(m_capture.Sink().Count(platform::LogLevel::Error), 0u); }

    // Declared first, so it is made before the other members and catches what they log while being
    // built.
    platform::ScopedLogCapture m_capture;
    platform::Engine m_engine;
    platform::assets::AssetStore m_store;
    platform::resources::Resources m_resources;
    std::shared_ptr<core::RewardsResourcesManager> m_manager = std::make_shared<core::RewardsResourcesManager>();
    // Declared last, so it is destroyed first, while the store and the resources it does not own
    // still exist.
    platform::di::Container m_c;
};

TEST_F(ShopContentTest, EveryListedSkinIsFoundWithItsTemplateAndIcons) {
    const meta::ShopConfig& shop = m_c.Resolve<meta::ShopConfig>();
    // A set keeps each price type once, so its size is the number of different ways to get a skin
    // in that category.
    std::map<meta::ShopItemType, std::set<meta::ShopPriceType>> prices;
    std::map<meta::ShopItemType, int> counts;
    for (const std::string& id : shop.Items()) {
        const auto* skin = m_manager->GetGiftConfig<meta::ShopItemConfig>(id);
        ASSERT_NE(skin, nullptr) << id;
        EXPECT_TRUE(m_engine.GetTemplates().Has(skin->Prefab)) << id;
        for (const std::string& sprite : {skin->Icon, skin->LockedIcon}) EXPECT_NE(m_store.Find(sprite), nullptr) << sprite;
        // The manager's own lookup must lead to the icon that the skin's config names.
        EXPECT_EQ(m_manager->GetItemIconSprite(id), std::optional<std::string>(skin->Icon));
        prices[skin->ItemType].insert(skin->PriceType);
        ++counts[skin->ItemType];
    }
    for (const auto type : {meta::ShopItemType::Frame, meta::ShopItemType::Decor, meta::ShopItemType::Column}) {
        // Indexing a map adds a missing category with 0, so a category without skins fails here
        // and does not crash.
        EXPECT_GE(counts[type], 4) << meta::ShopItemTypeName(type);
        // Four different price types must occur in each category; four skins with the same price
        // would give 1.
        EXPECT_EQ(prices[type].size(), 4u) << meta::ShopItemTypeName(type);
    }
    // The slots' default skins are listed, so the gallery finds them equipped.
    for (const char* id : {"frame_wood", "decor_vase", "column_stone"}) {
        // These ids have to be in the content under exactly these names, free and from level 0, so
        // that a new player can have them.
        const auto* skin = m_manager->GetGiftConfig<meta::ShopItemConfig>(id);
        ASSERT_NE(skin, nullptr) << id;
        EXPECT_EQ(skin->PriceType, meta::ShopPriceType::Free) << id;
        EXPECT_EQ(skin->UnlockLevel, 0) << id;
    }
}

TEST_F(ShopContentTest, AFrameFromContentHoldsAPictureModelWithATilingForEveryPicture) {
    platform::Handle<platform::GameObject> frame = m_engine.GetTemplates().Instantiate("Shop/frame_gold");
    // The handle is checked before it is used, since a template that is missing would leave
    // nothing to read the model from.
    ASSERT_TRUE(frame);
    auto* model = frame->GetComponent<meta::PictureModel>();
    ASSERT_NE(model, nullptr);
    // One tiling for each of the eight pictures.
    EXPECT_EQ(model->Desc().Settings.size(), 8u);
    platform::Handle<platform::GameObject> column = m_engine.GetTemplates().Instantiate("Shop/column_jade");
    ASSERT_TRUE(column);
    EXPECT_NE(column->GetComponent<meta::DecorationModel>(), nullptr);
}

}  // namespace
}  // namespace shoptest
