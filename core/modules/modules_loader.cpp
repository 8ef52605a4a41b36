#include "core/modules/modules_loader.h"

#include <stdexcept>

#include "core/modules/loader_configs.h"
#include "core/modules/module.h"
#include "core/modules/module_context.h"
#include "core/utils/coroutine_host.h"
#include "platform/log/log.h"

namespace core {

ModulesLoader::ModulesLoader(platform::di::Container& project, platform::Engine& engine, LoaderConfigs& configs,
                             MacroCommandsFactory& macros, LoadModuleByConfigCommand::Factory& loads,
                             ActionCommand::Factory& actions, AssetsProvider* assets)
    : m_project(project),
      m_engine(engine),
      m_configs(configs),
      m_macros(macros),
      m_loads(loads),
      m_actions(actions),
      m_assets(assets) {
    for (const auto& config : m_configs.Configs)
        if (config) config->Init(m_project);
}

LoadingModuleConfig* ModulesLoader::GetLoadModuleConfig(const std::string& name) const {
    LoadingModuleConfig* found = nullptr;
    for (const auto& config : m_configs.Configs) {
        if (!config || config->Name() != name) continue;
        if (found) throw std::runtime_error("Two module configs are named '" + name + "'");
        found = config.get();
    }
    return found;
}

std::shared_ptr<MacroCommand> ModulesLoader::GetModulesLoader(bool onStart, DataModelLoaded onModelLoaded) {
    auto sequence = m_macros.Create(MacroCommandType::Sequence);
    for (DataModel* model : m_project.ResolveAll<DataModel>()) {
        // Wrapped so a failing model does not stop the models after it, which would
        // keep their defaults and write them over good documents at the next save.
        sequence->Add(m_actions.Create([model, onModelLoaded](ActionCommand::Callback done) {
            auto load = model->GetLoader();
            load->Completed() += [model, onModelLoaded, done](ICommand&, bool result) {
                if (onModelLoaded) onModelLoaded(*model, result);
                done(true);
            };
            load->Execute();
        }));
    }
    for (const auto& config : m_configs.Configs)
        if (config) sequence->Add(m_loads.Create(*config, onStart));
    return sequence;
}

platform::Routine ModulesLoader::CallAtEndOfNextFrame(std::function<void()> action) {
    co_await platform::NextFrame{};
    co_await platform::EndOfFrame{};
    action();
}

std::shared_ptr<AbstractCommand> ModulesLoader::GetModuleLoader(const std::string& name, ModuleLoaded callback) {
    LoadingModuleConfig* config = GetLoadModuleConfig(name);
    if (!config) {
        platform::Log::Error(platform::Str("No module config is named '", name, "'"));
        return nullptr;
    }
    auto load = m_loads.Create(*config, false);
    if (callback) {
        platform::Engine* engine = &m_engine;
        load->Completed() += [engine, config, callback](ICommand&, bool result) {
            CoroutineHost::Run(*engine, CallAtEndOfNextFrame([config, callback, result] { callback(*config, result); }));
        };
    }
    return load;
}

void ModulesLoader::TryUnloadModule(Module& module) {
    LoadingModuleConfig* config = GetLoadModuleConfig(module.TypeName());
    if (config && config->HasMode(LoadingModuleConfig::UnloadOnHide)) UnloadModule(module, *config);
}

void ModulesLoader::UnloadModule(Module& module, LoadingModuleConfig& config) {
    if (config.IsAssetRefValid()) {
        if (ModuleContext* context = module.Context()) context->Unload();
        if (m_assets) config.ModuleRef().ReleaseAsset(*m_assets);
    }
    auto& scenes = m_engine.GetScenes();
    for (const auto& scene : config.Scenes())
        if (scenes.GetSceneByName(scene.m_name)) scenes.UnloadSceneAsync(scene.m_name);
}

}  // namespace core
