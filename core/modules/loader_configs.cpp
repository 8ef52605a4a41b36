#include "core/modules/loader_configs.h"

#include <stdexcept>

#include "core/installers/core_installers.h"
#include "core/modules/modules_container.h"
#include "core/modules/modules_controller.h"
#include "core/modules/modules_loader.h"

namespace core {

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

}  // namespace core
