// Frame time in the window under whatever GL the display has (Mesa's software
// renderer under xvfb-run):
// - BM_WindowFrame: ~200 pencils wearing down, a track with borders, and the front row's
//   trails on the ground, through the render list, the GL backend and a swap;
// - BM_WindowLevelFrame: the game itself in its window, the bot playing the first level,
//   timed while the squad runs along the track (game step, scene, canvases, swap).
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/default/bench/bench_window_frame
// Without a display the benchmark is skipped with a message and the program exits 0.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "app/bot.h"
#include "app/game_app.h"
#include "game/pencil/pencil_mesh.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"
#include "platform/sdl/asset_sprites.h"
#include "platform/sdl/gl_render_backend.h"
#include "platform/sdl/window_runner.h"

namespace {

using namespace platform;

constexpr int kPencils = 200;
constexpr int kTrails = 10;

struct Level {
    std::vector<SkinnedMeshRenderer*> Pencils;
    std::vector<Transform*> Movers;
};

MaterialPtr Colour(glm::vec4 c, const char* shader = "Standard") {
    auto m = std::make_shared<Material>(shader);
    m->SetColor(c);
    return m;
}

Level BuildLevel(Engine& engine) {
    Level level;
    GameObject& eye = engine.CreateGameObject("camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.GetTransform().SetPosition({0, 9, -10});
    eye.GetTransform().SetRotation(glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0)));
    eye.AddComponent<Camera>().FieldOfView = 60.0f;
    GameObject& sun = engine.CreateGameObject("sun");
    sun.GetTransform().SetRotation(glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0.3f, 0)));
    sun.AddComponent<Light>();

    GameObject& track = engine.CreateGameObject("track");
    track.AddComponent<MeshFilter>(meshes::Plane(10, 120, 4, 40));
    track.AddComponent<MeshRenderer>(Colour({0.95f, 0.93f, 0.88f, 1}));
    for (float side : {-5.2f, 5.2f}) {
        GameObject& border = engine.CreateGameObject("border");
        border.GetTransform().SetPosition({side, 0.25f, 0});
        border.AddComponent<MeshFilter>(meshes::Box({0.4f, 0.5f, 120}));
        border.AddComponent<MeshRenderer>(Colour({0.9f, 0.4f, 0.3f, 1}));
    }

    MeshPtr pencil = game::pencil::BuildPencilMesh();
    auto tip = Colour({0.9f, 0.75f, 0.55f, 1});
    auto body = Colour({1, 1, 1, 1});
    const glm::vec4 palette[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.6f, 0.9f, 1}, {0.3f, 0.8f, 0.3f, 1}, {0.95f, 0.8f, 0.2f, 1}};
    for (int i = 0; i < kPencils; ++i) {
        GameObject& go = engine.CreateGameObject("pencil");
        go.GetTransform().SetPosition({float(i % 20) * 0.4f - 3.8f, 0, float(i / 20) * 0.5f});
        auto& r = go.AddComponent<SkinnedMeshRenderer>(pencil);
        r.SetSharedMaterials({body, tip});
        MaterialPropertyBlock block;
        block.SetColor("_Color", palette[i % 4]);
        r.SetPropertyBlock(block);
        level.Pencils.push_back(&r);
        level.Movers.push_back(&go.GetTransform());
        if (i < kTrails) {
            GameObject& pen = engine.CreateGameObject("trail");
            pen.GetTransform().SetParent(&go.GetTransform());
            pen.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
            auto& trail = pen.AddComponent<TrailRenderer>();
            trail.Alignment = TrailAlignment::TransformZ;
            trail.StartWidth = trail.EndWidth = 0.2f;
            trail.Time = 3.0f;
            trail.StartColor = palette[i % 4];
            trail.SetSharedMaterial(Colour({1, 1, 1, 1}, "Unlit/Trail"));
        }
    }
    return level;
}

bool WindowOr(benchmark::State& state, sdl::WindowRunner& runner) {
    if (runner.IsReady()) return true;
    state.SkipWithError("no display: run under xvfb-run (skipped)");
    return false;
}

void BM_WindowFrame(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    Engine engine;
    sdl::WindowRunner runner(engine);
    if (!WindowOr(state, runner)) return;
    auto backend = std::make_shared<sdl::GlRenderBackend>();
    backend->Attach(runner);
    RenderSystem renders(engine, backend);
    Level level = BuildLevel(engine);
    int64_t frame = 0;
    auto stepOnce = [&] {
        ++frame;
        // The squad moves forward and sways; every pencil wears a little each frame.
        const float t = float(frame) / 60.0f;
        for (size_t i = 0; i < level.Movers.size(); ++i) {
            glm::vec3 p = level.Movers[i]->Position();
            p.z += 0.05f;
            p.x += 0.01f * std::sin(t * 2.0f + float(i));
            level.Movers[i]->SetPosition(p);
            level.Pencils[i]->SetBlendShapeWeight(0, std::fmod(t * 10.0f + float(i), 100.0f));
        }
        engine.Step(1.0f / 60.0f);
        runner.PollEvents();
        runner.Render();
        glFinish();
        runner.Present();
    };
    for (int i = 0; i < 60; ++i) stepOnce();  // trails grow, caches fill
    for (auto _ : state) stepOnce();
    state.counters["draw_calls"] = double(runner.Scene().DrawCalls());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time: a frame's cost is mostly the GPU's and the driver's, which the main
// thread's CPU time leaves out (fps would read several times too high).
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The window program's loop at the fixed frame time, so the timed frames are the same
// stretch of the level on every machine: start-up and the first seconds of the level
// untimed, then frames with the squad on the track (the finish comes some 600 frames on).
void BM_WindowLevelFrame(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "pencil-squad-bench-window-level";
    std::filesystem::remove_all(data);
    {
        app::GameOptions options;
        options.DataDirectory = data.string();
        app::GameApp game(options);
        sdl::WindowRunner runner(game.Engine());
        if (!WindowOr(state, runner)) return;
        if (!game.Start()) {
            state.SkipWithError("the game did not start");
            return;
        }
        sdl::AssetSprites sprites(game.Assets());
        runner.SetSprites(&sprites);
        auto backend = std::make_shared<sdl::GlRenderBackend>();
        backend->Attach(runner);
        game.Render().SetBackend(backend);
        struct DetachScene {
            RenderSystem& Render;
            ~DetachScene() { Render.SetBackend(nullptr); }
        } detachScene{game.Render()};
        app::BotOptions botOptions;
        botOptions.Levels = 1;
        app::Bot bot(game, botOptions);
        auto frame = [&] {
            runner.PollEvents();
            if (game.IsStartupFinished()) bot.Think();
            game.Step(app::GameApp::FrameTime);
            runner.Render();
            glFinish();
            runner.Present();
        };
        constexpr int64_t kOnTheTrack = 250;
        while (game.Engine().GetTime().FrameCount() < kOnTheTrack) frame();
        for (auto _ : state) frame();
        state.counters["draw_calls"] = double(runner.Scene().DrawCalls());
        state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_WindowLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(400)->UseRealTime();

}  // namespace
