#pragma once
// An owned skin: an item of the user whose id is the skin's config id, "_" and the slot's
// ext id (the picture id for frames, the room id for decorations and columns), so one
// skin owned for two slots is two items. Saved with "$type" "Assets.Modules.Shop.ShopItem".

#include <memory>

#include "core/modules/user/items.h"

namespace meta::Shop {

inline constexpr const char* kShopItemType = "Assets.Modules.Shop.ShopItem";
inline constexpr const char* kShopLibrary = "zantor-shop";

class ShopItem final : public core::Item {
public:
    ShopItem() : Item(true) {}
    std::shared_ptr<core::IItem> Clone() const override { return std::make_shared<ShopItem>(*this); }
    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
    }
};

}  // namespace meta::Shop
