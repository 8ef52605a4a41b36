/*
 * Turns each collider's local settings and its object's transform into a world-space shape, and
 * reports the matching size. Centres go through the full transform, while sizes use the absolute
 * value of the world scale, so a mirrored object still gets positive extents. LocalSize includes
 * that scale but no rotation, which is the form Rigidbody::InertiaTensor reads. Cloning adds a
 * component to the target, copies the base state, then the shape's own settings.
 */
#include "platform/physics/primitive_colliders.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace platform::physics {

namespace {
float MaxComponent(glm::vec3 v) { return std::max(v.x, std::max(v.y, v.z)); }
}  // namespace

Shape BoxCollider::GetWorldShape() const {
    const Transform& t = GetTransform();
    BoxShape box;
    box.Center = t.TransformPoint(Center.Get());
    box.Axes = glm::mat3_cast(t.Rotation());
    // Size (2, 1, 1) at scale (-3, 1, 1) gives half extents (3, 0.5, 0.5).
    box.HalfExtents = glm::abs(Size.Get() * t.LossyScale()) * 0.5f;
    return box;
}

glm::vec3 BoxCollider::LocalSize() const { return glm::abs(Size.Get() * GetTransform().LossyScale()); }

bool BoxCollider::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<BoxCollider>();
    CopyBaseTo(copy);
    copy.Center = Center;
    copy.Size = Size;
    return true;
}

Shape SphereCollider::GetWorldShape() const {
    const Transform& t = GetTransform();
    return SphereShape{t.TransformPoint(Center), std::abs(Radius) * MaxComponent(glm::abs(t.LossyScale()))};
}

glm::vec3 SphereCollider::LocalSize() const {
    return glm::vec3(2.0f * std::abs(Radius) * MaxComponent(glm::abs(GetTransform().LossyScale())));
}

bool SphereCollider::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<SphereCollider>();
    CopyBaseTo(copy);
    copy.Center = Center;
    copy.Radius = Radius;
    return true;
}

Shape CapsuleCollider::GetWorldShape() const {
    const Transform& t = GetTransform();
    const glm::vec3 scale = glm::abs(t.LossyScale());
    const int axis = static_cast<int>(Direction.Get());
    float cross = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != axis) cross = std::max(cross, scale[i]);
    const float radius = std::abs(Radius) * cross;
    // Half the full length, never less than the radius: a Height too short for its caps yields a
    // sphere with both ends at the centre, not a reversed segment. Along Y with Radius 0.5, Height
    // 2 and scale (1, 2, 3), the radius is 1.5, half is 2, and the ends lie 0.5 either side of the
    // centre.
    const float half = std::max(std::abs(Height) * scale[axis] * 0.5f, radius);
    glm::vec3 localAxis(0.0f);
    localAxis[axis] = 1.0f;
    const glm::vec3 centre = t.TransformPoint(Center);
    const glm::vec3 along = t.Rotation() * localAxis * (half - radius);
    return CapsuleShape{centre - along, centre + along, radius};
}

glm::vec3 CapsuleCollider::LocalSize() const {
    // Measured from the finished shape so that the minimum length applied there counts here too.
    const CapsuleShape shape = std::get<CapsuleShape>(GetWorldShape());
    glm::vec3 size(2.0f * shape.Radius);
    size[static_cast<int>(Direction.Get())] = glm::length(shape.B - shape.A) + 2.0f * shape.Radius;
    return size;
}

bool CapsuleCollider::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<CapsuleCollider>();
    CopyBaseTo(copy);
    copy.Center = Center;
    copy.Radius = Radius;
    copy.Height = Height;
    copy.Direction = Direction;
    return true;
}

}  // namespace platform::physics
