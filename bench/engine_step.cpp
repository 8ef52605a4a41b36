// Cost of one Engine::Step over 1,000 objects with one trivially updating component
// each: the per-frame overhead of the loop itself (update passes, routine and
// scheduler passes, input and clock bookkeeping).
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"

namespace {

class Spinner : public platform::Component {
public:
    float Angle = 0.0f;

protected:
    void Update() override { Angle += GetTime().DeltaTime(); }
};

void BM_EngineStep(benchmark::State& state) {
    platform::Engine engine;
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects; ++i) engine.CreateGameObject("spinner").AddComponent<Spinner>();
    engine.Step(1.0f / 60.0f);  // Awake/Start out of the way
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.counters["objects"] = objects;
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(objects), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
