#include "game/states/zurarar_edar_arir_erodiz.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "game/states/quelmo_debug_buttons.h"
#include "gamecore/levels/levels_config.h"
#include "gamecore/module/game_core_template.h"
#include "platform/di/container.h"

namespace game::states {

void ZurararEdarArirErodiz::OnInject(platform::di::Container& container) {
    GameCoreModuleBase::OnInject(container);
    m_user = container.TryResolve<core::User>();
    if (auto* config = container.TryResolve<gamecore::GameCoreConfig>()) m_levelsConfig = config->LevelsConfig();
}

void ZurararEdarArirErodiz::OnInit() {
    // The framework's start adds the level parameters filler, which reaches the game's
    // DefaultParameters: "sublevel_id" is set after the framework's values.
    GameCoreModuleBase::OnInit();
    if (Container()) m_debugButtons = QuelmoDebugButtons::InitDebug(*Container());
}

void ZurararEdarArirErodiz::OnDestroy() {
    m_debugButtons.reset();
    GameCoreModuleBase::OnDestroy();
}

core::AnalyticsParameters ZurararEdarArirErodiz::DefaultParameters(core::AnalyticsParameters parameters) {
    parameters = GameCoreModuleBase::DefaultParameters(std::move(parameters));
    if (auto id = GetSublevelId()) parameters["sublevel_id"] = std::move(*id);
    return parameters;
}

std::optional<std::string> ZurararEdarArirErodiz::GetSublevelId() const {
    if (!m_user || !m_levelsConfig || m_levelsConfig->CurrentLevels().empty()) return std::nullopt;
    auto& progress = m_user->Data();
    // Widened: a saved number may sit at either end of the int range.
    const int64_t number = progress.CurrentLevelNumber();
    const int64_t index = progress.CurrentLevelIndex().Value();
    const int levelIndex = static_cast<int>(
        std::clamp<int64_t>(number - 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const auto* record = m_levelsConfig->GetLevelConfig(levelIndex);
    if (!record || record->SubLevels.empty()) return std::nullopt;
    const int last = static_cast<int>(record->SubLevels.size()) - 1;
    const int position = number == index + 1 ? progress.CurrentSubLevel().Value() : last;
    // The sub-level count goes past the list once the level's last sub-level is won.
    return record->SubLevels[static_cast<size_t>(std::clamp(position, 0, last))];
}

void RegisterGameModuleTemplate(platform::TemplateRegistry& templates, std::string key,
                                ShowInterstitialStateDesc interstitial) {
    gamecore::RegisterGameCoreTemplate<ZurararEdarArirErodiz>(templates, std::move(key), GameStates(std::move(interstitial)));
}

}  // namespace game::states
