// Cost of shattering one glass pane as the game builds it: a pane's StartSlicing from its
// centre (the cuts, the re-cuts at the default noise, and the pieces' colliders and bodies),
// the splinter effect, with and without the three strips first. The pieces are cleared between runs, untimed.
#include <benchmark/benchmark.h>

#include "game/obstacles/glass.h"
#include "game/obstacles/glass_template.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace {

void Shatter(benchmark::State& state, bool partSlice) {
    platform::Engine engine;
    game::RegisterGlassTemplates(engine.GetTemplates());
    for (auto _ : state) {
        state.PauseTiming();
        auto& holder = engine.CreateGameObject("glass");
        game::GlassDesc desc;
        desc.PartSlice = partSlice;
        game::GlassPaneShape shape;
        shape.Size = partSlice ? glm::vec2(3.2f, 1.8f) : glm::vec2(2.2f, 1.6f);
        game::Glass& glass = game::BuildGlassPane(holder, desc, shape);
        const glm::vec3 centre = glass.Pane()->GetTransform().Position();
        state.ResumeTiming();
        glass.StartSlicing({centre});
        benchmark::DoNotOptimize(glass.Parts().size());
        state.PauseTiming();
        engine.DestroyAllObjects();
        state.ResumeTiming();
    }
}

void BM_ShatterPane(benchmark::State& state) { Shatter(state, false); }
BENCHMARK(BM_ShatterPane);

void BM_ShatterPaneInStrips(benchmark::State& state) { Shatter(state, true); }
BENCHMARK(BM_ShatterPaneInStrips);

}  // namespace
