/*
 * Turns a module config into loaded module contents through asynchronous commands that report
 * success or failure with OnCompleted. The config command builds a sequence from either one
 * template command or one command per scene, and passes on its result. Both ways end in
 * ModuleContentsInstaller, which gets the template's root alone or the root objects of the scene.
 * Pending callbacks hold a KeepAlive reference, since the caller may let go of a command before
 * its load ends.
 */
#include "core/modules/module_commands.h"

#include "core/modules/module_context.h"
#include "platform/assets/asset.h"
#include "platform/log/log.h"

namespace core {

void LoadSceneCommand::Execute() {
    auto self = KeepAlive();
    auto& scenes = m_engine.GetScenes();
    // Connected before the load is requested, so a notification raised during LoadScene is not
    // missed. The handler holds the command until Unsubscribe.
    m_sceneLoaded = scenes.SceneLoaded.Connect([this, self](platform::Scene& scene, platform::LoadSceneMode) {
        if (scene.Name() != m_settings.m_name) return;
        Unsubscribe();
        OnCompleted(true);
    });
    if (!m_loader.LoadScene(m_settings.m_name, m_settings.m_mode, ExtraBindings())) {
        Unsubscribe();
        OnCompleted(false);
    }
}

void LoadSceneCommand::Unsubscribe() {
    if (!m_sceneLoaded) return;
    // Removing the handler may drop the last reference to this command.
    auto alive = KeepAlive();
    m_sceneLoaded.Reset();
}

ModuleSceneLoader::ExtraBindings LoadModuleSceneCommand::ExtraBindings() {
    return [](platform::Scene& scene, platform::di::Container& container) {
        ModuleContentsInstaller::Install(container, scene.GetRootGameObjects());
    };
}

void LoadModulePrefabCommand::Execute() {
    if (!m_reference.RuntimeKeyIsValid()) {
        platform::Log::Error("A module template reference has no key");
        OnCompleted(false);
        return;
    }
    auto self = KeepAlive();
    m_reference.TryLoadOrCallback(m_assets, [this, self](platform::assets::AssetHandle& handle) { OnLoaded(handle); });
}

void LoadModulePrefabCommand::OnLoaded(platform::assets::AssetHandle& handle) {
    const std::string key = m_reference.Key();
    if (!handle.Succeeded() || !handle.Get()) {
        platform::Log::Error(platform::Str("Module template '", key, "' failed to load: ", handle.Error()));
        OnCompleted(false);
        return;
    }
    const std::string& templateKey = handle.Get()->EngineKey;
    auto instance = m_engine.GetTemplates().Instantiate(templateKey);
    platform::GameObject* root = instance.Get();
    if (!root) {
        platform::Log::Error(platform::Str("Module template '", key, "' has no engine template '", templateKey, "'"));
        OnCompleted(false);
        return;
    }
    // Modules outlive the scene that was active when they loaded; unloading destroys them.
    m_engine.DontDestroyOnLoad(*root);
    ModuleContext* context = root->GetComponent<ModuleContext>();
    if (!context) context = &root->AddComponent<ModuleContext>();
    // Install has already stored the container when its bindings or Build throw, so Unload can
    // still dispose it along with the half-built object.
    try {
        context->Install(m_project.CreateSubContainer(), [root](platform::di::Container& container) {
            ModuleContentsInstaller::Install(container, {root});
        });
    } catch (const std::exception& error) {
        platform::Log::Error(platform::Str("Module template '", key, "' cannot be set up: ", error.what()));
        context->Unload();
        m_reference.ReleaseAsset(m_assets);
        OnCompleted(false);
        return;
    }
    OnCompleted(true);
}

// A valid template reference wins over the scenes. Without one, a config with scenes A and B gives
// a sequence of two commands, A then B.
void LoadModuleByConfigCommand::Execute() {
    if (m_onStart && !m_config.IsLoadOnStart()) {
        OnCompleted(true);
        return;
    }
    auto sequence = m_macros.Create(MacroCommandType::Sequence);
    if (m_config.IsAssetRefValid()) {
        sequence->Add(m_prefabs.Create(m_config.ModuleRef()));
    } else {
        for (const auto& scene : m_config.Scenes()) sequence->Add(m_scenes.Create(scene));
    }
    auto self = KeepAlive();
    // The handler holds this command, but the command keeps no member for the sequence, so the two
    // form no cycle.
    sequence->Completed() += [this, self](ICommand&, bool result) { OnCompleted(result); };
    sequence->Execute();
}

}  // namespace core
