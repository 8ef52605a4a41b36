#pragma once
// Builds the gallery's templates from its description: the scene (the menu follower with
// the gallery under it: light, world camera with its brain, the room mixer, and each
// room with its walls, frames, decorations and their camera mixers) and the room panel,
// whose edit buttons match the scene's slots.

#include <string>

#include "meta/gallery/gallery_desc.h"

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

namespace meta::gallery {

struct GalleryTemplateKeys {
    static constexpr const char* Scene = "Gallery";
    // The room panel's template (the catalogue's entry of its panel-table key names it).
    static constexpr const char* Panel = "MetaGamePanel";
    static constexpr const char* PanelKey = "4fb6436c63fc243b9adc9386f77b71a4";
    // The document's fixed resource name.
    static constexpr const char* Resource = "Gallery";
};

void BuildGallery(platform::GameObject& root, const GalleryDesc& desc);
void BuildMetaGamePanel(platform::GameObject& root, const GalleryDesc& desc);
// Both templates, built from a copy of the description.
void RegisterGalleryTemplates(platform::TemplateRegistry& templates, const GalleryDesc& desc);

}  // namespace meta::gallery
