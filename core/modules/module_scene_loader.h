#pragma once
// The project's scene loader for module scenes: loads a scene by name and gives it a
// scene context (a ModuleContext on a "SceneContext" object in the scene) whose
// container is a child of the project container, with extra bindings installed into
// it. The context is set up from the scene-loaded notification; this loader
// subscribes when it is made, so it runs before the commands that wait for the same
// notification.

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/common/subscription.h"
#include "platform/di/container.h"
#include "platform/di/inject.h"
#include "platform/engine/engine.h"

namespace core {

class ModuleSceneLoader {
public:
    using ExtraBindings = std::function<void(platform::Scene& scene, platform::di::Container& container)>;
    using Inject = platform::di::Inject<platform::Engine, platform::di::Container>;

    ModuleSceneLoader(platform::Engine& engine, platform::di::Container& project);
    ModuleSceneLoader(const ModuleSceneLoader&) = delete;
    ModuleSceneLoader& operator=(const ModuleSceneLoader&) = delete;

    // Null (logged by the scene manager) for an unknown scene.
    std::shared_ptr<platform::AsyncOperation> LoadScene(const std::string& name, platform::LoadSceneMode mode,
                                                        ExtraBindings extraBindings);

private:
    struct Request {
        std::string Name;
        ExtraBindings Extra;
    };
    void OnSceneLoaded(platform::Scene& scene);

    platform::Engine& m_engine;
    platform::di::Container& m_project;
    std::deque<Request> m_requests;
    platform::Subscription m_sceneLoaded;
};

}  // namespace core
