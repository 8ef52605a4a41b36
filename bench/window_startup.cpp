// Start-up in the window to the first rendered frame: the window and its pipelines, the
// game's start-up from an empty data folder, and one step drawn through the GL backend
// (scene and canvases) and presented. The teardown is not timed.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/default/bench/bench_window_startup
// Without a display the benchmark is skipped with a message and the program exits 0.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "app/game_app.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/sdl/asset_sprites.h"
#include "platform/sdl/gl_render_backend.h"
#include "platform/sdl/window_runner.h"

namespace {

// The window program's objects, in the order it builds them (and tears them down).
struct WindowGame {
    explicit WindowGame(app::GameOptions options) : Game(std::move(options)), Window(Game.Engine()) {}
    ~WindowGame() {
        Game.Render().SetBackend(nullptr);  // the backend's GL objects go before the window
        Sprites.reset();
    }
    app::GameApp Game;
    platform::sdl::WindowRunner Window;
    std::optional<platform::sdl::AssetSprites> Sprites;
    std::shared_ptr<platform::sdl::GlRenderBackend> Backend;
};

void BM_WindowStartupToFirstFrame(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "pencil-squad-bench-window-startup";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        app::GameOptions options;
        options.DataDirectory = data.string();
        auto run = std::make_unique<WindowGame>(options);
        if (!run->Window.IsReady()) {
            state.SkipWithError("no display: run under xvfb-run (skipped)");
            break;
        }
        if (!run->Game.Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        run->Sprites.emplace(run->Game.Assets());
        run->Window.SetSprites(&*run->Sprites);
        run->Backend = std::make_shared<platform::sdl::GlRenderBackend>();
        run->Backend->Attach(run->Window);
        run->Game.Render().SetBackend(run->Backend);
        run->Window.PollEvents();
        run->Game.Step();
        run->Window.Render();
        glFinish();
        run->Window.Present();

        state.PauseTiming();
        // Start-up runs to its end before the game goes: torn down one frame in, the
        // game's loading routine outlives the services it waits on.
        for (int frame = 0; frame < 60 * 60 && !run->Game.IsStartupFinished(); ++frame) run->Game.Step();
        run.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_WindowStartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
