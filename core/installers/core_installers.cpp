/*
 * Adds the framework's installers to a project in two stages. The Hook functions only subscribe to
 * PreInstall; when it is raised, their handlers read the resources and fill the project's lists,
 * and the container is touched later, in the InstallBindings methods. The hooks run in no fixed
 * order, so handlers that add ordered installers sort the list themselves afterwards. A broken
 * resource stops the set-up with an exception, while a bad template entry is only logged and
 * skipped.
 */
#include "core/installers/core_installers.h"

#include <cstdint>

#include "core/addressables/assets_provider.h"
#include "core/config/config_assets.h"
#include "core/installers/core_types.h"
#include "core/loading/app_sub_loaders_controller.h"
#include "core/loading/waiters_controller.h"
#include "core/modules/loader_configs.h"
#include "core/storage/storage.h"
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
        // Null stands for an absent optional resource and nothing else: one that is present but
        // malformed or not an object throws below, even when it is optional.
        return nlohmann::json();
    }
    std::string why;
    std::optional<nlohmann::json> document = platform::json::ParseText(*text, &why);
    if (!document) throw std::runtime_error("Resource '" + name + "' is not valid JSON: " + why);
    if (!document->is_object()) throw std::runtime_error("Resource '" + name + "' is not a JSON object");
    return std::move(*document);
}

void SortByOrder(std::vector<ProjectContext::InstallerPtr>& installers) {
    // std::sort may swap entries of equal order, so installers that depend on each other need
    // different orders; -100 comes before 0.
    std::sort(installers.begin(), installers.end(), [](const auto& a, const auto& b) {
        return OrderExtension::Sorter(a.get(), b.get()) < 0;
    });
}

}  // namespace

void CoreLoadingInstaller::InstallBindings(platform::di::Container& c) {
    c.Bind<IWaitersController>().To<WaitersController>().AsSingle().NonLazy();
    c.Bind<AppSubLoadersController>().AsSingle().NonLazy();
    // The id keeps this flag apart from other bool bindings.
    c.Bind<bool>().WithId("AutoStartWaiters").FromInstance(std::make_shared<bool>(false));
}

void CoreLoadingInstaller::Hook(ProjectContext& project) {
    project.PreInstall += [](ProjectContext& p) {
        auto& installers = p.Installers();
        // Two inserts at the front reverse the pair: CoreInstaller ends up ahead of
        // CoreLoadingInstaller, so the base services are bound before the controllers.
        installers.insert(installers.begin(), std::make_shared<CoreLoadingInstaller>());
        installers.insert(installers.begin(), std::make_shared<CoreInstaller>());

        auto configs = CoreLoaderConfigs::FromJson(ReadResourceJson(p, CoreLoaderConfigs::ResourceName, true));
        p.ScriptableObjectInstallers().push_back(configs);
        SortByOrder(p.ScriptableObjectInstallers());

        auto& templates = p.InstallerPrefabs();
        // Templates go into a list of their own, since they have to be instantiated before their
        // installers can bind anything.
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
    // Bound without ownership: the shared_ptr in the project's installer list has to keep this
    // object while the container uses it.
    c.Bind<CoreLoaderConfigs>().FromUnownedInstance(*this);
}

std::shared_ptr<CoreLoaderConfigs> CoreLoaderConfigs::FromJson(const nlohmann::json& document) {
    auto configs = std::make_shared<CoreLoaderConfigs>();
    if (auto it = document.find("PrefabInstallers"); it != document.end() && it->is_array()) {
        for (const auto& entry : *it) {
            // Fresh for each entry, so errors.front() below belongs to this entry and not to an
            // earlier one.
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
    // The documents are kept as raw JSON until here, so their type names need to be registered
    // only by now; CoreInstaller does that as the first step of its own bindings.
    for (const auto& config : Configs) ConfigAssetTypes::Bind(config, c, ResourceName);
}

std::shared_ptr<ConfigsInstaller> ConfigsInstaller::FromJson(const nlohmann::json& document) {
    auto installer = std::make_shared<ConfigsInstaller>();
    // Without a "Configs" array the installer stays empty and binds nothing.
    if (auto it = document.find("Configs"); it != document.end() && it->is_array())
        installer->Configs.assign(it->begin(), it->end());
    return installer;
}

}  // namespace core
