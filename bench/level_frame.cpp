// One frame of gameplay with 5, 50 and 200 pencils in the squad (a straight level with
// borders and loose items, the squad running and drawing; and the 200 with ten panes and
// ten props), a whole 60-second level of it, and whole levels played by the bot in the headless game: levels per second with the
// bot, and the game's own frames of one level (the bot's thinking left out).
//
// The measured frames go through MeasuredFrame / MeasuredGameFrame, so scripts/profile
// can count their instructions under callgrind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
#include "game/level/level_desc.h"
#include "game/level/quelmo_level_info.h"
#include "game/level/squad_services.h"
#include "game/pencil/pencil_layers.h"
#include "game/player/player_controller.h"
#include "game/progress/game_data_model.h"
#include "game/progress/temporary_reward.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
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

[[gnu::noinline]] void MeasuredFrame(platform::Engine& engine) { engine.Step(1.0f / 60.0f); }
[[gnu::noinline]] void MeasuredGameFrame(app::GameApp& game) { game.Step(); }

// The straight bench level with its squad running, set up in a container of its own.
class BenchLevel {
public:
    // `extraItems`: more items of the document, each followed by a comma.
    BenchLevel(int pencils, float trackLength, const std::string& extraItems = "") {
        for (game::ColorType type : {game::ColorType::Red, game::ColorType::Green, game::ColorType::Blue}) {
            game::ColorsConfig::ColorSettings settings;
            settings.type = type;
            m_colors.m_settings.push_back(settings);
        }
        // Pencils that never wear out, so the squad keeps its size for the whole run.
        m_upgrades.m_parameters.push_back({game::UpgradeParamType::GrindingTime, {{0, 1e6f}}});
        // A level names at most LevelLimits::MaxStartPencils; the start-count upgrade adds the rest.
        const int named = std::min(pencils, static_cast<int>(game::LevelLimits::MaxStartPencils));
        if (pencils > named)
            m_upgrades.m_parameters.push_back({game::UpgradeParamType::StartCount, {{0, static_cast<float>(pencils - named)}}});
        platform::di::Container& c = m_container;
        game::pencil::PencilLayers::Ensure(m_engine.GetLayers());
        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        c.Bind<platform::haptics::IHaptics>().FromUnownedInstance(m_haptics);
        c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        c.BindFactory<core::LoadDataCommand::Factory>();
        c.BindFactory<core::SaveDataCommand::Factory>();
        game::RegisterGameTypes();  // the game's data model among the auto-bound ones
        core::AutoBindDataModels::BindAll(c);
        c.Bind<game::ColorsConfig>().FromUnownedInstance(m_colors);
        c.Bind<game::CommonGameConfig>().FromUnownedInstance(m_common);
        c.Bind<game::UpgradeParamsConfig>().FromUnownedInstance(m_upgrades);
        game::BindSquadServices(c);
        game::RegisterGameTemplates(m_engine.GetTemplates());
        core::InstantiateInjected(c, m_engine, game::GameTemplateKeys::CameraRig, nullptr);

        std::string start;
        for (int i = 0; i < named; ++i) start += std::string(i ? ", " : "") + "\"Red\"";
        std::string items = extraItems;
        const int rows = static_cast<int>((trackLength - 40.0f) / 12.0f);
        for (int i = 0; i < rows; ++i)
            items += platform::Str(i ? ", " : "", R"({"type": "obstacle", "at": [)", (i % 2 ? 3.5 : -3.5), ", ", 10 + i * 12,
                                   R"(], "size": [1, 1, 0.5]}, {"type": "coin", "at": [-3.9, )", 14 + i * 12,
                                   R"(]}, {"type": "pencils", "at": [3.9, )", 16 + i * 12, R"(], "count": 1})");
        auto parsed = game::ParseLevelDescText(platform::Str(R"({"id": "bench", "trackLength": )", trackLength,
                                                           R"(, "trackWidth": 9, "startPencils": [)", start,
                                                           R"(], "coloring": false, "items": [)", items, "]}"));
        if (!parsed.Level) return;  // Ok() tells
        auto desc = parsed.Level;
        m_engine.GetTemplates().Register("bench_level", [desc](platform::GameObject& root) { game::BuildLevel(root, *desc); });
        m_level = core::InstantiateInjected(c, m_engine, "bench_level", nullptr).Get()->GetComponent<game::QuelmoLevelInfo>();
        m_level->Initialize(nullptr);
        m_engine.Step(1.0f / 60.0f);
        m_engine.Step(1.0f / 60.0f);
        m_level->Player()->StartMoving();
    }

    bool Ok() const { return m_level && m_level->Player(); }
    platform::Engine& Engine() { return m_engine; }
    game::player::PlayerController& Player() { return *m_level->Player(); }
    game::QuelmoLevelInfo& Level() { return *m_level; }

private:
    platform::ScopedLogCapture m_quiet;
    game::ColorsConfig m_colors;
    game::CommonGameConfig m_common;
    game::UpgradeParamsConfig m_upgrades;
    NoPreferences m_prefs;
    platform::Engine m_engine;
    platform::di::Container m_container;
    platform::haptics::NullHaptics m_haptics;
    game::QuelmoLevelInfo* m_level = nullptr;
};

// Frames of the running squad; it is put back at the start before the track ends.
void RunLevelFrames(benchmark::State& state, BenchLevel& bench) {
    if (!bench.Ok()) {
        state.SkipWithError("the bench level was refused");
        return;
    }
    platform::Engine& engine = bench.Engine();
    game::player::PlayerController& player = bench.Player();
    for (auto _ : state) {
        MeasuredFrame(engine);
        if (player.GetTransform().Position().z > 550.0f) {
            state.PauseTiming();
            player.GetTransform().SetPosition(glm::vec3(0.0f));
            state.ResumeTiming();
        }
    }
    state.counters["squad"] = static_cast<double>(player.Pencils().TotalCount());
}

void BM_LevelFrame(benchmark::State& state) {
    BenchLevel bench(static_cast<int>(state.range(0)), 600.0f);
    RunLevelFrames(state, bench);
}
BENCHMARK(BM_LevelFrame)->Arg(5)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The 200-pencil frame with ten animated props beside the track, each set off as the squad
// passes, and with ten red glass panes on it: each takes a pencil and shatters, and its
// pieces fall and lie on the ground for the rest of the run.
void BM_LevelFrameWithPanesAndProps(benchmark::State& state) {
    const char* kinds[] = {"cactus", "falling", "cup", "rotating", "stapler"};
    std::string items;
    for (int i = 0; i < 10; ++i) {
        items += platform::Str(R"({"type": "prop", "prop": ")", kinds[i % 5], R"(", "at": [)", (i % 2 ? 6.1 : -6.1), ", ", 20 + i * 50,
                               "]}, ");
        items += platform::Str(R"({"type": "glass", "at": [0, )", 40 + i * 50, R"(], "color": "Red", "size": [2.2, 1.6]}, )");
    }
    BenchLevel bench(200, 600.0f, items);
    RunLevelFrames(state, bench);
}
BENCHMARK(BM_LevelFrameWithPanesAndProps)->Unit(benchmark::kMicrosecond);

// A whole minute of the bench level with 50 pencils, from the start: one iteration is
// 3600 frames, the game alone (no bot, no panels).
void BM_SixtySecondLevel(benchmark::State& state) {
    constexpr int kFrames = 60 * 60;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            BenchLevel bench(50, 1000.0f);
            if (!bench.Ok()) {
                state.SkipWithError("the bench level was refused");
                break;
            }
            state.ResumeTiming();
            for (int i = 0; i < kFrames; ++i) MeasuredFrame(bench.Engine());
            frames += kFrames;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SixtySecondLevel)->Iterations(2)->Unit(benchmark::kMillisecond);

const game::QuelmoLevelInfo* FindLevelIn(const platform::GameObject& go) {
    if (!go.ActiveInHierarchy()) return nullptr;
    if (const auto* level = go.GetComponent<game::QuelmoLevelInfo>()) return level;
    for (const platform::Transform* child : go.GetTransform().Children())
        if (const auto* level = FindLevelIn(child->GetGameObject())) return level;
    return nullptr;
}

// The level on the screen, if any.
const game::QuelmoLevelInfo* FindLevel(platform::Engine& engine) {
    platform::SceneManager& scenes = engine.GetScenes();
    std::vector<platform::Scene*> all{&scenes.DontDestroyOnLoadScene()};
    for (int i = 0; i < scenes.SceneCount(); ++i) all.push_back(&scenes.GetSceneAt(i));
    for (const platform::Scene* scene : all)
        for (const platform::GameObject* root : scene->GetRootGameObjects())
            if (const auto* level = FindLevelIn(*root)) return level;
    return nullptr;
}

// The bot plays on until the next level ends (within a cap): true when one did. With
// `frames`, the frames are counted and go through MeasuredGameFrame.
bool PlayToLevelEnd(app::GameApp& game, app::Bot& bot, int64_t* frames = nullptr) {
    const size_t before = bot.Results().size();
    for (int frame = 0; frame < 60 * 120; ++frame) {
        bot.Think();
        if (frames) {
            MeasuredGameFrame(game);
            ++*frames;
        } else {
            game.Step();
        }
        if (bot.Results().size() > before) return true;
    }
    return false;
}

void PlayLevels(benchmark::State& state, const std::string& data);

// Start-up, then one bot that plays level after level: each iteration is the next level
// to its end (with the result screens of the one before), bot included.
void BM_WholeLevel(benchmark::State& state) {
    platform::ScopedLogCapture quiet;
    const std::string data = "/tmp/pencil-squad-bench-" + std::to_string(reinterpret_cast<uintptr_t>(&state));
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    PlayLevels(state, data);
    std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_WholeLevel)->Iterations(3)->Unit(benchmark::kMillisecond);

void PlayLevels(benchmark::State& state, const std::string& data) {
    app::GameOptions options;
    options.DataDirectory = data;
    app::GameApp game(options);
    app::BotOptions botOptions;
    botOptions.Levels = 1000;  // one bot for the whole run: it knows which levels it has seen end
    app::Bot bot(game, botOptions);
    if (!game.Start()) {
        state.SkipWithError("start-up failed");
        return;
    }
    for (int frame = 0; frame < 60 * 60 && !game.IsStartupFinished(); ++frame) game.Step();
    if (!PlayToLevelEnd(game, bot)) {
        state.SkipWithError("the first level did not end");
        return;
    }
    int levels = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (!PlayToLevelEnd(game, bot, &frames)) {
            state.SkipWithError("a level did not end");
            break;
        }
        ++levels;
    }
    state.counters["levels_per_s"] = benchmark::Counter(levels, benchmark::Counter::kIsRate);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

// The second level (level_02) from a fresh data folder, from its first frame on the
// screen to its end, timing only the game's frames: the bot's thinking, start-up, the
// first level and its result screens are left out. Each iteration starts a new game.
void BM_WholeLevelGameOnly(benchmark::State& state) {
    platform::ScopedLogCapture quiet;
    const std::string data = "/tmp/pencil-squad-bench-game-" + std::to_string(reinterpret_cast<uintptr_t>(&state));
    int64_t frames = 0;
    std::error_code ignored;
    for (auto _ : state) {
        std::filesystem::remove_all(data, ignored);
        app::GameOptions options;
        options.DataDirectory = data;
        app::GameApp game(options);
        app::BotOptions botOptions;
        botOptions.Levels = 1000;
        app::Bot bot(game, botOptions);
        if (!game.Start()) {
            state.SkipWithError("start-up failed");
            break;
        }
        for (int frame = 0; frame < 60 * 60 && !game.IsStartupFinished(); ++frame) game.Step();
        if (!PlayToLevelEnd(game, bot)) {
            state.SkipWithError("the first level did not end");
            break;
        }
        // The first level's result screens, up to the second level on the screen.
        const std::string first = bot.Results().back().Id;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            const game::QuelmoLevelInfo* level = FindLevel(game.Engine());
            if (level && level->GetGameObject().Name() != first) break;
            bot.Think();
            game.Step();
        }
        double seconds = 0.0;
        const size_t before = bot.Results().size();
        for (int frame = 0; frame < 60 * 120 && bot.Results().size() == before; ++frame) {
            bot.Think();
            const auto started = std::chrono::steady_clock::now();
            MeasuredGameFrame(game);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            ++frames;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(data, ignored);
}
// Two plays: scripts/bench divides its instruction count by them.
BENCHMARK(BM_WholeLevelGameOnly)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
