// One frame of gameplay with 5, 50 and 200 pencils in the squad (a straight level with
// borders and loose items, the squad running and drawing), and whole levels played by the
// bot in the headless game (levels per second).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/bot.h"
#include "app/game_app.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "core/ui/injected_template.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/game_types.h"
#include "game/configs/upgrade_params_config.h"
#include "game/level/game_templates.h"
#include "game/level/level_builder.h"
#include "game/level/quelmo_level_info.h"
#include "game/level/squad_services.h"
#include "game/pencil/pencil_layers.h"
#include "game/player/player_controller.h"
#include "game/progress/game_data_model.h"
#include "game/progress/temporary_reward.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/haptics/null_haptics.h"
#include "platform/log/log.h"
#include "platform/prefs/i_preferences.h"

namespace {

class NoPreferences final : public platform::prefs::IPreferences {
public:
    bool HasKey(std::string_view) const override { return false; }
    platform::prefs::PreferenceKind KindOf(std::string_view) const override { return platform::prefs::PreferenceKind::None; }
    void DeleteKey(std::string_view) override {}
    void DeleteAll() override {}
    std::string GetString(std::string_view, std::string_view fallback) const override { return std::string(fallback); }
    void SetString(std::string_view, std::string_view) override {}
    int GetInt(std::string_view, int fallback) const override { return fallback; }
    void SetInt(std::string_view, int) override {}
    float GetFloat(std::string_view, float fallback) const override { return fallback; }
    void SetFloat(std::string_view, float) override {}
    bool Save() override { return true; }
    void RequestSave() override {}
    void FlushRequestedSave() override {}
};

void BM_LevelFrame(benchmark::State& state) {
    platform::ScopedLogCapture quiet;
    const int pencils = static_cast<int>(state.range(0));
    game::ColorsConfig colors;
    for (game::ColorType type : {game::ColorType::Red, game::ColorType::Green, game::ColorType::Blue}) {
        game::ColorsConfig::ColorSettings settings;
        settings.type = type;
        colors.m_settings.push_back(settings);
    }
    game::CommonGameConfig common;
    game::UpgradeParamsConfig upgrades;
    // Pencils that never wear out, so the squad keeps its size for the whole run.
    upgrades.m_parameters.push_back({game::UpgradeParamType::GrindingTime, {{0, 1e6f}}});
    NoPreferences prefs;
    platform::Engine engine;
    platform::di::Container c;
    game::pencil::PencilLayers::Ensure(engine.GetLayers());
    platform::haptics::NullHaptics haptics;
    c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(prefs);
    c.Bind<platform::haptics::IHaptics>().FromUnownedInstance(haptics);
    c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
    c.BindFactory<core::LoadDataCommand::Factory>();
    c.BindFactory<core::SaveDataCommand::Factory>();
    game::RegisterGameTypes();  // the game's data model among the auto-bound ones
    core::AutoBindDataModels::BindAll(c);
    c.Bind<game::ColorsConfig>().FromUnownedInstance(colors);
    c.Bind<game::CommonGameConfig>().FromUnownedInstance(common);
    c.Bind<game::UpgradeParamsConfig>().FromUnownedInstance(upgrades);
    game::BindSquadServices(c);
    game::RegisterGameTemplates(engine.GetTemplates());
    core::InstantiateInjected(c, engine, game::GameTemplateKeys::CameraRig, nullptr);

    std::string start;
    for (int i = 0; i < pencils; ++i) start += std::string(i ? ", " : "") + "\"Red\"";
    std::string items;
    for (int i = 0; i < 40; ++i)
        items += platform::Str(i ? ", " : "", R"({"type": "obstacle", "at": [)", (i % 2 ? 3.5 : -3.5), ", ", 10 + i * 12,
                               R"(], "size": [1, 1, 0.5]}, {"type": "coin", "at": [-3.9, )", 14 + i * 12,
                               R"(]}, {"type": "pencils", "at": [3.9, )", 16 + i * 12, R"(], "count": 1})");
    auto desc = game::ParseLevelDescText(R"({"id": "bench", "trackLength": 600, "trackWidth": 9, "startPencils": [)" +
                                         start + R"(], "coloring": false, "items": [)" + items + "]}")
                    .Level;
    engine.GetTemplates().Register("bench_level", [desc](platform::GameObject& root) { game::BuildLevel(root, *desc); });
    auto* level = core::InstantiateInjected(c, engine, "bench_level", nullptr).Get()->GetComponent<game::QuelmoLevelInfo>();
    level->Initialize(nullptr);
    engine.Step(1.0f / 60.0f);
    engine.Step(1.0f / 60.0f);
    game::player::PlayerController& player = *level->Player();
    player.StartMoving();
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        if (player.GetTransform().Position().z > 550.0f) {
            state.PauseTiming();
            player.GetTransform().SetPosition(glm::vec3(0.0f));
            state.ResumeTiming();
        }
    }
    state.counters["squad"] = static_cast<double>(player.Pencils().TotalCount());
}
BENCHMARK(BM_LevelFrame)->Arg(5)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_WholeLevel(benchmark::State& state) {
    platform::ScopedLogCapture quiet;
    const std::string data = "/tmp/pencil-squad-bench-" + std::to_string(reinterpret_cast<uintptr_t>(&state));
    app::GameOptions options;
    options.DataDirectory = data;
    app::GameApp game(options);
    app::BotOptions botOptions;
    botOptions.Levels = 1;
    // Start-up once; each iteration then plays one level to its end.
    app::Bot starter(game, botOptions);
    if (!starter.Run({})) {
        state.SkipWithError("the first level did not end");
        return;
    }
    int levels = 0;
    for (auto _ : state) {
        app::Bot bot(game, botOptions);
        size_t before = 0;
        for (int frame = 0; frame < 60 * 120; ++frame) {
            bot.Think();
            game.Step();
            if (bot.Results().size() > before) break;
        }
        ++levels;
    }
    state.counters["levels_per_s"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeLevel)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
