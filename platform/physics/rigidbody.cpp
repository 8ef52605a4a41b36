/*
 * Collects forces and torques between fixed steps and turns them into velocity, then into movement
 * of the object's transform. Force and Acceleration modes wait in accumulators that Integrate
 * consumes and clears; Impulse and VelocityChange alter the velocity at once. Torques given as
 * Force or Impulse are divided by an inertia estimated from the sizes of the attached colliders.
 * Enabling and disabling the body also register it with the world or remove it, and notify the
 * transform's watchers.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace platform::physics {

namespace {
// Gives 0 for a frozen axis and 1 for a free one, to multiply a velocity by: FreezePositionY alone
// yields (1, 0, 1).
glm::vec3 FreezeMask(uint32_t constraints, uint32_t x, uint32_t y, uint32_t z) {
    return glm::vec3(constraints & x ? 0.0f : 1.0f, constraints & y ? 0.0f : 1.0f, constraints & z ? 0.0f : 1.0f);
}
}  // namespace

Rigidbody::Rigidbody(const RigidbodyDesc& desc)
    : Mass(desc.Mass),
      Drag(desc.Drag),
      AngularDrag(desc.AngularDrag),
      UseGravity(desc.UseGravity),
      Constraints(desc.Constraints),
      DetectCollisions(desc.DetectCollisions),
      m_kinematic(desc.IsKinematic) {}

Rigidbody::~Rigidbody() {
    // The world lists bodies by raw pointer, so one still registered has to leave before its
    // memory goes.
    if (m_world) m_world->Unregister(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Repeating the current state must change nothing: a Velocity the game wrote on a kinematic
    // body survives.
    if (m_kinematic == kinematic) return;
    m_kinematic = kinematic;
    if (kinematic) {
        Velocity = AngularVelocity = glm::vec3(0.0f);
        m_force = m_acceleration = m_torque = m_angularAcceleration = glm::vec3(0.0f);
    }
}

float Rigidbody::EffectiveMass() const { return std::max(Mass, 1e-7f); }

void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
    if (m_kinematic) return;
    switch (mode) {
        case ForceMode::Force: m_force += force; break;
        case ForceMode::Acceleration: m_acceleration += force; break;
        // Independent of the step length: an impulse of 10 on mass 2 adds 5 at once, while a Force
        // of 10 adds 0.1 over a step of 0.02 s.
        case ForceMode::Impulse: Velocity += force / EffectiveMass(); break;
        case ForceMode::VelocityChange: Velocity += force; break;
    }
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
    if (m_kinematic) return;
    switch (mode) {
        case ForceMode::Force: m_torque += torque; break;
        case ForceMode::Acceleration: m_angularAcceleration += torque; break;
        case ForceMode::Impulse: AngularVelocity += ApplyInverseInertia(torque); break;
        case ForceMode::VelocityChange: AngularVelocity += torque; break;
    }
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode) {
    if (m_kinematic) return;
    AddForce(force, mode);
    // A velocity change at a point has no mass to divide by: treat it as an impulse of a
    // body of this mass, as a point push would be.
    const ForceMode turn = mode == ForceMode::VelocityChange ? ForceMode::Impulse : mode;
    glm::vec3 torque = glm::cross(position - WorldCenterOfMass(), force);
    // Mass times velocity change is the impulse: a change of 3 on mass 2 acts as 6 at the end of
    // the lever arm.
    if (mode == ForceMode::VelocityChange) torque *= EffectiveMass();
    AddTorque(torque, turn);
}

glm::vec3 Rigidbody::WorldCenterOfMass() const { return GetTransform().TransformPoint(CenterOfMass); }

// Treats the body as one solid box whose sides are the largest collider size on each axis; where
// the colliders sit does not count. Mass 12 with size (1, 2, 3) gives (13, 10, 5).
glm::vec3 Rigidbody::InertiaTensor() const {
    glm::vec3 size(0.0f);
    for (Collider* c : GetGameObject().GetComponentsInChildren<Collider>())
        if (c->AttachedRigidbody() == this) size = glm::max(size, c->LocalSize());
    // Without attached colliders a unit cube stands in, giving a sixth of the mass on each axis.
    if (size == glm::vec3(0.0f)) size = glm::vec3(1.0f);
    const glm::vec3 s2 = size * size;
    const float m = EffectiveMass() / 12.0f;
    // The floor keeps the division in ApplyInverseInertia finite when the size is zero on two
    // axes.
    return glm::max(glm::vec3(m * (s2.y + s2.z), m * (s2.x + s2.z), m * (s2.x + s2.y)), glm::vec3(1e-7f));
}

glm::vec3 Rigidbody::ApplyInverseInertia(glm::vec3 torque) const {
    const glm::quat r = GetTransform().Rotation();
    // The tensor is diagonal only in the body's own axes, so the torque is turned into them,
    // divided, and turned back to world.
    const glm::vec3 local = glm::inverse(r) * torque;
    return r * (local / InertiaTensor());
}

void Rigidbody::Integrate(float dt, glm::vec3 gravity) {
    const glm::vec3 linearMask = FreezeMask(Constraints, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                                            RigidbodyConstraints::FreezePositionZ);
    const glm::vec3 angularMask = FreezeMask(Constraints, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                                             RigidbodyConstraints::FreezeRotationZ);
    glm::vec3 accel = m_force / EffectiveMass() + m_acceleration;
    if (UseGravity) accel += gravity;
    Velocity += accel * dt;
    // The clamp stops strong drag from reversing the motion: Drag 60 at 0.02 s would give a factor
    // of -0.2, and gives 0 instead. The freeze mask follows, so a frozen axis ends at zero
    // whatever was added before.
    Velocity *= std::clamp(1.0f - Drag * dt, 0.0f, 1.0f);
    Velocity *= linearMask;

    // The inertia walks the child colliders on each call; a zero torque skips that.
    if (m_torque != glm::vec3(0.0f)) AngularVelocity += ApplyInverseInertia(m_torque) * dt;
    AngularVelocity += m_angularAcceleration * dt;
    AngularVelocity *= std::clamp(1.0f - AngularDrag * dt, 0.0f, 1.0f);
    AngularVelocity *= angularMask;
    const float speed = glm::length(AngularVelocity);
    // Scales the whole vector, so the axis of rotation is kept: 14 with a limit of 7 is halved.
    if (speed > MaxAngularVelocity && speed > 0.0f) AngularVelocity *= MaxAngularVelocity / speed;
    // Stored forces last one step; a steady push has to be added again for each.
    m_force = m_acceleration = m_torque = m_angularAcceleration = glm::vec3(0.0f);

    Transform& t = GetTransform();
    // Uses the velocity just updated: from rest under gravity of -9.81, a 0.02 s step reaches
    // -0.1962 and already moves the body by about -0.0039.
    const glm::vec3 position = t.Position() + Velocity * dt;
    glm::quat rotation = t.Rotation();
    if (AngularVelocity != glm::vec3(0.0f)) {
        // A pure quaternion, w first. It multiplies from the left because AngularVelocity is in
        // world axes, and half of the product times dt is the change in rotation. The sum is no
        // longer of unit length, hence the normalize.
        const glm::quat spin(0.0f, AngularVelocity.x, AngularVelocity.y, AngularVelocity.z);
        rotation = glm::normalize(rotation + spin * rotation * (0.5f * dt));
    }
    t.SetPositionAndRotation(position, rotation);
}

void Rigidbody::OnEnable() {
    ++detail::BodyEpoch();
    PhysicsWorld::Of(GetEngine()).Register(*this);
    GetTransform().TellWatchers(true);  // the colliders below now belong to this body
}

void Rigidbody::OnDisable() {
    ++detail::BodyEpoch();
    if (m_world) m_world->Unregister(*this);
    GetTransform().TellWatchers(true);
}

// Copies settings, not motion: velocities and pending forces stay at the new component's own
// values, and m_world is left out because registration belongs to each body.
bool Rigidbody::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<Rigidbody>();
    copy.Mass = Mass;
    copy.Drag = Drag;
    copy.AngularDrag = AngularDrag;
    copy.MaxAngularVelocity = MaxAngularVelocity;
    copy.UseGravity = UseGravity;
    copy.Constraints = Constraints;
    copy.CenterOfMass = CenterOfMass;
    copy.DetectCollisions = DetectCollisions;
    copy.m_kinematic = m_kinematic;
    return true;
}

}  // namespace platform::physics
