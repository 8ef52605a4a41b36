#pragma once
// A level played for real in a bare engine: the game's configs (a small colour table,
// an upgrade table for start pencils), the progress records in memory, the squad's
// services behind their seams, the game's templates, a camera rig, and a level built
// from a document by the level builder. The flow is a recording ILevelResult.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/contracts/i_analytics.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/upgrade_params_config.h"
#include "game/level/quelmo_level_info.h"
#include "game/player/player_controller.h"
#include "game/progress/game_data_model.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/haptics/recording_haptics.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/memory_preferences.h"

namespace game::test {

class RecordingLevelResult final : public gamecore::ILevelResult {
public:
    platform::Signal<>& OnLevelCompleteEvent() override { return m_complete; }
    platform::Signal<>& OnLevelRestartEvent() override { return m_restart; }
    platform::Signal<>& OnLevelFailEvent() override { return m_fail; }
    void OnLevelComplete() override { ++Completes; }
    void OnLevelRestart() override {}
    void OnLevelFail() override { ++Fails; }
    int Completes = 0;
    int Fails = 0;

private:
    platform::Signal<> m_complete, m_restart, m_fail;
};

using RecordingAnalytics = ::test::RecordingAnalytics;

class LevelFixture : public ::testing::Test {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    LevelFixture();

    // Builds the level from a document and starts it (the player is spawned on the next frame).
    QuelmoLevelInfo& Load(const std::string& document, int steps = 2,
                          const std::function<void(QuelmoLevelInfo&)>& beforeInitialize = {});

    player::PlayerController& Player() { return *level.Get()->Player(); }
    GameData& Progress();

    void Steps(int n, float dt = kDt);
    template <class Pred>
    int StepUntil(Pred pred, int limit = 60 * 60, float dt = kDt) {
        int n = 0;
        while (!pred() && n < limit) {
            engine.Step(dt);
            ++n;
        }
        return n;
    }

    // Config objects and fakes outlive the engine, whose shutdown still reaches components.
    ColorsConfig colors;
    CommonGameConfig common;
    UpgradeParamsConfig upgrades;
    EpicPencilsConfig epics;
    RecordingLevelResult result;
    RecordingAnalytics analytics;
    ::test::MemoryPreferences prefs;
    platform::haptics::RecordingHaptics haptics;
    ::test::FakeAds ads;  // bound by the tests that look at the banner
    platform::Engine engine;
    platform::di::Container c;
    platform::Handle<platform::GameObject> vibrations;
    platform::Ref<QuelmoLevelInfo> level;
};

}  // namespace game::test
