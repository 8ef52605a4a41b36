/*
 * Makes the shop's classes known by name to the JSON registry and to the config, installer and
 * validator registries, so documents can name them.
 */
#include "meta/shop/shop_types_register.h"

#include "core/config/config_assets.h"
#include "core/modules/named_types_register.h"
#include "meta/shop/shop_config.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_item.h"
#include "meta/shop/shop_item_config.h"
#include "platform/json/type_registry.h"

namespace meta {

void RegisterShopTypes() {
    // The static's initializer runs once, so later calls register nothing twice.
    static const bool registered = [] {
        auto& types = platform::json::TypeRegistry::Default();
        types.Register<Shop::ShopItem, core::Item, core::IItem>(Shop::kShopItemType, Shop::kShopLibrary);
        types.Register<ShopItemConfig, core::RewardConfig>("Assets.Modules.Shop.ShopItemConfig", Shop::kShopLibrary);

        core::ConfigAssetTypes::Register<ShopConfig>("ShopConfig");
        // The skin config is registered a second time under its short name, for use as a config
        // asset besides rows embedded with "$type".
        core::ConfigAssetTypes::Register<ShopItemConfig, core::RewardConfig>("ShopItemConfig");
        core::ModuleInstallerTypes::Register<Shop::Installer>("ShopInstaller");
        core::ModuleShowValidatorTypes::Register<Shop::Validator>("ShopValidator");
        return true;
    }();
    (void)registered;
}

}  // namespace meta
