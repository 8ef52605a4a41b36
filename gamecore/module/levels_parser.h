#pragma once
// Loads the level bundles into their provider once, when the game-core module starts:
// the authored bundles in the Base mode, the remote list in the Remote mode.

#include "gamecore/levels/levels_bundle_provider.h"
#include "gamecore/levels/remote_levels.h"
#include "gamecore/config/game_core_config.h"
#include "platform/di/inject.h"
#include "platform/prefs/i_preferences.h"

namespace gamecore {

class LevelsParser {
public:
    static constexpr const char* DefaultBundleId = "default_levels";
    using Inject = platform::di::Inject<GameCoreConfig, LevelsBundleProvider, RemoteLevelsBundleProvider,
                                        platform::di::Optional<platform::prefs::IPreferences>>;

    LevelsParser(GameCoreConfig& config, LevelsBundleProvider& bundles, RemoteLevelsBundleProvider& remoteBundles,
                 platform::prefs::IPreferences* preferences)
        : m_config(config), m_bundles(bundles), m_remoteBundles(remoteBundles), m_preferences(preferences) {}

    // Hands the catalogue read from JSON its services (bundles, the repeat policy's
    // store), then loads the bundles. Errors are logged and start-up goes on (the mode
    // then has no bundles).
    void ParseLevels();

private:
    GameCoreConfig& m_config;
    LevelsBundleProvider& m_bundles;
    RemoteLevelsBundleProvider& m_remoteBundles;
    platform::prefs::IPreferences* m_preferences;
};

}  // namespace gamecore
