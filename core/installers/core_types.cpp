/*
 * Fills the type registry and the config-asset table with core's own classes, which documents then
 * name by string.
 */
#include "core/installers/core_types.h"

#include "core/config/config_assets.h"
#include "core/loading/loading_logo_config.h"
#include "core/modules/rewards/reward_types.h"
#include "core/modules/user/items.h"
#include "core/ui/fly/fly_item_logic.h"
#include "platform/json/type_registry.h"

namespace core {

void RegisterCoreTypes() {
    // The static's initialiser runs the lambda once, even when several threads make the first call
    // together. If a registration throws, the next call starts over from the top.
    static const bool registered = [] {
        auto& types = platform::json::TypeRegistry::Default();
        types.Register<CoinsCurrency, AbstractCurrency, Item, IItem>(
            "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency", "Zantor.Core.Modules");
        types.Register<CrystalsCurrency, AbstractCurrency, Item, IItem>(
            "Modules.Core.Modules.Scripts.Model.Item.Currency.CrystalsCurrency", "Zantor.Core.Modules");
        ConfigAssetTypes::Register<LoadingLogoConfig>("LoadingLogoConfig");
        RegisterRewardTypes();
        ConfigAssetTypes::Register<FlyMultipleItemLogic, FlyItemLogic>(FlyMultipleItemLogic::TypeName);
        return true;
    }();
    (void)registered;
}

}  // namespace core
