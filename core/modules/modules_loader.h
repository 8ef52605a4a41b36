#pragma once
// Turns module configs into load commands, and unloads modules.

#include <functional>
#include <memory>
#include <string>

#include "core/addressables/assets_provider.h"
#include "core/contracts/action_command.h"
#include "core/contracts/macro_command.h"
#include "core/modules/loading_module_config.h"
#include "core/modules/module_commands.h"
#include "core/storage/data_model.h"
#include "platform/di/inject.h"

namespace core {

class LoaderConfigs;
class Module;

class ModulesLoader {
public:
    using Inject = platform::di::Inject<platform::di::Container, platform::Engine, LoaderConfigs, MacroCommandsFactory,
                                        LoadModuleByConfigCommand::Factory, ActionCommand::Factory,
                                        platform::di::Optional<AssetsProvider>>;
    // Told the result of each data model's load.
    using DataModelLoaded = std::function<void(DataModel& model, bool result)>;
    using ModuleLoaded = std::function<void(LoadingModuleConfig& config, bool result)>;

    ModulesLoader(platform::di::Container& project, platform::Engine& engine, LoaderConfigs& configs,
                  MacroCommandsFactory& macros, LoadModuleByConfigCommand::Factory& loads,
                  ActionCommand::Factory& actions, AssetsProvider* assets);

    // The only config of that name, or none; two of that name throw std::runtime_error.
    LoadingModuleConfig* GetLoadModuleConfig(const std::string& name) const;

    // A sequence: every data model bound in the project container (binding order),
    // then every config by LoadModuleByConfigCommand(config, onStart), in list order.
    // Each data model loads on its own: one that fails is reported and the rest go on.
    std::shared_ptr<MacroCommand> GetModulesLoader(bool onStart, DataModelLoaded onModelLoaded = nullptr);

    // Loads the named module; once that completes, at the end of the next frame, the
    // callback gets the config and the result. None (logged) for an unknown name.
    std::shared_ptr<AbstractCommand> GetModuleLoader(const std::string& name, ModuleLoaded callback = nullptr);

    // Unloads the module when its config has UnloadOnHide.
    void TryUnloadModule(Module& module);
    void UnloadModule(Module& module, LoadingModuleConfig& config);

private:
    static platform::Routine CallAtEndOfNextFrame(std::function<void()> action);

    platform::di::Container& m_project;
    platform::Engine& m_engine;
    LoaderConfigs& m_configs;
    MacroCommandsFactory& m_macros;
    LoadModuleByConfigCommand::Factory& m_loads;
    ActionCommand::Factory& m_actions;
    AssetsProvider* m_assets;
};

}  // namespace core
