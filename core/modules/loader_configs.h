#pragma once
// The modules' settings resource, which the modules controller, loader and start-up read.
// Its installing (LoaderConfigs::InstallBindings, Hook, FromJson) is defined with the
// framework's other installers in core/installers/core_installers.cpp.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/contracts/i_order.h"
#include "core/modules/loading_module_config.h"
#include "platform/di/installer.h"

namespace core {

class ProjectContext;

// Resource "LoaderConfigs" (order -50): the module configs and the main module.
//   {"MainModuleConfig": "MainModule", "Configs": [{"m_name": "MainModule", ...}]}
// Binds the modules' registry, controller and loader, then every config's settings assets,
// then every config's installer, into the project container, and runs MetaCoreInstaller last.
class LoaderConfigs final : public platform::di::Installer, public IOrder {
public:
    static constexpr const char* ResourceName = "LoaderConfigs";
    std::vector<std::shared_ptr<LoadingModuleConfig>> Configs;
    // The module shown first at start-up, by name; none shows no module.
    std::optional<std::string> MainModuleConfig;

    int32_t Order() const override { return -50; }
    void InstallBindings(platform::di::Container& container) override;
    static std::shared_ptr<LoaderConfigs> FromJson(const nlohmann::json& document);
    static void Hook(ProjectContext& project);
};

}  // namespace core
