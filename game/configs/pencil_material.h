#pragma once
// The look of one material of a pencil model. Materials and textures are asset keys
// of the store; none keeps the model's own.

#include <optional>
#include <string>

#include "game/configs/config_color.h"

namespace game {

struct PencilMaterial {
    std::optional<std::string> OverrideMaterial;
    std::optional<std::string> MainTexture;
    ConfigColor FresnelColor;
    ConfigColor FrontColor;
    ConfigColor BackColor;

    template <class V>
    void Visit(V& v) {
        v("OverrideMaterial", OverrideMaterial);
        v("MainTexture", MainTexture);
        v("FresnelColor", FresnelColor);
        v("FrontColor", FrontColor);
        v("BackColor", BackColor);
    }
};

}  // namespace game
