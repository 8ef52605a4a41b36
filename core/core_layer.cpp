/*
 * Hooks the framework into the engine and the project: types, layers and templates are registered
 * at once, while the start-up scene and the installers are handed over to be run later. The
 * callbacks passed on here reach back into the project when they are called.
 */
#include "core/core_layer.h"

#include "core/audio/audio_installer.h"
#include "core/geo/ip_api_installer.h"
#include "core/installers/core_types.h"
#include "core/installers/project_context.h"
#include "core/installers/ui_installer.h"
#include "core/loading/startup_scene.h"
#include "core/utils/layers.h"
#include "platform/engine/engine.h"

namespace core {

void RegisterCoreLayer(const LayerRegistry& layer, const CoreLayerSettings& settings) {
    RegisterCoreTypes();
    Layers::EnsureFrameworkLayers(layer.Engine.GetLayers());
    UIInstaller::RegisterDefaultTemplates(layer.Engine.GetTemplates());
    ProjectContext& project = layer.Project;
    // The container is asked for when the scene is built, not now. The project is held by
    // reference and must outlive this callback; the title is copied, so the settings need not.
    layer.Engine.GetScenes().RegisterScene(StartupScene::Name, 0,
                                           [&project, title = settings.GameTitle](platform::Scene& scene) {
                                               StartupScene::Build(scene, project.Container(), title);
                                           });
    project.Installers().push_back(std::make_shared<UIInstaller>());
    project.Installers().push_back(std::make_shared<AudioInstaller>(settings.Sounds));
    // ReadResource is looked up at each call, so a reader assigned after registration is still
    // used; with none set, any name gives nullopt.
    project.Installers().push_back(std::make_shared<IpApiInstaller>(
        [&project](const std::string& name) -> std::optional<std::string> {
            return project.ReadResource ? project.ReadResource(name) : std::nullopt;
        }));
}

}  // namespace core
