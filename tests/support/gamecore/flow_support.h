#pragma once
// What the level-flow fixtures of the framework and of the game set up alike: the project's
// storage and user record over an in-memory preference store, and level templates "s1".."sN"
// listed in the addressable levels config and the asset catalogue.

#include <functional>
#include <memory>
#include <string>

#include "core/modules/user/user.h"
#include "core/storage/data_commands.h"
#include "core/storage/data_model.h"
#include "core/storage/storage.h"
#include "gamecore/config/levels_config_addressable.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/i_preferences.h"

namespace flowtest {

inline void BindStorageAndUser(platform::di::Container& c, platform::Engine& engine,
                               platform::prefs::IPreferences& prefs, platform::assets::AssetStore& store) {
    c.Bind<platform::Engine>().FromUnownedInstance(engine);
    c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(prefs);
    c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
    c.BindFactory<core::LoadDataCommand::Factory>();
    c.BindFactory<core::SaveDataCommand::Factory>();
    core::DataModelBinding::BindData<core::User>(c);
    platform::di::InstallSignalBus(c);
    c.Bind<platform::assets::AssetStore>().FromUnownedInstance(store);
}

// `count` level templates whose roots `makeRoot` fills, as the level loader finds them.
inline std::shared_ptr<gamecore::LevelsConfigAddressable> AddLevels(
    platform::Engine& engine, platform::assets::AssetStore& store, int count,
    const std::function<void(platform::GameObject&)>& makeRoot) {
    auto levels = std::make_shared<gamecore::LevelsConfigAddressable>();
    std::string catalogue = R"({"entries": [)";
    for (int i = 1; i <= count; ++i) {
        const std::string id = "s" + std::to_string(i);
        levels->Levels.push_back("key-" + id);
        levels->LevelInfos.push_back({id, false});
        engine.GetTemplates().Register("Level_" + id, makeRoot);
        catalogue += std::string(i > 1 ? "," : "") + R"({"key": "key-)" + id + R"(", "name": ")" + id +
                     R"(", "type": "Template", "template": "Level_)" + id + R"("})";
    }
    catalogue += "]}";
    store.LoadCatalogueText(catalogue);
    return levels;
}

}  // namespace flowtest
