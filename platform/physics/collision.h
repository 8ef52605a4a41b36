#pragma once
// What OnCollisionEnter/Exit hand to a component: the other side of the pair. The
// pointers hold for the call only.

#include <vector>

#include <glm/glm.hpp>

namespace platform {
class GameObject;
}

namespace platform::physics {

class Collider;
class Rigidbody;

struct ContactPoint {
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};  // from the other collider towards this one
    float Separation = 0.0f;  // negative: depth of the overlap
};

struct Collision {
    physics::Collider* Collider = nullptr;    // the other collider
    physics::Rigidbody* Rigidbody = nullptr;  // its body, if any
    platform::GameObject* GameObject = nullptr;
    // Velocity of the other side relative to this one at the step.
    glm::vec3 RelativeVelocity{0.0f};
    std::vector<ContactPoint> Contacts;  // empty on exit
};

}  // namespace platform::physics
