// Start-up headless: from an empty data folder to the end of the loader's LoadApp.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_app.h"
#include "core/loading/core_loader.h"
#include "platform/log/log.h"

namespace {

void BM_StartupToEndOfLoadApp(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "pencil-squad-bench-startup";
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        app::GameOptions options;
        options.DataDirectory = data.string();
        app::GameApp game(options);
        game.Start();
        frames = 0;
        while (!(core::CoreLoader::Instance() && core::CoreLoader::Instance()->IsLoadFinished()) && frames < 10000) {
            game.Step();
            ++frames;
        }
    }
    state.counters["frames"] = frames;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToEndOfLoadApp)->Unit(benchmark::kMicrosecond);

}  // namespace
