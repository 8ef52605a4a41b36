#pragma once
// The glass pane as a level places it: the holder with its Glass, the pane's see-through
// tinted mesh standing on the track, the flat zone before it that takes the pencil, the
// shot point at the pane's centre, and the small splinter effect ("glass_fx") played
// where it shatters.

#include <glm/glm.hpp>

#include "game/obstacles/glass.h"

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform

namespace game {

struct GlassTemplateKeys {
    static constexpr const char* Pane = "glass_pane";
    static constexpr const char* Fx = "glass_fx";
};

struct GlassPaneShape {
    glm::vec2 Size{2.0f, 1.6f};    // width and height
    float Thickness = 0.06f;
    float TriggerDistance = 3.0f;  // from the pane back along the track to the zone's centre
    float TriggerDepth = 1.0f;     // the zone's length along the track
};

// Builds the pane on `holder` (a fresh object placed on the track, facing along it).
Glass& BuildGlassPane(platform::GameObject& holder, const GlassDesc& desc, const GlassPaneShape& shape = {});

// "glass_pane" (a default pane) and "glass_fx".
void RegisterGlassTemplates(platform::TemplateRegistry& templates);

}  // namespace game
