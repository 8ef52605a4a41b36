#pragma once
// Materials described in content: an asset store entry of type "Config" whose document
// names the shader and the material's values. Like LoadTextureNow, the entry's file is
// read at once, for objects that take their look inside one call.
//
//   {"shader": "Unlit/PencilTip",             the shader the backend draws it with (required)
//    "renderQueue": 2000,                     above 2500 draws transparent (default 2000)
//    "keywords": ["SHINE"],
//    "floats": {"_Glossiness": 0.5},
//    "colors": {"_Color": [1, 0.76, 0.03, 1]},  [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB(AA)"
//    "vectors": {"_MainTex_ST": [1, 3, 0, 0]},
//    "textures": {"_MainTex": "<image entry key or name>"}}
//
// The material is named by the entry's key. A value that cannot be read is logged and
// left out; the rest of the material is kept.

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/material.h"

namespace platform::assets {
class AssetStore;
}

namespace platform {

// The texture a material document names under "textures", or null.
using MaterialTextureLoader = std::function<TexturePtr(const std::string& keyOrName)>;

// The material of a document as above; null with a logged error when it is not an
// object or names no shader. `name` names it in the material and in log lines.
MaterialPtr MaterialFromJson(const nlohmann::json& document, const std::string& name,
                             const MaterialTextureLoader& textures);

// The material of a "Config" entry found by key or name, its textures read from the
// store's image entries at once (LoadTextureNow); null with a logged error when there
// is no such entry, it is of another type, or its file is not a material document.
MaterialPtr LoadMaterialNow(const assets::AssetStore& store, std::string_view keyOrName);

}  // namespace platform
