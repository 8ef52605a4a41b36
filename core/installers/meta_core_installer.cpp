// The meta game's bindings: data models, the modules' sub-loader, the popup-showing
// ads gate, haptics; the module operations come from BindModuleOperations. Kept apart
// from the other installers so no one file instantiates every binding at once.
#include "core/installers/core_installers.h"

#include <memory>
#include <stdexcept>

#include "core/ads/ads_state_checker_ui.h"
#include "core/audio/vibration_manager.h"
#include "core/installers/core_types.h"
#include "core/loading/modules_app_sub_loader.h"
#include "core/loading/preload_assets_command.h"
#include "core/modules/loader_configs.h"
#include "core/modules/module_bindings.h"
#include "core/modules/modules_controller.h"
#include "core/modules/user/user.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "core/ui/panels/coins_awaiter.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/haptics/null_haptics.h"

namespace core {

void MetaCoreInstaller::InstallBindings(platform::di::Container& c) {
    DataModelBinding::BindData<User>(c);
    AutoBindDataModels::BindAll(c);
    c.Bind<IAppSubLoader>().To<ModulesAppSubLoader>().AsCached();
    c.BindFactory<LoadDataCommand::Factory>();
    c.BindFactory<SaveDataCommand::Factory>();
    c.BindFactory<PreloadAssetsCommand::Factory>();

    BindModuleOperations(c);
    platform::di::DeclareSignal<CoinsAwaiter>(c).OptionalSubscriber();
    // The meta game's gate also tells the player when no video is available.
    c.Rebind<IAdsStateChecker>().To<AdsStateCheckerUi>().AsSingle();
    c.Bind<UserModelMigration>().AsSingle().NonLazy();
    // Headless haptics until a device backend is bound.
    c.Bind<platform::haptics::IHaptics>().To<platform::haptics::NullHaptics>().AsSingle();
    c.Bind<VibrationManager>().AsSingle();
}

}  // namespace core
