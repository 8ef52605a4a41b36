#include "core/modules/module_scene_loader.h"

#include <algorithm>

#include "core/modules/module_context.h"
#include "platform/log/log.h"

namespace core {

ModuleSceneLoader::ModuleSceneLoader(platform::Engine& engine, platform::di::Container& project)
    : m_engine(engine), m_project(project) {
    // The handle watches the signal: the engine may already be gone when the project
    // container goes last.
    m_sceneLoaded = m_engine.GetScenes().SceneLoaded.Connect(
        [this](platform::Scene& scene, platform::LoadSceneMode) { OnSceneLoaded(scene); });
}

std::shared_ptr<platform::AsyncOperation> ModuleSceneLoader::LoadScene(const std::string& name,
                                                                       platform::LoadSceneMode mode,
                                                                       ExtraBindings extraBindings) {
    auto operation = m_engine.GetScenes().LoadSceneAsync(name, mode);
    if (operation) m_requests.push_back(Request{name, std::move(extraBindings)});
    return operation;
}

void ModuleSceneLoader::OnSceneLoaded(platform::Scene& scene) {
    auto it = std::find_if(m_requests.begin(), m_requests.end(),
                           [&](const Request& request) { return request.Name == scene.Name(); });
    if (it == m_requests.end()) return;
    Request request = std::move(*it);
    m_requests.erase(it);

    auto& context = scene.CreateGameObject("SceneContext").AddComponent<ModuleContext>();
    try {
        context.Install(m_project.CreateSubContainer(), [&](platform::di::Container& container) {
            if (request.Extra) request.Extra(scene, container);
        });
    } catch (const std::exception& error) {
        platform::Log::Error(platform::Str("Scene '", scene.Name(), "' cannot set up its context: ", error.what()));
        context.Unload();
    }
}

}  // namespace core
