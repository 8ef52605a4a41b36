#pragma once
// The game's level-flow module: the framework's game-core module with the game's debug
// options and its own "sublevel_id" on every analytics event. Its template holds the
// game's states (game_states.h); `RegisterGameModuleTemplate` puts it under the catalogue
// entry that names the game-core module.

#include <memory>
#include <optional>
#include <string>

#include "core/modules/module_role.h"
#include "gamecore/module/game_core_module.h"
#include "game/states/game_states.h"

namespace platform {
class TemplateRegistry;
}
namespace gamecore {
class LevelsConfig;
}

namespace game::states {

class QuelmoDebugButtons;

class ZurararEdarArirErodiz final : public core::ModuleRole<ZurararEdarArirErodiz, gamecore::GameCoreModuleBase> {
public:
    static constexpr const char* Name = "ZurararEdarArirErodiz";
    using Interfaces = gamecore::GameCoreModuleBase::Interfaces;

    // The framework's parameters with "sublevel_id" naming the sub-level in play (or,
    // after a level, the level's last one); the framework's value stays when the level
    // has no record or no sub-levels.
    core::AnalyticsParameters DefaultParameters(core::AnalyticsParameters parameters) override;
    // The sub-level at the player's position in the level named by the level number; none
    // without a record or sub-levels.
    std::optional<std::string> GetSublevelId() const;

    QuelmoDebugButtons* DebugButtons() const { return m_debugButtons.get(); }

protected:
    void OnInject(platform::di::Container& container) override;
    void OnInit() override;
    void OnDestroy() override;

private:
    gamecore::LevelsConfig* m_levelsConfig = nullptr;
    core::User* m_user = nullptr;
    std::shared_ptr<QuelmoDebugButtons> m_debugButtons;
};

// The game-core module's template with the game's module and states.
void RegisterGameModuleTemplate(platform::TemplateRegistry& templates, std::string key,
                                ShowInterstitialStateDesc interstitial = {});

}  // namespace game::states
