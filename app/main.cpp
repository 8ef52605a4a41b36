// The game's entry point. For now it starts the engine headless, loads the start-up
// scene, runs a few frames and exits.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace {

int ParseFrames(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--frames") == 0) return std::max(1, std::atoi(argv[i + 1]));
    return 10;
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = ParseFrames(argc, argv);
    platform::EngineOptions options;
    options.RealClock = std::make_shared<platform::SteadyRealClock>();
    platform::Engine engine(options);
    engine.GetApplication().SetTargetFrameRate(60);
    engine.GetScenes().RegisterScene("Startup", 0, [](platform::Scene& scene) { scene.CreateGameObject("CoreLoader"); });
    engine.GetScenes().LoadScene(0, platform::LoadSceneMode::Single);

    constexpr float kFrame = 1.0f / 60.0f;
    for (int i = 0; i < frames && !engine.IsQuitRequested(); ++i) engine.Step(kFrame);

    platform::Log::Info(platform::Str("pencil-squad: ran ", engine.GetTime().FrameCount(), " frames headless"));
    return engine.GetTime().FrameCount() == frames ? EXIT_SUCCESS : EXIT_FAILURE;
}
