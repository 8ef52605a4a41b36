/*
 * Registers the session model, level loading, the result screens and the level bundle services in
 * the game-core container, after the base installer's own bindings. GameCoreModuleBase later
 * resolves LevelsParser, and RemoteLevelLoader resolves RemoteLevelsBundleProvider, with no
 * fallback for either, so both bindings have to stay.
 */
#include "gamecore/module/game_core_installer.h"

#include "gamecore/levels/levels_bundle_provider.h"
#include "gamecore/module/levels_parser.h"
#include "gamecore/levels/remote_levels.h"
#include "gamecore/loader/level_resource_loader.h"
#include "gamecore/result/result_screen_controller.h"
#include "gamecore/result/result_screen_data.h"
#include "gamecore/result/result_screen_session_filler.h"
#include "gamecore/states/game_core_data_model.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/di/signal_bus_installer.h"

namespace gamecore::Main {

void Installer::InstallBindings(platform::di::Container& container) {
    ScriptableModuleInstaller::InstallBindings(container);
    BindData<DataModel>();
    container.BindFactory<LevelResourceLoader::Factory>();
    container.BindInterfacesAndSelfTo<StateManagerProxy>();
    // An optional subscriber lets the signal be fired while nothing listens.
    platform::di::DeclareSignal<SessionArgsSignal>(container).OptionalSubscriber();
    container.BindInterfacesTo<ResultScreenController>().AsCached();
    // NonLazy has the filler created without waiting for something to resolve it.
    container.Bind<ResultScreenSessionFiller>().AsSingle().NonLazy();
    BindData<ResultScreenData>();
    container.Bind<LevelsBundleProvider>().AsSingle();
    container.Bind<RemoteLevelsBundleProvider>().AsSingle();
    container.Bind<LevelsParser>().AsSingle();
}

}  // namespace gamecore::Main
