/*
 * Blends two camera poses and builds rotations that turn local +Z to a given direction.
 */
#include "platform/camera/camera_state.h"

#include <cmath>

namespace platform::camera {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    CameraState out;
    out.Position = glm::mix(a.Position, b.Position, t);
    glm::quat to = b.Rotation;
    // A quaternion and its negative are the same rotation; matching signs makes the blend take the
    // shorter arc.
    if (glm::dot(a.Rotation, to) < 0.0f) to = -to;
    out.Rotation = glm::normalize(glm::slerp(a.Rotation, to, t));
    out.FieldOfView = a.FieldOfView + (b.FieldOfView - a.FieldOfView) * t;
    return out;
}

glm::quat LookRotation(glm::vec3 direction, glm::vec3 up) {
    const float len = glm::length(direction);
    // Too short to normalise, so the result is the identity rotation.
    if (len < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 forward = direction / len;
    glm::vec3 right = glm::cross(up, forward);
    // Looking straight up with up (0, 1, 0) gives a zero cross product; using (0, 0, -1) instead
    // yields right (1, 0, 0).
    if (glm::length(right) < 1e-6f) {
        // Looking straight up or down: any right axis across the view will do.
        right = glm::cross(glm::vec3(0.0f, 0.0f, forward.y > 0.0f ? -1.0f : 1.0f), forward);
    }
    right = glm::normalize(right);
    const glm::vec3 trueUp = glm::cross(forward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

}  // namespace platform::camera
