#include "core/installers/core_installers.h"

#include <cstdint>

#include "core/addressables/assets_provider.h"
#include "core/ads/ads_inited_signal.h"
#include "core/ads/ads_state_checker.h"
#include "core/ads/ads_state_checker_ui.h"
#include "core/ads/zantor_ads_simulator.h"
#include "core/audio/vibration_manager.h"
#include "core/contracts/action_command.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/macro_command.h"
#include "core/config/config_assets.h"
#include "core/installers/core_types.h"
#include "core/loading/app_sub_loaders_controller.h"
#include "core/loading/modules_app_sub_loader.h"
#include "core/loading/preload_assets_command.h"
#include "core/loading/waiters_controller.h"
#include "core/modules/module_commands.h"
#include "core/modules/module_operations.h"
#include "core/modules/module_scene_loader.h"
#include "core/modules/modules_container.h"
#include "core/modules/modules_controller.h"
#include "core/modules/modules_loader.h"
#include "core/modules/user/user.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "core/ui/panels/coins_awaiter.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/haptics/null_haptics.h"
#include "platform/json/members.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace core {

namespace {

// The config-asset installers come from resources by fixed name; a missing required
// one is a configuration error that stops the set-up.
nlohmann::json ReadResourceJson(ProjectContext& project, const std::string& name, bool required) {
    std::optional<std::string> text = project.ReadResource ? project.ReadResource(name) : std::nullopt;
    if (!text) {
        if (required) throw std::runtime_error("Resource '" + name + "' is missing");
        return nlohmann::json();
    }
    std::string why;
    std::optional<nlohmann::json> document = platform::json::ParseText(*text, &why);
    if (!document) throw std::runtime_error("Resource '" + name + "' is not valid JSON: " + why);
    if (!document->is_object()) throw std::runtime_error("Resource '" + name + "' is not a JSON object");
    return std::move(*document);
}

void SortByOrder(std::vector<ProjectContext::InstallerPtr>& installers) {
    std::sort(installers.begin(), installers.end(), [](const auto& a, const auto& b) {
        return OrderExtension::Sorter(a.get(), b.get()) < 0;
    });
}

}  // namespace

void CoreInstaller::InstallBindings(platform::di::Container& c) {
    RegisterCoreTypes();  // before the first document is read
    platform::di::InstallSignalBus(c);
    c.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
    c.BindFactory<SequenceCommand::Factory>();
    c.BindFactory<ParallelCommand::Factory>();
    c.Bind<IStorage>().To<Storage>().AsSingle();
    c.BindFactory<ActionCommand::Factory>();
    c.Bind<IAnalytics>().To<ZantorAnalitycsDummy>().AsCached();
    // Ads defaults until the service installers bind a real network.
    c.Bind<ZantorAdsSimulationConfig>().FromInstance(std::make_shared<ZantorAdsSimulationConfig>());
    c.Bind<IAds>().To<ZantorAdsSimulator>().AsCached();
    c.Bind<IAdsStateChecker>().To<AdsStateChecker>().AsSingle();
    platform::di::DeclareSignal<AdsInitedSignal>(c).OptionalSubscriber();
}

void CoreLoadingInstaller::InstallBindings(platform::di::Container& c) {
    c.Bind<IWaitersController>().To<WaitersController>().AsSingle().NonLazy();
    c.Bind<AppSubLoadersController>().AsSingle().NonLazy();
    c.Bind<bool>().WithId("AutoStartWaiters").FromInstance(std::make_shared<bool>(false));
}

void CoreLoadingInstaller::Hook(ProjectContext& project) {
    project.PreInstall += [](ProjectContext& p) {
        auto& installers = p.Installers();
        installers.insert(installers.begin(), std::make_shared<CoreLoadingInstaller>());
        installers.insert(installers.begin(), std::make_shared<CoreInstaller>());

        auto configs = CoreLoaderConfigs::FromJson(ReadResourceJson(p, CoreLoaderConfigs::ResourceName, true));
        p.ScriptableObjectInstallers().push_back(configs);
        SortByOrder(p.ScriptableObjectInstallers());

        auto& templates = p.InstallerPrefabs();
        templates.insert(templates.end(), configs->PrefabInstallers.begin(), configs->PrefabInstallers.end());
        std::sort(templates.begin(), templates.end(), [](const auto& a, const auto& b) {
            return OrderExtension::Sorter(a.get(), b.get()) < 0;
        });
    };
}

void CoreAddressablesInstaller::InstallBindings(platform::di::Container& c) { c.Bind<AssetsProvider>().AsSingle(); }

void CoreAddressablesInstaller::Hook(ProjectContext& project) {
    project.PreInstall += [](ProjectContext& p) {
        p.Installers().insert(p.Installers().begin(), std::make_shared<CoreAddressablesInstaller>());
    };
}

void CoreLoaderConfigs::InstallBindings(platform::di::Container& c) {
    c.Bind<CoreLoaderConfigs>().FromUnownedInstance(*this);
}

std::shared_ptr<CoreLoaderConfigs> CoreLoaderConfigs::FromJson(const nlohmann::json& document) {
    auto configs = std::make_shared<CoreLoaderConfigs>();
    if (auto it = document.find("PrefabInstallers"); it != document.end() && it->is_array()) {
        for (const auto& entry : *it) {
            std::vector<std::string> errors;
            platform::json::Members m(entry, errors);
            std::string key;
            int order = 0;
            if (!m.IsObject() || !m.Require("Key") || !m.String("Key", key)) {
                platform::Log::Error("CoreLoaderConfigs: an installer template needs a \"Key\"");
                continue;
            }
            if (!m.Int("Order", order, INT32_MIN, INT32_MAX)) {
                platform::Log::Error(platform::Str("CoreLoaderConfigs: installer template '", key, "': ", errors.front()));
                continue;
            }
            configs->PrefabInstallers.push_back(std::make_shared<InstallerTemplate>(key, order));
        }
    }
    return configs;
}

void MetaCoreInstaller::InstallBindings(platform::di::Container& c) {
    DataModelBinding::BindData<User>(c);
    AutoBindDataModels::BindAll(c);
    c.Bind<IAppSubLoader>().To<ModulesAppSubLoader>().AsCached();
    c.BindFactory<LoadDataCommand::Factory>();
    c.BindFactory<SaveDataCommand::Factory>();
    c.BindFactory<PreloadAssetsCommand::Factory>();

    c.Bind<ModuleSceneLoader>().AsSingle().NonLazy();
    c.BindFactory<LoadModuleByConfigCommand::Factory>();
    c.BindFactory<LoadModulePrefabCommand::Factory>();
    c.BindFactory<LoadSceneCommand::Factory>();
    c.BindFactory<LoadModuleSceneCommand::Factory>();
    c.BindFactory<ShowModuleOperation::Factory>();
    c.BindFactory<HideModuleOperation::Factory>();
    c.BindFactory<HideLoadingOperation::Factory>();
    platform::di::DeclareSignal<ShowModuleSignal>(c).OptionalSubscriber();
    platform::di::DeclareSignal<HideModuleSignal>(c).OptionalSubscriber();
    platform::di::DeclareSignal<CoinsAwaiter>(c).OptionalSubscriber();
    // The meta game's gate also tells the player when no video is available.
    c.Rebind<IAdsStateChecker>().To<AdsStateCheckerUi>().AsSingle();
    c.Bind<UserModelMigration>().AsSingle().NonLazy();
    // Headless haptics until a device backend is bound.
    c.Bind<platform::haptics::IHaptics>().To<platform::haptics::NullHaptics>().AsSingle();
    c.Bind<VibrationManager>().AsSingle();
}

void LoaderConfigs::InstallBindings(platform::di::Container& c) {
    c.Bind<LoaderConfigs>().FromUnownedInstance(*this);
    c.Bind<ModulesController>().AsSingle();
    c.Bind<ModulesContainer>().AsSingle();
    c.Bind<ModulesLoader>().AsSingle();
    // A module's settings, data models and services live in the project container: every
    // module's settings first, then every module's installer.
    for (const auto& config : Configs) config->InstallConfigs(c);
    for (const auto& config : Configs) config->InstallBindings(c);
    // Last, so its bindings (the popup-showing gate among them) come after the modules'.
    MetaCoreInstaller().InstallBindings(c);
}

std::shared_ptr<LoaderConfigs> LoaderConfigs::FromJson(const nlohmann::json& document) {
    auto configs = std::make_shared<LoaderConfigs>();
    if (auto it = document.find("MainModuleConfig"); it != document.end() && it->is_string())
        configs->MainModuleConfig = it->get<std::string>();
    if (auto it = document.find("Configs"); it != document.end()) {
        if (!it->is_array()) throw std::runtime_error("LoaderConfigs: \"Configs\" must be a list");
        for (const auto& entry : *it) {
            auto config = LoadingModuleConfig::FromJson(entry);
            if (!config) throw std::runtime_error("LoaderConfigs: a module config cannot be read");
            configs->Configs.push_back(std::move(config));
        }
    }
    return configs;
}

void LoaderConfigs::Hook(ProjectContext& project) {
    project.PreInstall += [](ProjectContext& p) {
        auto& list = p.ScriptableObjectInstallers();
        list.insert(list.begin(), LoaderConfigs::FromJson(ReadResourceJson(p, LoaderConfigs::ResourceName, true)));
        const nlohmann::json configs = ReadResourceJson(p, ConfigsInstaller::ResourceName, false);
        if (!configs.is_null()) list.push_back(ConfigsInstaller::FromJson(configs));
        SortByOrder(list);
    };
}

void ConfigsInstaller::InstallBindings(platform::di::Container& c) {
    for (const auto& config : Configs) ConfigAssetTypes::Bind(config, c, ResourceName);
}

std::shared_ptr<ConfigsInstaller> ConfigsInstaller::FromJson(const nlohmann::json& document) {
    auto installer = std::make_shared<ConfigsInstaller>();
    if (auto it = document.find("Configs"); it != document.end() && it->is_array())
        installer->Configs.assign(it->begin(), it->end());
    return installer;
}

}  // namespace core
