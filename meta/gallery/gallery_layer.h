#pragma once
// The gallery's part of the meta layer: its scene and room panel templates from the
// gallery document, and the gallery placed into the game's scene whenever that loads.

#include "core/core_layer.h"

namespace meta::gallery {

// The game's scene (build index 1) receives the gallery.
inline constexpr int kGameSceneIndex = 1;

void RegisterGallery(const core::LayerRegistry& layer);

}  // namespace meta::gallery
