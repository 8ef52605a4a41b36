// Cost of one frame of the open gallery in the headless game: every room built from the
// gallery document with its frames, decorations and camera mixers, the room panel and the
// coins panel up, and each room's visitors walking. The saved progress has every frame's
// picture complete, so the game opens the gallery at start-up and waits there.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "meta/gallery/scene_controller.h"
#include "meta/gallery/visitors/visitors_controller.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace {

void WriteProgress(const std::string& folder, int completed) {
    std::filesystem::create_directories(folder);
    nlohmann::json record = {{"Progress", {{"Id", completed}, {"Parts", nlohmann::json::array()}}},
                             {"LastUnlockPictureId", -1}};
    nlohmann::json prefs = {{"Modules.Core.Modules.Scripts.Model.GameData.GameDataModel", record.dump()}};
    std::ofstream(folder + "/prefs.json") << prefs.dump();
}

meta::gallery::SceneController* OpenGallery(platform::Engine& engine) {
    platform::GameObject* object = engine.Find("gallery").Get();
    return object ? object->GetComponent<meta::gallery::SceneController>() : nullptr;
}

void BM_GalleryFrame(benchmark::State& state) {
    platform::ScopedLogCapture quiet;
    const std::string data = "/tmp/pencil-squad-bench-gallery-" + std::to_string(reinterpret_cast<uintptr_t>(&state));
    std::filesystem::remove_all(data);
    WriteProgress(data, 14);
    app::GameOptions options;
    options.DataDirectory = data;
    options.Seed = 1;
    app::GameApp game(options);
    if (!game.Start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    meta::gallery::SceneController* scene = nullptr;
    for (int frame = 0; frame < 60 * 60 && !scene; ++frame) {
        game.Step(1.0f / 60.0f);
        scene = OpenGallery(game.Engine());
    }
    if (!scene) {
        state.SkipWithError("the gallery did not open");
        return;
    }
    for (int frame = 0; frame < 120; ++frame) game.Step(1.0f / 60.0f);  // the crowds under way
    for (auto _ : state) game.Step(1.0f / 60.0f);
    int visitors = 0;
    for (const auto& room : scene->Rooms())
        if (auto* r = room.Get())
            if (auto* crowd = r->m_visitorsController.Get()) visitors += static_cast<int>(crowd->Visitors().size());
    state.counters["rooms"] = static_cast<double>(scene->Rooms().size());
    state.counters["visitors"] = visitors;
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_GalleryFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
