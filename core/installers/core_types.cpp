#include "core/installers/core_types.h"

#include "core/config/config_assets.h"
#include "core/loading/loading_logo_config.h"
#include "core/modules/rewards/character_gift_config.h"
#include "core/modules/rewards/coins_reward_config.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "core/modules/user/items.h"
#include "platform/json/type_registry.h"

namespace core {

void RegisterCoreTypes() {
    static const bool registered = [] {
        auto& types = platform::json::TypeRegistry::Default();
        types.Register<CoinsCurrency, AbstractCurrency, Item, IItem>(
            "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency", "Zantor.Core.Modules");
        types.Register<CrystalsCurrency, AbstractCurrency, Item, IItem>(
            "Modules.Core.Modules.Scripts.Model.Item.Currency.CrystalsCurrency", "Zantor.Core.Modules");
        types.Register<CharacterItem, Item, IItem>("Modules.Rewards.Scripts.Items.CharacterItem", "Zantor.Core.Modules");
        types.Register<CoinsRewardConfig, RewardConfig>("Modules.Rewards.CoinsRewardConfig", "Zantor.Core.Modules");
        types.Register<CharacterGiftConfig, RewardConfig>("Modules.Rewards.CharacterGiftConfig", "Zantor.Core.Modules");
        ConfigAssetTypes::Register<LoadingLogoConfig>("LoadingLogoConfig");
        ConfigAssetTypes::Register<RewardsResourcesManager>(RewardsResourcesManager::TypeName);
        return true;
    }();
    (void)registered;
}

}  // namespace core
