#pragma once
// The shop's kinds: which slot a skin fits, and how it is acquired. Saved and authored
// as their numbers.

#include <string>

namespace meta {

enum class ShopItemType { Frame = 0, Decor = 1, Column = 2 };

enum class ShopPriceType {
    AdsAndCoins = 0,  // a rewarded video opens the coin price, then coins buy it
    Ads = 1,          // a rewarded video grants it
    Coins = 2,        // bought for coins
    Free = 3,         // granted when selected
};

// "frame", "decor", "column" (the analytics' item type).
std::string ShopItemTypeName(ShopItemType type);

}  // namespace meta
