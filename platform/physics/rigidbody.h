#pragma once
// A rigid body moves its object. Kinematic bodies are moved by the game through the
// transform and only make their colliders count as moving (triggers need a body on one
// side); forces do nothing to them. A dynamic body integrates gravity, forces, drag and
// torques on each fixed step, and solid contacts push it out of what it touches (static
// colliders, kinematic bodies, or other dynamic bodies shared by inverse mass), with
// friction; there is no stacking solver and contacts do not turn it.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/component.h"

namespace platform::physics {

class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Freezes along world axes.
namespace RigidbodyConstraints {
constexpr uint32_t None = 0;
constexpr uint32_t FreezePositionX = 1u << 1;
constexpr uint32_t FreezePositionY = 1u << 2;
constexpr uint32_t FreezePositionZ = 1u << 3;
constexpr uint32_t FreezeRotationX = 1u << 4;
constexpr uint32_t FreezeRotationY = 1u << 5;
constexpr uint32_t FreezeRotationZ = 1u << 6;
constexpr uint32_t FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ;
constexpr uint32_t FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ;
constexpr uint32_t FreezeAll = FreezePosition | FreezeRotation;
}  // namespace RigidbodyConstraints

struct RigidbodyDesc {
    float Mass = 1.0f;
    float Drag = 0.0f;
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    bool IsKinematic = false;
    bool DetectCollisions = true;
    uint32_t Constraints = RigidbodyConstraints::None;
};

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    explicit Rigidbody(const RigidbodyDesc& desc);
    ~Rigidbody() override;

    float Mass = 1.0f;           // below 1e-7 counts as 1e-7
    float Drag = 0.0f;           // share of the velocity lost per second
    float AngularDrag = 0.05f;
    float MaxAngularVelocity = 7.0f;  // radians per second
    bool UseGravity = true;
    uint32_t Constraints = RigidbodyConstraints::None;
    glm::vec3 CenterOfMass{0.0f};  // local
    glm::vec3 Velocity{0.0f};
    glm::vec3 AngularVelocity{0.0f};  // world, radians per second
    // Off: the body's colliders take part in no contact or trigger pair (touching ones
    // exit on the next step); it still moves, and ray casts still find it.
    bool DetectCollisions = true;

    bool IsKinematic() const { return m_kinematic; }
    // Turning kinematic stops the body and drops forces not yet applied.
    void SetIsKinematic(bool kinematic);

    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    // The force at a world point, plus the torque it gives about the centre of mass.
    void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::Force);

    glm::vec3 WorldCenterOfMass() const;
    float EffectiveMass() const;
    // Diagonal of the inertia tensor in the body's axes, from the size of its colliders.
    glm::vec3 InertiaTensor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool CloneInto(GameObject& target) const override;

private:
    friend class PhysicsWorld;
    // One fixed step of a dynamic body.
    void Integrate(float dt, glm::vec3 gravity);
    glm::vec3 ApplyInverseInertia(glm::vec3 torque) const;

    bool m_kinematic = false;
    glm::vec3 m_force{0.0f};         // Force mode, applied over the next step
    glm::vec3 m_acceleration{0.0f};  // Acceleration mode
    glm::vec3 m_torque{0.0f};
    glm::vec3 m_angularAcceleration{0.0f};
    PhysicsWorld* m_world = nullptr;
};

}  // namespace platform::physics
