#pragma once
// The props a level document places, built from simple meshes: a cactus of growing stages,
// a falling book, a cup of pencils, a spinning ruler, a stapler that slides in and snaps,
// a bobbing eraser. Each reacting prop gets a trigger across the track a little before it.
// Props are on the default layer: pencils and the bot pay them no heed, and none breaks a pencil.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/props/prop_desc.h"

namespace platform {
class GameObject;
}

namespace game::props {

// Where a prop goes, in world space.
struct PropPlace {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};  // z along the track, x to its right
    float Side = 0.0f;                           // the prop's offset from the track's centre line
    glm::vec3 TriggerPosition{0.0f};             // on the centre line, TriggerAhead before the prop
    glm::quat TriggerRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float TrackWidth = 7.0f;
};

struct PropNames {
    static constexpr const char* Trigger = "prop_trigger";
    static constexpr const char* Body = "body";
    static constexpr const char* Moving = "moving";
    static constexpr const char* Target = "target_point";
};

// Builds the prop under parent and returns its root.
platform::GameObject& BuildProp(platform::GameObject& parent, const PropItemDesc& desc, const PropPlace& place);

}  // namespace game::props
