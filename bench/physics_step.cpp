// Cost of one fixed physics step: N trigger spheres on kinematic bodies moving along a
// track through ~300 static boxes (obstacles, coins, pencils lying about), as a level
// with a squad of N pencils has. Each iteration moves the squad and runs one step.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"

namespace {

using namespace platform;
using namespace platform::physics;

void BM_PhysicsStep(benchmark::State& state) {
    Engine engine;
    PhysicsWorld& world = PhysicsWorld::Of(engine);
    // Static boxes in a 6 wide, 300 long track: 6 lanes x 50 rows.
    for (int row = 0; row < 50; ++row)
        for (int lane = 0; lane < 6; ++lane) {
            GameObject& go = engine.CreateGameObject("item");
            go.GetTransform().SetPosition({-2.5f + lane, 0.5f, 6.0f * row});
            auto& box = go.AddComponent<BoxCollider>();
            box.Size = {0.6f, 1.0f, 0.6f};
            box.IsTrigger = (row + lane) % 2 == 0;
        }
    const int movers = static_cast<int>(state.range(0));
    std::vector<Transform*> squad;
    for (int i = 0; i < movers; ++i) {
        GameObject& go = engine.CreateGameObject("pencil");
        go.GetTransform().SetPosition({-2.0f + 0.2f * (i % 20), 0.5f, 0.2f * (i / 20)});
        go.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true});
        auto& s = go.AddComponent<SphereCollider>();
        s.Radius = 0.1f;
        s.IsTrigger = true;
        squad.push_back(&go.GetTransform());
    }
    const float dt = engine.GetTime().FixedDeltaTime();
    float travelled = 0.0f;
    for (auto _ : state) {
        travelled += 5.0f * dt;
        if (travelled > 280.0f) travelled = 0.0f;
        for (size_t i = 0; i < squad.size(); ++i)
            squad[i]->SetPosition({-2.0f + 0.2f * static_cast<float>(i % 20), 0.5f, 0.2f * static_cast<float>(i / 20) + travelled});
        world.Simulate(dt);
    }
    state.counters["movers"] = movers;
    state.counters["pairs"] = static_cast<double>(world.PairCount());
}
BENCHMARK(BM_PhysicsStep)->Arg(5)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
