#pragma once
// Where a pencil gets its look: the colour table (trail, effect and material colours of
// each colour), the skin the player has equipped for a colour, and the skins picked up
// in the current level.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/configs/color_type.h"
#include "platform/render/material.h"
#include "platform/render/texture2d.h"

namespace game::pencil {

// One material slot of a pencil model's look. The material and texture are named by
// asset key; the pencil has them resolved (PencilAssets) before the model takes the look.
struct PencilMaterialLook {
    std::string OverrideMaterial;  // replaces the renderer's material at this index; empty keeps it
    std::string MainTexture;       // "_MainTex" of this index; empty leaves the texture as it is
    glm::vec4 FresnelColor{1.0f};
    glm::vec4 FrontColor{1.0f};
    glm::vec4 BackColor{1.0f};
    // What the keys name; null where a key is empty or names nothing.
    platform::MaterialPtr Material;
    platform::TexturePtr Texture;
};

// A pencil skin: its own model, or materials for the current model.
struct PencilSkin {
    std::string Id;
    ColorType Color = ColorType::None;
    std::string ModelTemplate;  // template key of the skin's model; empty: no model of its own
    std::vector<PencilMaterialLook> Materials;
};

class PencilLooks {
public:
    virtual ~PencilLooks() = default;

    virtual glm::vec4 TrailColor(ColorType color) const = 0;
    virtual glm::vec4 FxColor(ColorType color) const = 0;
    virtual std::vector<PencilMaterialLook> Materials(ColorType color) const = 0;
    // The skin of the first equipped pencil item of this colour, or null.
    virtual std::shared_ptr<const PencilSkin> EquippedSkin(ColorType color) const = 0;
    // The skin with this id was picked up in the current level.
    virtual bool IsTemporaryItem(std::string_view skinId) const = 0;
};

}  // namespace game::pencil
