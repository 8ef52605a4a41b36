#pragma once
// The framework's own installers and the config-asset installers read from resources.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/contracts/i_order.h"
#include "core/installers/project_context.h"
#include "platform/di/installer.h"

namespace core {

// Signal bus, command factories, storage and the default analytics service.
class CoreInstaller final : public platform::di::Installer {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// The start-up controllers. Its hook puts it and CoreInstaller at the front of the
// plain installers and adds "CoreLoaderConfigs" with its installer templates.
class CoreLoadingInstaller final : public platform::di::Installer {
public:
    void InstallBindings(platform::di::Container& container) override;
    static void Hook(ProjectContext& project);
};

// The asset provider. Its hook puts it at the front of the plain installers.
class CoreAddressablesInstaller final : public platform::di::Installer {
public:
    void InstallBindings(platform::di::Container& container) override;
    static void Hook(ProjectContext& project);
};

// Resource "CoreLoaderConfigs" (order -100): the installer templates to add.
class CoreLoaderConfigs final : public platform::di::Installer, public IOrder {
public:
    static constexpr const char* ResourceName = "CoreLoaderConfigs";
    std::vector<std::shared_ptr<InstallerTemplate>> PrefabInstallers;

    int32_t Order() const override { return -100; }
    void InstallBindings(platform::di::Container& container) override;
    static std::shared_ptr<CoreLoaderConfigs> FromJson(const nlohmann::json& document);
};

// The data models, the sub-loader, the data and preload factories, and the modules
// framework's commands, operations and signals; run by LoaderConfigs after the modules.
class MetaCoreInstaller final : public platform::di::Installer {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// Resource "ConfigsInstaller" (optional, order 0): settings assets bound under their
// classes and interfaces.
class ConfigsInstaller final : public platform::di::Installer {
public:
    static constexpr const char* ResourceName = "ConfigsInstaller";
    std::vector<nlohmann::json> Configs;

    void InstallBindings(platform::di::Container& container) override;
    static std::shared_ptr<ConfigsInstaller> FromJson(const nlohmann::json& document);
};

}  // namespace core
