/*
 * Ties the type names found in documents to the game's classes, in three groups: polymorphic
 * objects, settings assets, and module installers with data models. It has to run before such
 * documents are read, since they are looked up by these names.
 */
#include "game/configs/game_types.h"

#include "core/config/config_assets.h"
#include "core/modules/scriptable_module_installer.h"
#include "core/storage/data_model.h"
#include "game/coloring/coloring_config.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/pencil_item.h"
#include "game/configs/pencil_reward_config.h"
#include "game/configs/upgrade_params_config.h"
#include "game/progress/game_data_model.h"
#include "game/progress/temporary_reward.h"
#include "platform/json/type_registry.h"
#include "core/modules/named_types_register.h"

namespace game {

void RegisterGameTypes() {
    // The initializer of a function-local static runs once, even with concurrent first calls, so
    // repeated calls register nothing twice.
    static const bool registered = [] {
        auto& types = platform::json::TypeRegistry::Default();
        types.Register<PencilItem, core::Item, core::IItem>("Quelmo.Items.PencilItem", kGameCodeModule);
        types.Register<PencilRewardConfig, core::RewardConfig>("Quelmo.Configs.PencilRewardConfig", kGameCodeModule);

        core::ConfigAssetTypes::Register<CommonGameConfig>("CommonGameConfig");
        core::ConfigAssetTypes::Register<EpicPencilsConfig>("EpicPencilsConfig");
        // Registered a second time, here as a settings asset of its own; the entry above serves
        // skins embedded in other documents.
        core::ConfigAssetTypes::Register<PencilRewardConfig, core::RewardConfig>("PencilRewardConfig");
        core::ConfigAssetTypes::Register<ColorsConfig>("ColorsConfig");
        core::ConfigAssetTypes::Register<UpgradeParamsConfig>("UpgradeParamsConfig");
        core::ConfigAssetTypes::Register<coloring::ColoringConfig>("ColoringConfig");

        core::ModuleInstallerTypes::Register<TemporaryReward::Installer>("TemporaryRewardInstaller");
        core::AutoBindDataModels::Register<GameDataModel>();
        return true;
    }();
    (void)registered;
}

}  // namespace game
