#pragma once
// A game-core module on a stepped engine: the real template (animator, states, level
// loaders) and installer over an in-memory preference store, with level templates
// that log their initialisation, a recording analytics service and, optionally, a
// result-screen queue that only records what it was given.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamecore/module/game_core_module.h"
#include "gamecore/module/game_core_template.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/memory_preferences.h"

namespace gamecore::test {

std::vector<std::string>& LevelLog();

// Logs "init:<template>" and "deinit:<template>".
class TestLevel : public LevelInfo {
public:
    // Called at each initialisation, when set.
    static inline std::function<void(TestLevel&)> OnInitialize;

    void Initialize(std::shared_ptr<LevelConfig> config) override;
    void DeInitialize() override;
};

using RecordingAnalytics = ::test::RecordingAnalytics;

class RecordingResultScreens final : public IResultScreenController {
public:
    void Show(platform::di::Container&, std::shared_ptr<SessionArgs> args) override { Shown.push_back(args); }
    std::vector<std::shared_ptr<SessionArgs>> Shown;
};

class GameCoreFixture : public ::testing::Test {
protected:
    GameCoreFixture();
    ~GameCoreFixture() override;

    // Builds the project and module containers and the module's object.
    void Start();

    // Destroys the module's object (its states and loaders) now.
    void DestroyModule();

    void Step(int frames = 1);
    // Steps until the flow's animator is in that state; false after `limit` frames.
    bool StepUntilState(const std::string& state, int limit = 30);
    std::string StateName() const;
    platform::anim::Animator& Animator() const;
    StateManagerProxy& Hub();
    core::User& User();
    core::LevelsBundleProgressData& Progress();
    GameCoreModule& Module();
    LevelLoader& Loader();

    platform::Engine m_engine;
    platform::assets::AssetStore m_store;
    ::test::MemoryPreferences m_prefs;
    RecordingAnalytics m_analytics;
    RecordingResultScreens m_resultScreens;
    bool m_withResultScreens = false;
    bool m_withInstalledResultScreens = false;  // the installer's own queue stays bound
    std::shared_ptr<GameCoreConfig> m_config;
    std::shared_ptr<GameCoreAnalyticsConfig> m_analyticsConfig = std::make_shared<GameCoreAnalyticsConfig>();
    GameStateTable m_states = GameStateTable::Default();
    platform::di::Container m_project;
    std::shared_ptr<platform::di::Container> m_module;
    platform::GameObject* m_root = nullptr;
};

}  // namespace gamecore::test
