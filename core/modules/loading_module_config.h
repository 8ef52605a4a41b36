#pragma once
// The settings of one module, read from the "Configs" list of the LoaderConfigs
// resource:
//   {"m_name": "GiftsModule", "m_loadMode": ["LoadOnStart", "UnloadOnHide"],
//    "m_validator": {"$type": "GiftsValidator"}, "m_installer": "GiftsInstaller",
//    "m_configs": [{"$type": "GiftsConfig", ...}],
//    "m_moduleRef": "<template asset key>"}            // or
//    "m_scenes": [{"m_name": "Gallery", "m_mode": "Additive"}]
// m_loadMode is a number (flags) or a list of flag names.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/addressables/assets_provider.h"
#include "core/modules/module_show_validator.h"
#include "core/modules/scriptable_module_installer.h"
#include "platform/engine/scene_manager.h"

namespace core {

struct SceneLoadingSettings {
    std::string m_name;
    platform::LoadSceneMode m_mode = platform::LoadSceneMode::Additive;
};

class LoadingModuleConfig {
public:
    enum Mode : int32_t { LoadOnStart = 2, UnloadOnHide = 4, All = 6 };

    std::string m_name = "ModuleName";
    int32_t m_loadMode = UnloadOnHide;
    std::shared_ptr<ModuleShowValidator> m_validator;
    std::shared_ptr<ScriptableModuleInstaller> m_installer;
    std::vector<nlohmann::json> m_configs;
    std::vector<SceneLoadingSettings> m_scenes;
    ModuleAssetReference m_moduleRef;

    const std::string& Name() const { return m_name; }
    int32_t LoadMode() const { return m_loadMode; }
    bool HasMode(Mode mode) const { return (m_loadMode & mode) == mode; }
    bool IsLoadOnStart() const { return HasMode(LoadOnStart); }
    const std::vector<SceneLoadingSettings>& Scenes() const { return m_scenes; }
    ModuleAssetReference& ModuleRef() { return m_moduleRef; }
    bool IsAssetRefValid() const { return m_moduleRef.RuntimeKeyIsValid(); }

    bool IsCanShow(const BaseModule::ArgsPtr& args) const { return !m_validator || m_validator->CanShow(args); }

    // Injects the validator from the container.
    void Init(platform::di::Container& container);
    // Binds the settings assets (as ConfigsInstaller does).
    void InstallConfigs(platform::di::Container& container);
    // Runs the module's installer.
    void InstallBindings(platform::di::Container& container);

    // Null (logged) when the document is not a usable config.
    static std::shared_ptr<LoadingModuleConfig> FromJson(const nlohmann::json& document);
};

}  // namespace core
