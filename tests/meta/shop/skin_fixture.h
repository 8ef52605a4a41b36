#pragma once
// A container with what the gallery's slots and the shop use: a user over in-memory
// preferences, the shop's data model, a shop config and skins found through the rewards
// manager, the pictures' configs, and the skins' templates built from primitives.
//
// Skins (id: category, price, unlock level, cost), in the shop config's order:
//   frame_gold: Frame Coins 0 300 | frame_default: Frame Free 0 | frame_ads: Frame Ads 2
//   frame_combo: Frame AdsAndCoins 0 100 | frame_free: Frame Free 3 | frame_late: Frame Coins 2 50
//   decor_default, decor_vase: Decor | column_default, column_marble: Column; "missing" names no skin.

#include <memory>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/modules/rewards/rewards_resources.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "core/modules/user/user.h"
#include "game/coloring/coloring_config.h"
#include "game/configs/common_game_config.h"
#include "meta/shop/shop_config.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_item_config.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "tests/support/memory_preferences.h"

namespace shoptest {

// The skins, the shop config, the rewards manager and the pictures' configs; Bind puts
// them into a container.
struct SkinSet {
    SkinSet();
    void RegisterTemplates(platform::Engine& engine) const;
    void Bind(platform::di::Container& container) const;
    const meta::ShopItemConfig& Skin(const std::string& id) const;
    // A further skin, listed at the end of the shop config.
    const meta::ShopItemConfig& AddSkin(const std::string& id, meta::ShopItemType type, meta::ShopPriceType price, int level,
                                        int cost);

    std::shared_ptr<meta::ShopConfig> m_shopConfig = std::make_shared<meta::ShopConfig>();
    std::shared_ptr<core::RewardsResourcesManager> m_rewards = std::make_shared<core::RewardsResourcesManager>();
    std::shared_ptr<core::RewardsResources> m_resources = std::make_shared<core::RewardsResources>();
    std::shared_ptr<game::coloring::ColoringConfig> m_coloring = std::make_shared<game::coloring::ColoringConfig>();
    std::shared_ptr<game::CommonGameConfig> m_common = std::make_shared<game::CommonGameConfig>();
    std::vector<std::shared_ptr<meta::ShopItemConfig>> m_skins;
};

// The user's skins for one slot.
void Own(core::User& user, const meta::ShopItemConfig& skin, int extId, bool equipped);
int EquippedCount(core::User& user, const std::string& ownedId);

class SkinFixture : public ::testing::Test, protected SkinSet {
protected:
    static constexpr float kStep = 0.05f;

    SkinFixture();
    ~SkinFixture() override;

    // Builds the container; `extra` adds bindings first.
    void Build(const std::function<void(platform::di::Container&)>& extra = {});
    core::User& GetUser() { return m_container->Resolve<core::User>(); }
    meta::Shop::DataModel& ShopData() { return m_container->Resolve<meta::Shop::DataModel>(); }
    void Own(const std::string& id, int extId, bool equipped) { shoptest::Own(GetUser(), Skin(id), extId, equipped); }
    bool IsEquipped(const std::string& ownedId) { return EquippedCount(ownedId) > 0; }
    int EquippedCount(const std::string& ownedId) { return shoptest::EquippedCount(GetUser(), ownedId); }
    void Step(int frames = 1);

    platform::Engine m_engine;
    platform::assets::AssetStore m_store;
    test::MemoryPreferences m_prefs;
    std::shared_ptr<platform::di::Container> m_container;
};

}  // namespace shoptest
