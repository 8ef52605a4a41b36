// The level catalogue: the asset catalogue text (catalogue.json: entries, labels, paths
// checked to stay in the content folder) with the level documents it labels "levels"
// registered as templates, and the remote level list (plain JSON or gzip + Base64
// "H4sI...") given as the remote value and as the default text, then asked for levels.
#include <memory>
#include <string>

#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "fuzz_project.h"
#include "fuzz_support.h"
#include "game/level/level_builder.h"
#include "gamecore/levels/levels_bundle_provider.h"
#include "gamecore/module/levels_parser.h"
#include "gamecore/levels/remote_levels.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/resources/content_directory.h"
#include "tests/support/memory_preferences.h"

namespace {

void Catalogue(std::string_view text) {
    platform::assets::AssetStore store;
    if (!store.LoadCatalogueText(text, "fuzz")) return;
    const platform::assets::Catalogue& catalogue = store.GetCatalogue();
    for (const auto& entry : catalogue.Entries()) {
        if (catalogue.Find(entry.Key) == nullptr) fuzz::Fail("a catalogue entry cannot be found by its key");
        (void)catalogue.FindByName(entry.Name);
        for (const std::string& label : entry.Labels) (void)catalogue.WithLabel(label);
    }
    platform::TemplateRegistry templates(fuzz::GameEngine());
    (void)game::RegisterLevelTemplates(templates, store);
}

void RemoteList(const std::string& text, bool asRemoteValue) {
    fuzz::StoredProject project;
    project.BindLevelProviders();
    platform::di::Container& container = project.container;
    container.Resolve<core::User>().Load();

    gamecore::GameCoreConfig config;
    config.m_gameCoreMode = gamecore::GameCoreMode::Remote;
    config.m_levelsRemote = std::make_shared<gamecore::LevelsRemoteConfig>();
    (asRemoteValue ? config.m_levelsRemote->m_levelsList : config.m_levelsRemote->m_defaultLevels) = text;
    auto& remote = container.Resolve<gamecore::RemoteLevelsBundleProvider>();
    gamecore::LevelsParser(config, container.Resolve<gamecore::LevelsBundleProvider>(), remote, &project.prefs).ParseLevels();
    gamecore::RemoteLevelsProvider levels(container.Resolve<core::User>(), remote);
    (void)levels.GetCurrentSubLevels();
    (void)levels.GetTargetLevelId();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::RegisterLayerTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    Catalogue(text);
    RemoteList(text, true);
    RemoteList(text, false);
    return 0;
}
