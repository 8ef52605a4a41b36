/*
 * Turns a skin's config into the user items and ids that record owning it; the per-slot forms
 * share ShopOwnedId, so an id that was saved and one that is looked up agree.
 */
#include "meta/shop/shop_item_config.h"

namespace meta {

std::string ShopItemTypeName(ShopItemType type) {
    switch (type) {
        case ShopItemType::Frame: return "frame";
        case ShopItemType::Decor: return "decor";
        case ShopItemType::Column: return "column";
    }
    // Reached only by a number outside the enum.
    return "unknown";
}

std::string ShopOwnedId(const std::string& configId, int extId) { return configId + "_" + std::to_string(extId); }

std::shared_ptr<core::IItem> ShopItemConfig::GetRewardItem() const {
    auto item = std::make_shared<Shop::ShopItem>();
    item->SetId(Id());
    item->SetValue(1.0);
    return item;
}

std::shared_ptr<Shop::ShopItem> ShopItemConfig::GetRewardItem(int extId) const {
    auto item = std::make_shared<Shop::ShopItem>();
    item->SetId(OwnedId(extId));
    item->SetValue(1.0);
    return item;
}

std::string ShopItemConfig::OwnedId(int extId) const { return ShopOwnedId(Id(), extId); }

// An override that is present but empty counts as not set.
const std::string& ShopItemConfig::ShopIcon() const {
    return OverrideShopIcon && !OverrideShopIcon->empty() ? *OverrideShopIcon : Icon;
}

}  // namespace meta
