/*
 * Reads one module's settings from JSON and installs them into a container on request. FromJson
 * checks the keys in turn and stops at the first unusable value, logging it and returning null, so
 * a half-read config never reaches the caller. Absent keys keep the class defaults. Settings
 * assets and the installer are bound by separate methods, which lets a caller bind the assets of
 * all modules before running an installer.
 */
#include "core/modules/loading_module_config.h"

#include <optional>

#include "core/config/config_assets.h"
#include "platform/json/members.h"
#include "platform/log/log.h"

namespace core {

namespace {

// An integer is taken as the flags themselves, while a list is combined with OR: LoadOnStart and
// UnloadOnHide give 2 | 4 = 6, the same as All. An empty list gives 0, which sets no flag. Any
// other type gives nothing.
std::optional<int32_t> ParseLoadMode(const nlohmann::json& value) {
    if (value.is_number_integer()) return value.get<int32_t>();
    if (!value.is_array()) return std::nullopt;
    int32_t mode = 0;
    for (const auto& flag : value) {
        // An entry that is not a string becomes an empty name, which matches no flag, so the whole
        // list is rejected.
        const std::string name = flag.is_string() ? flag.get<std::string>() : std::string();
        if (name == "LoadOnStart") mode |= LoadingModuleConfig::LoadOnStart;
        else if (name == "UnloadOnHide") mode |= LoadingModuleConfig::UnloadOnHide;
        else if (name == "All") mode |= LoadingModuleConfig::All;
        else return std::nullopt;
    }
    return mode;
}

}  // namespace

void LoadingModuleConfig::Init(platform::di::Container& container) {
    if (m_validator) m_validator->Inject(container);
}

void LoadingModuleConfig::InstallConfigs(platform::di::Container& container) {
    const std::string source = platform::Str("LoaderConfigs, module ", m_name);
    for (const auto& config : m_configs) ConfigAssetTypes::Bind(config, container, source);
}

// A module without an installer has nothing to bind here.
void LoadingModuleConfig::InstallBindings(platform::di::Container& container) {
    if (m_installer) m_installer->InstallBindings(container);
}

std::shared_ptr<LoadingModuleConfig> LoadingModuleConfig::FromJson(const nlohmann::json& document) {
    if (!document.is_object()) {
        platform::Log::Error("A module config must be a JSON object");
        return nullptr;
    }
    auto config = std::make_shared<LoadingModuleConfig>();
    // Reads the name through the captured config at the time of the failure, so a message carries
    // the default name until m_name has been read.
    auto fail = [&](const std::string& what) {
        platform::Log::Error(platform::Str("Module config '", config->m_name, "': ", what));
        return nullptr;
    };
    if (auto it = document.find("m_name"); it != document.end()) {
        if (!it->is_string()) return fail("m_name must be a string");
        config->m_name = it->get<std::string>();
    }
    if (auto it = document.find("m_loadMode"); it != document.end()) {
        auto mode = ParseLoadMode(*it);
        if (!mode) return fail("m_loadMode must be flags or a list of LoadOnStart, UnloadOnHide, All");
        config->m_loadMode = *mode;
    }
    // An explicit null is treated like an absent key. The config then has no validator, and
    // IsCanShow allows every show.
    if (auto it = document.find("m_validator"); it != document.end() && !it->is_null()) {
        config->m_validator = ModuleShowValidatorTypes::Create(*it);
        if (!config->m_validator) return fail("its validator cannot be made");
    }
    if (auto it = document.find("m_installer"); it != document.end() && !it->is_null()) {
        config->m_installer = ModuleInstallerTypes::Create(*it);
        if (!config->m_installer) return fail("its installer cannot be made");
    }
    if (auto it = document.find("m_configs"); it != document.end()) {
        if (!it->is_array()) return fail("m_configs must be a list");
        // Kept as raw JSON; the entries are interpreted only when InstallConfigs binds them.
        config->m_configs.assign(it->begin(), it->end());
    }
    if (auto it = document.find("m_scenes"); it != document.end()) {
        if (!it->is_array()) return fail("m_scenes must be a list");
        for (const auto& scene : *it) {
            std::vector<std::string> errors;
            platform::json::Members m(scene, errors);
            SceneLoadingSettings settings;
            if (!m.IsObject() || !m.Require("m_name") || !m.String("m_name", settings.m_name))
                return fail("each scene needs an \"m_name\"");
            // The starting value makes a scene without m_mode load additively.
            std::string mode = "Additive";
            if (!m.String("m_mode", mode)) return fail(errors.front());
            if (mode == "Single") settings.m_mode = platform::LoadSceneMode::Single;
            else if (mode != "Additive") return fail("a scene mode is Single or Additive");
            config->m_scenes.push_back(std::move(settings));
        }
    }
    // Only the key is stored; IsAssetRefValid tells later whether it can be used. A config with
    // neither scenes nor a reference is still accepted here.
    if (auto it = document.find("m_moduleRef"); it != document.end() && !it->is_null()) {
        if (!it->is_string()) return fail("m_moduleRef must be an asset key");
        config->m_moduleRef = ModuleAssetReference(it->get<std::string>());
    }
    return config;
}

}  // namespace core
