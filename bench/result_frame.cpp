// The frames of the result screen after a won level in the headless game: the result
// panel with its widgets, the coins counter, the coins' flight and the panels closing,
// against one frame of gameplay in the same run (both in microseconds per frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "app/bot.h"
#include "app/game_app.h"
#include "core/ui/ui_manager.h"
#include "gamecore/result/result_panel.h"
#include "platform/log/log.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_ResultScreenFrame(benchmark::State& state) {
    platform::ScopedLogCapture quiet;
    const std::string data = "/tmp/pencil-squad-bench-result-" + std::to_string(reinterpret_cast<uintptr_t>(&state));
    app::GameOptions options;
    options.DataDirectory = data;
    options.Seed = 1;
    app::GameApp game(options);
    app::BotOptions botOptions;
    botOptions.Levels = 1;
    if (!app::Bot(game, botOptions).Run({})) {
        state.SkipWithError("the first level did not end");
        return;
    }
    auto& ui = game.Project().Container().Resolve<core::UIManager>();
    double resultSeconds = 0.0, playSeconds = 0.0;
    int64_t resultFrames = 0, playFrames = 0;
    for (auto _ : state) {
        // One level: its gameplay frames, then its result screen's until the panel closes.
        app::Bot bot(game, botOptions);
        bool onResult = false;
        for (int frame = 0; frame < 60 * 180; ++frame) {
            const bool showing = ui.IsShow<gamecore::ResultPanel>();
            if (onResult && !showing) break;
            onResult = onResult || showing;
            const auto begin = Clock::now();
            bot.Think();
            game.Step();
            const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
            (onResult ? resultSeconds : playSeconds) += seconds;
            ++(onResult ? resultFrames : playFrames);
        }
    }
    if (resultFrames == 0) {
        state.SkipWithError("no result screen showed");
        return;
    }
    state.counters["result_us_per_frame"] = 1e6 * resultSeconds / static_cast<double>(resultFrames);
    state.counters["play_us_per_frame"] = 1e6 * playSeconds / static_cast<double>(playFrames ? playFrames : 1);
    state.counters["result_frames"] = static_cast<double>(resultFrames);
}
BENCHMARK(BM_ResultScreenFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
