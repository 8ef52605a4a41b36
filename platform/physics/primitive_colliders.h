#pragma once
// Box, sphere and capsule colliders. Sizes are in the object's local space and follow
// its world scale (a sphere takes the largest axis, a capsule's radius the larger of its
// two cross axes).

#include <glm/glm.hpp>

#include "platform/physics/collider.h"

namespace platform::physics {

class BoxCollider : public Collider {
public:
    ColliderSetting<glm::vec3> Center{*this, glm::vec3(0.0f)};
    ColliderSetting<glm::vec3> Size{*this, glm::vec3(1.0f)};

    Shape GetWorldShape() const override;
    glm::vec3 LocalSize() const override;

protected:
    bool CloneInto(GameObject& target) const override;
};

class SphereCollider : public Collider {
public:
    ColliderSetting<glm::vec3> Center{*this, glm::vec3(0.0f)};
    ColliderSetting<float> Radius{*this, 0.5f};

    Shape GetWorldShape() const override;
    glm::vec3 LocalSize() const override;

protected:
    bool CloneInto(GameObject& target) const override;
};

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    ColliderSetting<glm::vec3> Center{*this, glm::vec3(0.0f)};
    ColliderSetting<float> Radius{*this, 0.5f};
    ColliderSetting<float> Height{*this, 2.0f};  // end to end, caps included
    ColliderSetting<CapsuleDirection> Direction{*this, CapsuleDirection::Y};

    Shape GetWorldShape() const override;
    glm::vec3 LocalSize() const override;

protected:
    bool CloneInto(GameObject& target) const override;
};

}  // namespace platform::physics
