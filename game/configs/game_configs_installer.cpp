#include "game/configs/game_configs_installer.h"

#include <nlohmann/json.hpp>

#include "core/installers/config_assets.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/pencil_item.h"
#include "game/configs/pencil_reward_config.h"
#include "game/configs/upgrade_params_config.h"
#include "game/progress/game_data_model.h"
#include "game/progress/temporary_reward.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace game {

void GameConfigsInstaller::InstallBindings(platform::di::Container& container) {
    std::optional<std::string> text = m_document;
    if (!text) {
        auto* resources = container.TryResolve<platform::resources::Resources>();
        if (resources && resources->Exists(ResourceName)) text = resources->Load(ResourceName);
    }
    if (!text) {
        platform::Log::Error(platform::Str("The game's settings resource '", ResourceName, "' is missing"));
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    auto configs = document.is_object() ? document.find("Configs") : document.end();
    if (document.is_discarded() || !document.is_object() || configs == document.end() || !configs->is_array()) {
        platform::Log::Error(platform::Str("'", ResourceName, "' needs an object with a \"Configs\" list"));
        return;
    }
    for (const auto& config : *configs) core::ConfigAssetTypes::Bind(config, container);
}

}  // namespace game
