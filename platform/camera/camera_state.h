#pragma once
// A camera pose and lens: what a virtual camera wants and what the brain outputs.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform::camera {

struct CameraState {
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float FieldOfView = 60.0f;  // vertical, degrees

    // Position and lens linearly, rotation by the shorter arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

// The rotation whose forward (+Z) points along `direction`; identity for a zero direction.
glm::quat LookRotation(glm::vec3 direction, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));

}  // namespace platform::camera
