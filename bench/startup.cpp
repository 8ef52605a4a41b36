// Start-up headless, as `pencil-squad --headless` runs it: from an empty data folder to
// the loading screen hidden over the main module, the privacy popup of a first start
// accepted through its buttons. A start-up that does not end is an error, not a figure.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/bot.h"
#include "app/game_app.h"
#include "platform/log/log.h"

namespace {

void BM_StartupToMainModule(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "pencil-squad-bench-startup";
    constexpr int kFrameCap = 60 * 60;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        app::GameOptions options;
        options.DataDirectory = data.string();
        app::GameApp game(options);
        game.Start();
        app::Bot consent(game, {});
        frames = 0;
        while (!game.IsStartupFinished() && frames < kFrameCap) {
            consent.AcceptConsent();
            game.Step();
            ++frames;
        }
        if (!game.IsStartupFinished()) {
            state.SkipWithError("start-up did not reach the main module");
            break;
        }
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToMainModule)->Unit(benchmark::kMicrosecond);

}  // namespace
