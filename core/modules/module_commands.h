#pragma once
// The commands that load a module: from its template or from its scenes.

#include <memory>

#include "core/addressables/assets_provider.h"
#include "core/contracts/abstract_command.h"
#include "core/contracts/macro_command.h"
#include "core/modules/loading_module_config.h"
#include "core/modules/module_scene_loader.h"
#include "platform/common/subscription.h"
#include "platform/di/factory.h"
#include "platform/di/inject.h"

namespace core {

// Loads a scene through the project's scene loader and completes at the scene-loaded
// notification of that scene (loads of other scenes meanwhile are ignored).
class LoadSceneCommand : public AbstractCommand {
public:
    using Inject = platform::di::Inject<ModuleSceneLoader, platform::Engine>;
    using Factory = platform::di::Factory<LoadSceneCommand, SceneLoadingSettings>;

    LoadSceneCommand(SceneLoadingSettings settings, ModuleSceneLoader& loader, platform::Engine& engine)
        : m_settings(std::move(settings)), m_loader(loader), m_engine(engine) {}
    void Execute() override;

protected:
    // Installed into the new scene's container; none here.
    virtual ModuleSceneLoader::ExtraBindings ExtraBindings() { return nullptr; }

private:
    void Unsubscribe();
    SceneLoadingSettings m_settings;
    ModuleSceneLoader& m_loader;
    platform::Engine& m_engine;
    platform::Subscription m_sceneLoaded;
};

// A module scene: the scene's root objects are bound into its context's container.
class LoadModuleSceneCommand final : public LoadSceneCommand {
public:
    using Factory = platform::di::Factory<LoadModuleSceneCommand, SceneLoadingSettings>;
    using LoadSceneCommand::LoadSceneCommand;

protected:
    ModuleSceneLoader::ExtraBindings ExtraBindings() override;
};

// Loads a module template, instantiates it with a fresh child container of the
// project container and completes once the module has registered. A template that
// cannot be loaded, instantiated or registered completes with failure.
class LoadModulePrefabCommand final : public AbstractCommand {
public:
    using Inject = platform::di::Inject<AssetsProvider, platform::di::Container, platform::Engine>;
    using Factory = platform::di::Factory<LoadModulePrefabCommand, ModuleAssetReference&>;

    LoadModulePrefabCommand(ModuleAssetReference& reference, AssetsProvider& assets, platform::di::Container& project,
                            platform::Engine& engine)
        : m_reference(reference), m_assets(assets), m_project(project), m_engine(engine) {}
    void Execute() override;

private:
    void OnLoaded(platform::assets::AssetHandle& handle);

    ModuleAssetReference& m_reference;
    AssetsProvider& m_assets;
    platform::di::Container& m_project;
    platform::Engine& m_engine;
};

// Loads one module by its config: its template when it has one, else its scenes in
// order. Made for start-up, a config without LoadOnStart completes with success at once.
class LoadModuleByConfigCommand final : public AbstractCommand {
public:
    using Inject = platform::di::Inject<MacroCommandsFactory, LoadModulePrefabCommand::Factory,
                                        LoadModuleSceneCommand::Factory>;
    using Factory = platform::di::Factory<LoadModuleByConfigCommand, LoadingModuleConfig&, bool>;

    LoadModuleByConfigCommand(LoadingModuleConfig& config, bool onStart, MacroCommandsFactory& macros,
                              LoadModulePrefabCommand::Factory& prefabs, LoadModuleSceneCommand::Factory& scenes)
        : m_config(config), m_onStart(onStart), m_macros(macros), m_prefabs(prefabs), m_scenes(scenes) {}
    void Execute() override;

private:
    LoadingModuleConfig& m_config;
    bool m_onStart;
    MacroCommandsFactory& m_macros;
    LoadModulePrefabCommand::Factory& m_prefabs;
    LoadModuleSceneCommand::Factory& m_scenes;
};

}  // namespace core
