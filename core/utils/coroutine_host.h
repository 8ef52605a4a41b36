#pragma once
// Runs routines for services that are not scene objects (start-up sub-loaders,
// commands that poll): one hidden object, kept across scene loads, owns them.

#include "core/utils/root_singleton_manager.h"

namespace core {

class CoroutineHost final : public RootSingletonManager<CoroutineHost> {
public:
    // Starts the routine on the engine's host, making the host on first use.
    static platform::RoutineHandle Run(platform::Engine& engine, platform::Routine routine) {
        CoroutineHost* host = Instance();
        if (!host) host = &engine.CreateGameObject("CoroutineHost").AddComponent<CoroutineHost>();
        return host->StartRoutine(std::move(routine));
    }
    static void Stop(platform::RoutineHandle handle) {
        if (CoroutineHost* host = Instance()) host->StopRoutine(handle);
    }
};

}  // namespace core
