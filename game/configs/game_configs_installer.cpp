#include "game/configs/game_configs_installer.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/config/config_assets.h"
#include "game/coloring/coloring_config.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/game_types.h"
#include "game/configs/pencil_reward_config.h"
#include "game/configs/upgrade_params_config.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace game {

namespace {

// The pictures' settings are written by the picture generator next to the pictures, so
// they come from the asset store rather than from the settings resource.
void BindColoringConfig(platform::di::Container& container) {
    constexpr const char* ColoringConfigAsset = coloring::ColoringConfig::AssetName;
    auto* store = container.TryResolve<platform::assets::AssetStore>();
    if (!store) return;
    const platform::assets::CatalogueEntry* entry = store->Find(ColoringConfigAsset);
    if (!entry) {
        platform::Log::Error(platform::Str("The pictures' settings '", ColoringConfigAsset, "' are not in the catalogue"));
        return;
    }
    std::string why;
    const std::string path = platform::assets::ResolveInside(store->ContentDirectory(), entry->Path, why);
    std::ifstream in(path);
    if (path.empty() || !in) {
        platform::Log::Error(platform::Str("The pictures' settings '", ColoringConfigAsset, "' cannot be read ", why));
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string problem;
    const std::optional<nlohmann::json> document = platform::json::ParseText(text.str(), &problem);
    if (!document) {
        platform::Log::Error(platform::Str("The pictures' settings '", entry->Path, "' are not JSON: ", problem));
        return;
    }
    // A picture that cannot be read or fails its check is left out (logged); the others play.
    auto config = std::make_shared<coloring::ColoringConfig>();
    coloring::LoadColoringConfig(*document, *config, entry->Path);
    container.Bind<coloring::ColoringConfig>().FromInstance(std::move(config));
}

}  // namespace

void GameConfigsInstaller::InstallBindings(platform::di::Container& container) {
    RegisterGameTypes();  // the assets below are read by their registered names
    std::optional<std::string> text = m_document;
    if (!text) {
        auto* resources = container.TryResolve<platform::resources::Resources>();
        if (resources && resources->Exists(ResourceName)) text = resources->Load(ResourceName);
    }
    if (!text) {
        platform::Log::Error(platform::Str("The game's settings resource '", ResourceName, "' is missing"));
        return;
    }
    std::string problem;
    const nlohmann::json document = platform::json::ParseText(*text, &problem).value_or(nlohmann::json());
    auto configs = document.is_object() ? document.find("Configs") : document.end();
    if (!document.is_object() || configs == document.end() || !configs->is_array()) {
        platform::Log::Error(platform::Str("'", ResourceName, "' needs an object with a \"Configs\" list",
                                           problem.empty() ? "" : ": ", problem));
        return;
    }
    for (const auto& config : *configs) core::ConfigAssetTypes::Bind(config, container, ResourceName);
    // The epic skins are rewards too: bound under RewardConfig beside the plain ones, so the
    // reward lists find every skin by id.
    if (auto* epic = container.TryResolve<EpicPencilsConfig>())
        for (const auto& item : epic->Items)
            if (item.Config) container.Bind<core::RewardConfig>().FromInstance(std::shared_ptr<core::RewardConfig>(item.Config));
    BindColoringConfig(container);
}

}  // namespace game
