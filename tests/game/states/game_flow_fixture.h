#pragma once
// The game's module and states on a stepped engine: the game-core template with the
// game's table, the framework's installer, plain level roots for two levels (the first
// with two sub-levels), recording analytics and audio, and an ads service whose
// interstitials the test controls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/coloring/coloring_config.h"
#include "game/progress/game_data_model.h"
#include "game/states/game_states.h"
#include "game/states/zurarar_edar_arir_erodiz.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/states/i_game_core.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/core/recording_audio.h"
#include "tests/support/memory_preferences.h"

namespace game::states::test {

class RecordingResultScreens final : public gamecore::IResultScreenController {
public:
    void Show(platform::di::Container&, std::shared_ptr<gamecore::SessionArgs> args) override { Shown.push_back(args); }
    std::vector<std::shared_ptr<gamecore::SessionArgs>> Shown;
};

class GameFlowFixture : public ::testing::Test {
protected:
    GameFlowFixture();
    ~GameFlowFixture() override;

    // Builds the project and module containers and the module's object.
    void Start();
    void Step(int frames = 1);
    // Steps until the flow's animator is in that state; false after `limit` frames.
    bool StepUntilState(const std::string& state, int limit = 30);
    std::string StateName() const;
    // Wins the level in play: each of its sub-levels reported complete once shown, until
    // the level index moves on.
    void WinLevel();
    // Loses the sub-level in play once it is shown.
    void LoseLevel();

    gamecore::StateManagerProxy& Hub();
    core::User& User();
    ZurararEdarArirErodiz& Module();
    gamecore::Main::DataModel& Session();
    GameDataModel& GameData();

    platform::Engine m_engine;
    platform::assets::AssetStore m_store;
    ::test::MemoryPreferences m_prefs;
    ::test::RecordingAnalytics m_analytics;
    ::test::RecordingAudio m_audio;
    ::test::FakeAds m_ads;
    std::shared_ptr<gamecore::GameCoreConfig> m_config;
    std::shared_ptr<gamecore::GameCoreAnalyticsConfig> m_analyticsConfig = std::make_shared<gamecore::GameCoreAnalyticsConfig>();
    // Bound when set: the result screens then only record what they were given.
    RecordingResultScreens* m_resultScreens = nullptr;
    std::shared_ptr<coloring::ColoringConfig> m_coloring = std::make_shared<coloring::ColoringConfig>();
    ShowInterstitialStateDesc m_interstitial;
    platform::di::Container m_project;
    std::shared_ptr<platform::di::Container> m_module;
    platform::GameObject* m_root = nullptr;
};

}  // namespace game::states::test
