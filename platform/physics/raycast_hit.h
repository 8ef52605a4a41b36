#pragma once
// What a ray cast reports. The pointers stay valid until the end of the frame
// (destruction is deferred); keep a Ref<Collider> to hold one longer.

#include <glm/glm.hpp>

#include "platform/physics/geometry.h"

namespace platform::physics {

class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
    float Distance = 0.0f;
    physics::Collider* Collider = nullptr;
    physics::Rigidbody* Rigidbody = nullptr;
    // Interpolated from the mesh's per-vertex uvs; (0, 0) for other shapes.
    glm::vec2 TextureCoord{0.0f};
    int TriangleIndex = -1;
    glm::vec3 Barycentric{0.0f};
};

RaycastHit MakeHit(physics::Collider& collider, const ShapeRayHit& hit);

}  // namespace platform::physics
