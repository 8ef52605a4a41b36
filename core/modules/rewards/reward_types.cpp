/*
 * Ties the reward classes to the names that content uses for them, so it has to run before
 * documents naming them are read.
 */
#include "core/modules/rewards/reward_types.h"

#include "core/config/config_assets.h"
#include "core/modules/rewards/character_gift_config.h"
#include "core/modules/rewards/coins_reward_config.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "core/modules/user/items.h"
#include "platform/json/type_registry.h"

namespace core {

void RegisterRewardTypes() {
    auto& types = platform::json::TypeRegistry::Default();
    // The concrete class comes first, its bases after it. The string must match the documents'
    // "$type" exactly, so renaming it breaks existing content.
    types.Register<CharacterItem, Item, IItem>("Modules.Rewards.Scripts.Items.CharacterItem", "Zantor.Core.Modules");
    types.Register<CoinsRewardConfig, RewardConfig>("Modules.Rewards.CoinsRewardConfig", "Zantor.Core.Modules");
    types.Register<CharacterGiftConfig, RewardConfig>("Modules.Rewards.CharacterGiftConfig", "Zantor.Core.Modules");
    ConfigAssetTypes::Register<RewardsResourcesManager>(RewardsResourcesManager::TypeName);
}

}  // namespace core
