// Start-up in the window to the first rendered frame: the window and its pipelines, the
// game's start-up from an empty data folder, and one step drawn through the GL backend
// (scene and canvases) and presented.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/default/bench/bench_window_startup
// Without a display the benchmark is skipped with a message and the program exits 0.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/game_app.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/sdl/asset_sprites.h"
#include "platform/sdl/gl_render_backend.h"
#include "platform/sdl/window_runner.h"

namespace {

void BM_WindowStartupToFirstFrame(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "pencil-squad-bench-window-startup";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        app::GameOptions options;
        options.DataDirectory = data.string();
        app::GameApp game(options);
        platform::sdl::WindowRunner window(game.Engine());
        if (!window.IsReady()) {
            state.SkipWithError("no display: run under xvfb-run (skipped)");
            break;
        }
        if (!game.Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        platform::sdl::AssetSprites sprites(game.Assets());
        window.SetSprites(&sprites);
        auto backend = std::make_shared<platform::sdl::GlRenderBackend>();
        backend->Attach(window);
        platform::RenderSystem renders(game.Engine(), backend);
        window.PollEvents();
        game.Step();
        window.Render();
        glFinish();
        window.Present();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_WindowStartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
