#pragma once
// The squad's calls into the scene's camera rig: the front row's pencil count (the field
// of view widens with it) and the current virtual camera's targets and rotation.

#include <glm/gtc/quaternion.hpp>

namespace platform {
class Transform;
}

namespace game::player {

class SquadCamera {
public:
    virtual ~SquadCamera() = default;

    virtual void SetPencilsCount(int count) = 0;
    // Follow and look-at target of the current virtual camera.
    virtual void SetFollowAndLookAt(platform::Transform* target) = 0;
    // World rotation of the current virtual camera.
    virtual glm::quat CurrentRotation() const = 0;
    virtual void SetCurrentRotation(glm::quat rotation) = 0;
};

}  // namespace game::player
