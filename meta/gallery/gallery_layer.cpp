/*
 * Registers the gallery's templates with the engine and puts an instance of the gallery into the
 * game's scene on every load of it. The document is read once, at registration, and later loads
 * only instantiate the registered template.
 */
#include "meta/gallery/gallery_layer.h"

#include "core/installers/project_context.h"
#include "core/ui/injected_template.h"
#include "meta/gallery/gallery_builder.h"
#include "platform/common/subscription.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace meta::gallery {

namespace {

// Keeps the scene hook for as long as the engine lives.
class GallerySceneHook {
public:
    explicit GallerySceneHook(platform::Engine&) {}
    platform::Subscription Loaded;
};

}  // namespace

void RegisterGallery(const core::LayerRegistry& layer) {
    GalleryDesc desc;
    std::optional<std::string> text =
        layer.Project.ReadResource ? layer.Project.ReadResource(GalleryTemplateKeys::Resource) : std::nullopt;
    // Without a readable document desc stays at its defaults, and the templates are still
    // registered, so the scene hook has something to instantiate.
    if (!text)
        platform::Log::Error(platform::Str("The gallery document '", GalleryTemplateKeys::Resource,
                                           "' is missing: the gallery has no rooms"));
    else if (auto read = ReadGalleryDesc(*text, GalleryTemplateKeys::Resource))
        desc = std::move(*read);
    platform::Engine& engine = layer.Engine;
    RegisterGalleryTemplates(engine.GetTemplates(), desc);

    core::ProjectContext& project = layer.Project;
    auto& hook = engine.GetExtension<GallerySceneHook>();
    // The handler keeps references to the engine and the project, so both must outlive this
    // connection.
    hook.Loaded = engine.GetScenes().SceneLoaded.Connect([&engine, &project](platform::Scene& scene, platform::LoadSceneMode) {
        if (scene.BuildIndex() != kGameSceneIndex) return;
        auto gallery = core::InstantiateInjected(project.Container(), engine, GalleryTemplateKeys::Scene, nullptr);
        // The instance is created without a parent, so it is moved explicitly into the scene that
        // has just loaded.
        if (platform::GameObject* object = gallery.Get()) engine.GetScenes().MoveGameObjectToScene(*object, scene);
    });
}

}  // namespace meta::gallery
