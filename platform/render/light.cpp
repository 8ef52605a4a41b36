/*
 * Takes a light's direction from its object's transform and copies its settings onto a cloned
 * object.
 */
#include "platform/render/light.h"

#include "platform/engine/game_object.h"

namespace platform {

glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

bool Light::CloneInto(GameObject& target) const {
    // A field added to Light must be copied here too, or clones fall back to its default.
    auto& copy = target.AddComponent<Light>();
    copy.Type = Type;
    copy.Color = Color;
    copy.Intensity = Intensity;
    copy.Range = Range;
    copy.CullingMask = CullingMask;
    return true;
}

}  // namespace platform
