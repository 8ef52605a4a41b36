#pragma once
// Set-up shared by the fuzz targets that read into the game's own objects: the layers'
// saved types and settings assets, an engine with the game's layers, and a project
// container with the preference store, storage and the user model, as start-up binds them.

#include "core/installers/core_types.h"
#include "core/modules/user/user.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "game/configs/game_types.h"
#include "game/pencil/pencil_layers.h"
#include "gamecore/gamecore_layer.h"
#include "gamecore/levels/levels_bundle_provider.h"
#include "gamecore/levels/remote_levels.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "tests/support/memory_preferences.h"

namespace fuzz {

// The "$type" names, settings assets and module installers of core, the level flow and the
// game, as the game registers them at start (each target's LLVMFuzzerInitialize calls it).
inline void RegisterLayerTypes() {
    core::RegisterCoreTypes();
    gamecore::RegisterGameCoreTypes();
    game::RegisterGameTypes();
}

// One engine for the whole run (making one per input would cost more than the input);
// never destroyed, as libFuzzer ends the process without unwinding.
inline platform::Engine& GameEngine() {
    static platform::Engine* engine = [] {
        auto* e = new platform::Engine();
        game::pencil::PencilLayers::Ensure(e->GetLayers());
        return e;
    }();
    return *engine;
}

struct StoredProject {
    StoredProject() {
        container.Bind<platform::prefs::IPreferences>().FromUnownedInstance(prefs);
        container.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        container.BindFactory<core::LoadDataCommand::Factory>();
        container.BindFactory<core::SaveDataCommand::Factory>();
        core::DataModelBinding::BindData<core::User>(container);
    }
    // The level flow's providers, for the targets that read level lists.
    void BindLevelProviders() {
        container.Bind<gamecore::LevelsBundleProvider>().AsSingle();
        container.Bind<gamecore::RemoteLevelsBundleProvider>().AsSingle();
    }
    test::MemoryPreferences prefs;
    platform::di::Container container;
};

}  // namespace fuzz
