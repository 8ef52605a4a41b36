// Cost of one frame of a gallery room's crowd: the game's visitor templates walking
// between standing points in front of six pictures over a U-shaped floor (paths bend
// round the room's middle), idling, showing reactions and, every ten seconds, reacting to
// a reveal. Arg: the crowd size.
#include <benchmark/benchmark.h>

#include "game/progress/game_data.h"
#include "meta/gallery/slots/picture_item.h"
#include "meta/gallery/visitors/visitor.h"
#include "meta/gallery/visitors/visitor_point.h"
#include "meta/gallery/visitors/visitor_reactions.h"
#include "meta/gallery/visitors/visitor_templates.h"
#include "meta/gallery/visitors/visitors_controller.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace {

using namespace meta::gallery;

struct Scene : IVisitorsScene {
    VisitorReactionsController* Reactions = nullptr;
    VisitorReactionsController* VisitorReactions() override { return Reactions; }
};

void BM_VisitorsFrame(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    platform::Engine engine;
    RegisterVisitorTemplates(engine);
    platform::GameObject& gallery = engine.CreateGameObject("Gallery");
    Scene scene;
    scene.Reactions = &BuildVisitorReactions(gallery);
    scene.Reactions->Initialize();

    platform::GameObject& room = engine.CreateGameObject("Room", &gallery.GetTransform());
    // Pictures on the outer walls of a U: three on the left arm, three on the right.
    std::vector<VisitorPointPlacement> placements;
    std::vector<meta::PictureItem*> pictures;
    for (int i = 0; i < 6; ++i) {
        platform::GameObject& object = engine.CreateGameObject("Picture", &room.GetTransform());
        const bool left = i < 3;
        const float z = 2.0f + 5.0f * static_cast<float>(i % 3);
        object.GetTransform().SetLocalPosition({left ? -0.5f : 12.5f, 1.5f, z});
        auto& picture = object.AddComponent<meta::PictureItem>(meta::PictureItemDesc{"frame", i, {}});
        pictures.push_back(&picture);
        VisitorPointPlacement placement{&picture, {}};
        for (int j = 0; j < 3; ++j) placement.Points.push_back({left ? 1.0f : 11.0f, 0.0f, z - 1.0f + j});
        placements.push_back(placement);
    }
    const std::vector<glm::vec2> floor{{0, -1}, {12, -1}, {12, 15}, {9, 15}, {9, 4}, {3, 4}, {3, 15}, {0, 15}};
    const int crowd = static_cast<int>(state.range(0));
    VisitorsControllerDesc desc;
    desc.DefaultVisitorsCount = crowd - 5;  // with the six revealed pictures below
    VisitorsController& controller = BuildVisitorsController(room, floor, placements, desc);
    game::GameData data;
    data.Progress = game::GameData::ColoringProgress{6, {}};
    controller.SetGameData([&data] { return &data; });
    controller.Initialize(scene);
    for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60.0f);  // under way

    int64_t frames = 0;
    int walking = 0;
    for (auto _ : state) {
        engine.Step(1.0f / 60.0f);
        ++frames;
        // Now and then a reveal gathers the crowd in front of a picture.
        if (frames % 600 == 0) controller.PictureUnlocked(*pictures[static_cast<size_t>(frames / 600 % 6)]);
    }
    for (Visitor* v : controller.Visitors()) walking += v->IsWalking() ? 1 : 0;
    state.counters["visitors"] = static_cast<double>(controller.Visitors().size());
    state.counters["walking_at_end"] = walking;
}
BENCHMARK(BM_VisitorsFrame)->Arg(3)->Arg(8)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
