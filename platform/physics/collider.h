#pragma once
// Base of the collider components. A collider takes part in the physics world while it
// is enabled and its object active; its layer and tag are its object's. Pairs are only
// looked at when at least one side has a rigid body (on its object or an ancestor), so
// static colliders never test each other. A pair with a trigger side sends
// OnTriggerEnter, OnTriggerStay (every fixed step) and OnTriggerExit; a solid pair with
// a non-kinematic body sends OnCollisionEnter/Exit and is pushed apart.
//
// A pair that stops overlapping, or stops counting (a side disabled or deactivated, the
// pair ignored, a trigger flag flipped), ends with OnTriggerExit / OnCollisionExit on
// the next fixed step, to whichever side's objects are still active. A destroyed
// collider's pairs end in silence: there is no collider left to name.

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/ray.h"
#include "platform/physics/geometry.h"

namespace platform::physics {

class PhysicsWorld;
class Rigidbody;
struct RaycastHit;

class Collider : public Component, private ITransformWatcher {
public:
    ~Collider() override;

    bool IsTrigger = false;

    // The nearest enabled rigid body on this object or an ancestor, or null.
    Rigidbody* AttachedRigidbody() const;
    // World-space box around the shape.
    Bounds GetBounds() const;
    // The point of the collider nearest to `position` (itself when inside).
    glm::vec3 ClosestPoint(glm::vec3 position) const;
    // This collider alone, whatever its layer or trigger flag.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape in world space as of now.
    virtual Shape GetWorldShape() const = 0;
    // Size of the shape in its own axes, scaled (rigid bodies take their inertia from it).
    virtual glm::vec3 LocalSize() const = 0;
    // Texture coordinate at a ray hit; colliders without uvs answer (0, 0).
    virtual glm::vec2 TextureCoordAt(const ShapeRayHit& /*hit*/) const { return glm::vec2(0.0f); }

protected:
    // The shape's own settings changed: the world refreshes it on its next step.
    void ShapeChanged();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CopyBaseTo(Collider& copy) const { copy.IsTrigger = IsTrigger; }

private:
    friend class PhysicsWorld;
    template <class T>
    friend class ColliderSetting;
    // Its transform moved, its layer changed or what sits above it: refreshed on the next step.
    void OnTransformChanged() override;

    PhysicsWorld* m_world = nullptr;
    int m_proxy = -1;
    // The attached body as last looked up, valid while no body was enabled or disabled
    // and nothing was re-parented since.
    mutable Rigidbody* m_body = nullptr;
    mutable uint64_t m_bodyEpoch = 0;
    mutable uint64_t m_bodyHierarchy = 0;
    mutable bool m_bodyKnown = false;
};

// A setting of a collider's shape (a centre, a size): reads as its value; a new value
// assigned has the world refresh the collider on its next step. Whole values only: there
// is no access to a part of one.
template <class T>
class ColliderSetting {
public:
    ColliderSetting(Collider& owner, T value) : m_owner(owner), m_value(value) {}
    ColliderSetting(const ColliderSetting&) = delete;
    ColliderSetting& operator=(const ColliderSetting& other) { return *this = other.m_value; }
    ColliderSetting& operator=(const T& value) {
        if (value == m_value) return *this;
        m_value = value;
        m_owner.ShapeChanged();
        return *this;
    }
    operator const T&() const { return m_value; }
    const T& Get() const { return m_value; }

private:
    Collider& m_owner;
    T m_value;
};

namespace detail {
// Moves on whenever a rigid body is enabled or disabled, in any world.
uint64_t& BodyEpoch();
}  // namespace detail

}  // namespace platform::physics
