// Config assets read from content JSON: the settings resources as start-up reads them
// (GameConfigs and ConfigsInstaller: {"Configs": [{"$type": ...}]}, LoaderConfigs with its
// module configs and their assets, CoreLoaderConfigs), each asset read by its "$type" and
// bound; then the game-core config's level catalogue is loaded as the level flow does.
// Set-up deliberately stops with std::runtime_error on a configuration error (the app logs
// it and does not start), so that one is expected here; anything else escaping is a finding.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/config/config_assets.h"
#include "core/installers/core_installers.h"
#include "core/modules/loader_configs.h"
#include "core/loading/loading_logo_config.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "core/modules/scriptable_module_installer.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "fuzz_project.h"
#include "fuzz_support.h"
#include "game/configs/game_configs_installer.h"
#include "game/progress/temporary_reward.h"
#include "gamecore/module/game_core_installer.h"
#include "gamecore/levels/levels_bundle_provider.h"
#include "gamecore/module/levels_parser.h"
#include "gamecore/levels/remote_levels.h"
#include "gamecore/config/game_core_config.h"
#include "platform/di/container.h"
#include "tests/support/memory_preferences.h"

// The headers above register every asset, installer and validator "$type" the game's
// resources name (a static library drops registrations nothing includes).

namespace {

struct Project : fuzz::StoredProject {
    Project() { BindLevelProviders(); }
};

// What the game-core module does with its config at start.
void LoadLevels(Project& project) {
    for (gamecore::GameCoreConfig* config : project.container.ResolveAll<gamecore::GameCoreConfig>()) {
        project.container.Resolve<core::User>().Load();
        gamecore::LevelsParser(*config, project.container.Resolve<gamecore::LevelsBundleProvider>(),
                               project.container.Resolve<gamecore::RemoteLevelsBundleProvider>(), &project.prefs)
            .ParseLevels();
        if (auto* levels = config->LevelsConfig())
            for (int index : {-1, 0, 1, 5, 1000}) (void)levels->GetLevelConfig(index);
    }
}

// What the gift and gallery panels ask the rewards manager.
void LookUpRewards(Project& project) {
    for (core::RewardsResourcesManager* manager : project.container.ResolveAll<core::RewardsResourcesManager>()) {
        manager->ForEachRewardConfig([manager](const core::RewardConfig& reward) {
            (void)manager->GetGiftConfig(reward.Id());
            (void)manager->GetItemSmallIconSprite(reward.Id());
            (void)manager->GetItemModelForUIPrefabPath(reward.Id());
            (void)reward.ToString();
        });
        if (!manager->RewardsResourcesPathes().empty())
            (void)manager->RemoveRewardsResources(manager->RewardsResourcesPathes().back());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::RegisterLayerTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    {
        Project project;
        game::GameConfigsInstaller(text).InstallBindings(project.container);
        LoadLevels(project);
    }
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return 0;
    {
        Project project;
        core::ConfigsInstaller::FromJson(document)->InstallBindings(project.container);
        (void)core::ConfigAssetTypes::Bind(document, project.container);
        LoadLevels(project);
        LookUpRewards(project);
    }
    (void)core::CoreLoaderConfigs::FromJson(document);
    try {
        auto loader = core::LoaderConfigs::FromJson(document);
        Project project;
        for (const auto& config : loader->Configs) {
            config->InstallConfigs(project.container);
            config->InstallBindings(project.container);
        }
        LoadLevels(project);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
