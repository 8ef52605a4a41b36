#pragma once
// Builds the first scene: the start-up driver with its loading screen, splash and
// camera, wired to the project container's controllers. The game's name on the loading
// screen comes from the game (core::CoreLayerSettings::GameTitle).

#include <string>

#include "platform/di/container.h"
#include "platform/engine/scene.h"

namespace core {

class CoreLoader;

struct StartupScene {
    static constexpr const char* Name = "Startup";
    static CoreLoader& Build(platform::Scene& scene, platform::di::Container& project,
                             const std::string& gameTitle = {});
};

}  // namespace core
