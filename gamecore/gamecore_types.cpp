// The level flow's "$type" classes, settings assets and module installer; apart from the
// layer's entry point because each registration instantiates its class's reader.
#include "gamecore/gamecore_layer.h"

#include "core/config/config_assets.h"
#include "core/modules/named_types_register.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/levels/repeat_levels_config.h"
#include "gamecore/module/game_core_installer.h"
#include "gamecore/result/level_multipliers_config.h"
#include "platform/json/type_registry.h"

namespace gamecore {

// The work sits in the initialiser of a function-local static, which C++ runs once even when
// several threads call together. If it throws, the static stays uninitialised and the next call
// runs it again from the top.
void RegisterGameCoreTypes() {
    static const bool registered = [] {
        auto& types = platform::json::TypeRegistry::Default();
        // Each repeat policy is registered against the base RepeatLevelsConfig, so a document's
        // type name can choose the concrete class. A new policy needs its own line here.
        types.Register<RepeatQueueLevelsConfig, RepeatLevelsConfig>("RepeatQueueLevelsConfig", "GameCore");
        types.Register<RepeatRandomLevelsConfig, RepeatLevelsConfig>("RepeatRandomLevelsConfig", "GameCore");
        types.Register<RepeatRandomUniqueLevelsConfig, RepeatLevelsConfig>("RepeatRandomUniqueLevelsConfig", "GameCore");
        types.Register<RepeatRandomHalfLevelsConfig, RepeatLevelsConfig>("RepeatRandomHalfLevelsConfig", "GameCore");
        core::ModuleInstallerTypes::Register<Main::Installer>(Main::Installer::TypeName);
        // The name comes from the class's own constant, so class and registration cannot drift
        // apart.
        core::ConfigAssetTypes::Register<GameCoreConfig>(GameCoreConfig::TypeName);
        core::ConfigAssetTypes::Register<GameCoreAnalyticsConfig>(GameCoreAnalyticsConfig::TypeName);
        core::ConfigAssetTypes::Register<LevelMultipliersConfig>(LevelMultipliersConfig::TypeName);
        // The value carries no meaning; it only gives the static something to hold.
        return true;
    }();
    (void)registered;
}

}  // namespace gamecore
