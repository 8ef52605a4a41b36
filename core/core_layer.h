#pragma once
// The one place the framework registers what it brings to a game. Every layer has such an
// entry point (core::RegisterCoreLayer, gamecore::RegisterGameCoreLayer,
// game::RegisterGameLayer, meta::RegisterMetaLayer); the app calls them in layer order
// before the project container is built.

#include <memory>
#include <string>

namespace platform {
class Engine;
}

namespace core {

class AudioDatabase;
class ProjectContext;

// What a layer registers into: the engine (templates, layers, scenes) and the project
// (its installer lists and container).
struct LayerRegistry {
    platform::Engine& Engine;
    ProjectContext& Project;
};

struct CoreLayerSettings {
    // The game's name on the start-up screen.
    std::string GameTitle;
    // The sound database the audio installer binds (none: no clips).
    std::shared_ptr<AudioDatabase> Sounds;
};

// Core's types, the UI's default templates (UI manager, panel layer, stock panels), the
// start-up scene (build index 0, with the game's title) and the UI and audio installers.
// Core's own panel rows need no listing: the UI manager always reads them.
void RegisterCoreLayer(const LayerRegistry& layer, const CoreLayerSettings& settings);

}  // namespace core
