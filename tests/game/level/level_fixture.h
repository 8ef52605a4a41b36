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
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "core/ui/injected_template.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/upgrade_params_config.h"
#include "game/level/game_templates.h"
#include "game/level/level_builder.h"
#include "game/level/quelmo_level_info.h"
#include "game/level/squad_services.h"
#include "game/pencil/pencil_layers.h"
#include "game/player/player_controller.h"
#include "game/progress/game_data_model.h"
#include "game/progress/temporary_reward.h"
#include "gamecore/states/game_core_data_model.h"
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

    LevelFixture() {
        pencil::PencilLayers::Ensure(engine.GetLayers());
        for (ColorType type : {ColorType::Red, ColorType::Green, ColorType::Blue}) {
            ColorsConfig::ColorSettings settings;
            settings.type = type;
            settings.trailColor = glm::vec4(static_cast<float>(type), 0.0f, 0.0f, 1.0f);
            colors.m_settings.push_back(settings);
        }
        // Start pencils: level 0 gives 0, level 1 gives 1, level 2 gives 3.
        UpgradeParamsConfig::ParamsList start;
        start.Type = UpgradeParamType::StartCount;
        start.List = {{100, 0.0f}, {200, 1.5f}, {300, 3.0f}};
        upgrades.m_parameters.push_back(start);
        // Drawing time: no extra seconds at level 0 (a missing table would take one away).
        upgrades.m_parameters.push_back({UpgradeParamType::GrindingTime, {{100, 0.0f}, {200, 1.0f}}});

        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(prefs);
        c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        c.BindFactory<core::LoadDataCommand::Factory>();
        c.BindFactory<core::SaveDataCommand::Factory>();
        core::AutoBindDataModels::BindAll(c);
        TemporaryReward::Installer().InstallBindings(c);
        c.Bind<platform::haptics::IHaptics>().FromUnownedInstance(haptics);
        c.Bind<gamecore::Main::DataModel>().AsSingle();
        c.Bind<ColorsConfig>().FromUnownedInstance(colors);
        c.Bind<CommonGameConfig>().FromUnownedInstance(common);
        c.Bind<UpgradeParamsConfig>().FromUnownedInstance(upgrades);
        c.Bind<EpicPencilsConfig>().FromUnownedInstance(epics);
        c.Bind<gamecore::ILevelResult>().FromUnownedInstance(result);
        c.Bind<core::IAnalytics>().FromUnownedInstance(analytics);
        BindSquadServices(c);
        RegisterGameTemplates(engine.GetTemplates());
        vibrations = core::InstantiateInjected(c, engine, GameTemplateKeys::Vibrations, nullptr);
    }

    // Builds the level from a document and starts it (the player is spawned on the next frame).
    QuelmoLevelInfo& Load(const std::string& document, int steps = 2,
                          const std::function<void(QuelmoLevelInfo&)>& beforeInitialize = {}) {
        LevelDescResult parsed = ParseLevelDescText(document);
        EXPECT_TRUE(parsed.Level.has_value());
        auto desc = std::make_shared<LevelDesc>(*parsed.Level);
        engine.GetTemplates().Register("test_level", [desc](platform::GameObject& root) { BuildLevel(root, *desc); });
        auto object = core::InstantiateInjected(c, engine, "test_level", nullptr);
        QuelmoLevelInfo* root = object.Get()->GetComponent<QuelmoLevelInfo>();
        level = root;
        if (beforeInitialize) beforeInitialize(*root);
        root->Initialize(nullptr);
        Steps(steps);
        return *root;
    }

    player::PlayerController& Player() { return *level.Get()->Player(); }
    GameData& Progress() { return c.Resolve<GameDataModel>().Data(); }

    void Steps(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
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
