#pragma once
// The level flow's debug options (ads, analytics, coins, UI, level controls),
// registered with the debug options panel when the remote debug switch is on.

#include <string>
#include <vector>

#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/modules/modules_controller.h"
#include "core/modules/user/user.h"
#include "gamecore/levels/i_levels_provider.h"
#include "gamecore/levels/levels_bundle_provider.h"
#include "gamecore/loader/i_level_loader.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/common/disposable.h"
#include "platform/common/subscription.h"
#include "platform/debug/debug_options.h"
#include "platform/di/inject.h"

namespace core {
class UIManager;
}
namespace platform::assets {
class AssetStore;
}

namespace gamecore {

// Made through the game-core container, which removes the options when it is disposed.
class DebugGame : public platform::debug::IDebugOptionsSource, public platform::IDisposable {
public:
    using Inject = platform::di::Inject<platform::di::Optional<core::ModulesController>, ILevelResult,
                                        platform::di::Optional<core::IAds>, platform::di::Optional<core::IAnalytics>,
                                        GameCoreConfig, core::User, ILevelLoader, ILevelsProvider,
                                        platform::di::Optional<core::UIManager>, LevelsBundleProvider,
                                        platform::di::Optional<platform::assets::AssetStore>>;

    DebugGame(core::ModulesController* modules, ILevelResult& levelResult, core::IAds* ads, core::IAnalytics* analytics,
              GameCoreConfig& config, core::User& user, ILevelLoader& loader, ILevelsProvider& levels,
              core::UIManager* ui, LevelsBundleProvider& bundles, platform::assets::AssetStore* assets);
    void Dispose() override;

    std::vector<platform::debug::DebugOption> GetDebugOptions() override;
    // Adds the options to the panel; removed again when this object goes.
    void Register(platform::debug::DebugOptions& panel);

    // Checks every sub-level of the current bundle against the level table and the
    // asset catalogue; problems go to the log only. False when one was found.
    bool CheckLevelsResources();

private:
    void ReloadLevel();

    core::ModulesController* m_modules;
    ILevelResult& m_levelResult;
    core::IAds* m_ads;
    core::IAnalytics* m_analytics;
    GameCoreConfig& m_config;
    core::User& m_user;
    ILevelLoader& m_loader;
    ILevelsProvider& m_levels;
    core::UIManager* m_ui;
    LevelsBundleProvider& m_bundles;
    platform::assets::AssetStore* m_assets;
    bool m_isActive = true;
    platform::Subscription m_registered;
};

}  // namespace gamecore
