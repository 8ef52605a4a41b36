#pragma once
// Builds the first scene: the start-up driver with its loading screen, splash and
// camera, wired to the project container's controllers.

#include "platform/di/container.h"
#include "platform/engine/scene.h"

namespace core {

class CoreLoader;

struct StartupScene {
    static constexpr const char* Name = "Startup";
    static CoreLoader& Build(platform::Scene& scene, platform::di::Container& project);
};

}  // namespace core
