#pragma once
// A skin of the shop: a reward found by id through RewardsResourcesManager::GetGiftConfig
// (its id is the asset's name). Embedded in a rewards resources row:
//   {"$type": "Assets.Modules.Shop.ShopItemConfig", "m_name": "frame_wood",
//    "PriceType": 2, "ItemType": 0, "UnlockLevel": 3, "Cost": 300,
//    "Prefab": "Shop/frame_wood", "Icon": "Shop/frame_wood_icon",
//    "LockedIcon": "Shop/frame_wood_locked", "OverrideShopIcon": null}
// Prefab is the key of the frame's or decoration's template; the icons are sprite keys.

#include <memory>
#include <optional>
#include <string>

#include "core/modules/rewards/reward_config.h"
#include "meta/shop/shop_item.h"
#include "meta/shop/shop_types.h"

namespace meta {

class ShopItemConfig : public core::RewardConfig {
public:
    // A ShopItem with the config's id and amount 1.
    std::shared_ptr<core::IItem> GetRewardItem() const override;
    // The same, owned for one slot: id + "_" + extId.
    std::shared_ptr<Shop::ShopItem> GetRewardItem(int extId) const;
    // id + "_" + extId: the id of the skin owned for one slot.
    std::string OwnedId(int extId) const;
    // OverrideShopIcon when set, else Icon.
    const std::string& ShopIcon() const;

    ShopPriceType PriceType = ShopPriceType::Coins;
    ShopItemType ItemType = ShopItemType::Frame;
    int UnlockLevel = 0;
    int Cost = 0;
    std::string Prefab;
    std::string LockedIcon;
    std::string Icon;
    std::optional<std::string> OverrideShopIcon;

    template <class V>
    void Visit(V& v) {
        RewardConfig::Visit(v);
        v("PriceType", PriceType);
        v("ItemType", ItemType);
        v("UnlockLevel", UnlockLevel);
        v("Cost", Cost);
        v("Prefab", Prefab);
        v("LockedIcon", LockedIcon);
        v("Icon", Icon);
        v("OverrideShopIcon", OverrideShopIcon);
    }
};

// id + "_" + extId.
std::string ShopOwnedId(const std::string& configId, int extId);

}  // namespace meta
