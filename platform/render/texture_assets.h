#pragma once
// Textures from the asset store's image entries ("Sprite"). The store hands images out
// as bytes on a later frame; scene objects that are built inside one call (a picture
// placed at level start) read the entry's file at once instead. The path comes from
// the catalogue entry and is checked again to stay inside the content folder.

#include <string_view>

#include "platform/render/texture2d.h"

namespace platform::assets {
class AssetStore;
}

namespace platform {

// The texture of an image entry found by key or name; null with a logged error when
// there is no such entry, it is not an image entry, or its file cannot be read.
TexturePtr LoadTextureNow(const assets::AssetStore& store, std::string_view keyOrName);

}  // namespace platform
