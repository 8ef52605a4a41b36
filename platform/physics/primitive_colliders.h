#pragma once
// Box, sphere and capsule colliders. Sizes are in the object's local space and follow
// its world scale (a sphere takes the largest axis, a capsule's radius the larger of its
// two cross axes).

#include <glm/glm.hpp>

#include "platform/physics/collider.h"

namespace platform::physics {

class BoxCollider : public Collider {
public:
    glm::vec3 Center{0.0f};
    glm::vec3 Size{1.0f};

    Shape GetWorldShape() const override;
    glm::vec3 LocalSize() const override;
    ColliderShapeKey ShapeKey() const override;

protected:
    bool CloneInto(GameObject& target) const override;
};

class SphereCollider : public Collider {
public:
    glm::vec3 Center{0.0f};
    float Radius = 0.5f;

    Shape GetWorldShape() const override;
    glm::vec3 LocalSize() const override;
    ColliderShapeKey ShapeKey() const override;

protected:
    bool CloneInto(GameObject& target) const override;
};

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    glm::vec3 Center{0.0f};
    float Radius = 0.5f;
    float Height = 2.0f;  // end to end, caps included
    CapsuleDirection Direction = CapsuleDirection::Y;

    Shape GetWorldShape() const override;
    glm::vec3 LocalSize() const override;
    ColliderShapeKey ShapeKey() const override;

protected:
    bool CloneInto(GameObject& target) const override;
};

}  // namespace platform::physics
