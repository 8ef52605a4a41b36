#pragma once
// Sloshes the liquid of a liquid shader as its object moves: each frame the movement
// since the last frame adds to a wobble that swings at the wobble speed and dies down
// at the recovery rate, written to the renderer's first material as "_WobbleX" and
// "_WobbleZ". Moving along x (or turning about z) wobbles X; along z (or about x), Z.

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Renderer;
}

namespace game {

struct LiquidWobbleDesc {
    float MaxWobble = 0.03f;   // the most one frame's movement adds to a wobble
    float WobbleSpeed = 1.0f;  // swings per second
    float Recovery = 1.0f;     // share of the wobble lost per second
};

class LiquidWobble final : public platform::Component {
public:
    static constexpr const char* WobbleXProperty = "_WobbleX";
    static constexpr const char* WobbleZProperty = "_WobbleZ";

    explicit LiquidWobble(LiquidWobbleDesc desc = {}) : m_desc(desc) {}

    const LiquidWobbleDesc& Desc() const { return m_desc; }
    float WobbleAmountX() const { return m_wobbleAmountX; }
    float WobbleAmountZ() const { return m_wobbleAmountZ; }
    float WobbleAmountToAddX() const { return m_wobbleAmountToAddX; }
    float WobbleAmountToAddZ() const { return m_wobbleAmountToAddZ; }
    float Pulse() const { return m_pulse; }
    float Time() const { return m_time; }
    glm::vec3 Velocity() const { return m_velocity; }
    glm::vec3 AngularVelocity() const { return m_angularVelocity; }

    bool CloneInto(platform::GameObject& target) const override;

protected:
    void Start() override;
    void Update() override;

private:
    // The rotation as Euler degrees, each in [0, 360).
    glm::vec3 EulerDegrees() const;

    LiquidWobbleDesc m_desc;
    platform::Ref<platform::Renderer> m_renderer;
    glm::vec3 m_lastPos{0.0f};
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_lastRot{0.0f};
    glm::vec3 m_angularVelocity{0.0f};
    float m_wobbleAmountX = 0.0f;
    float m_wobbleAmountZ = 0.0f;
    float m_wobbleAmountToAddX = 0.0f;
    float m_wobbleAmountToAddZ = 0.0f;
    float m_pulse = 0.0f;
    float m_time = 0.5f;
};

}  // namespace game
