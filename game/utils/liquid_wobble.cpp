/*
 * Turns an object's frame-to-frame movement into two decaying sine swings for a liquid shader.
 * Start records the first position and rotation; each Update fades the stored amplitudes, writes
 * the swing to the material, then adds the movement since the last frame. Movement therefore shows
 * one running frame after it is measured.
 */
#include "game/utils/liquid_wobble.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"

namespace game {

namespace {
// Bounds in either order give a bound, never undefined behaviour (an authored negative
// maximum).
float Clamp(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }
}  // namespace

void LiquidWobble::Start() {
    m_renderer = GetComponent<platform::Renderer>();
    if (!m_renderer) platform::Log::Error(platform::Str("LiquidWobble on '", GetGameObject().Name(), "' has no renderer"));
    // Measured from where it starts, so a liquid placed away from the origin does not
    // slosh from the placing.
    m_lastPos = GetTransform().Position();
    m_lastRot = EulerDegrees();
}

glm::vec3 LiquidWobble::EulerDegrees() const {
    // glm gives radians and may give negative angles; the rest of the maths works in degrees.
    glm::vec3 euler = glm::degrees(glm::eulerAngles(GetTransform().Rotation()));
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign, so -90 stays -90 here and the next line turns it into 270.
        euler[i] = std::fmod(euler[i], 360.0f);
        if (euler[i] < 0.0f) euler[i] += 360.0f;
    }
    return euler;
}

void LiquidWobble::Update() {
    const float dt = GetEngine().GetTime().DeltaTime();
    // A paused frame moves nothing and would divide by zero.
    if (dt <= 0.0f) return;
    m_time += dt;
    // At 0.02 s and a Recovery of 1 the wobble keeps 98%. The upper bound matters on long frames:
    // a 2 s frame gives 1 and empties the wobble, where an unbounded 2 would flip its sign.
    const float decay = Clamp(dt * m_desc.Recovery, 0.0f, 1.0f);
    m_wobbleAmountToAddX *= 1.0f - decay;
    m_wobbleAmountToAddZ *= 1.0f - decay;

    m_pulse = 2.0f * std::numbers::pi_v<float> * m_desc.WobbleSpeed;
    // With the default speed the pulse is 2 pi, one full swing per second of accumulated time.
    const float swing = std::sin(m_pulse * m_time);
    m_wobbleAmountX = m_wobbleAmountToAddX * swing;
    m_wobbleAmountZ = m_wobbleAmountToAddZ * swing;
    if (auto* renderer = m_renderer.Get()) {
        if (auto material = renderer->GetMaterial()) {
            material->SetFloat(WobbleXProperty, m_wobbleAmountX);
            material->SetFloat(WobbleZProperty, m_wobbleAmountZ);
        }
    }

    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 rotation = EulerDegrees();
    // Last minus current, so the sign is opposite to the direction of travel.
    m_velocity = (m_lastPos - position) / dt;
    m_angularVelocity = rotation - m_lastRot;
    const float most = m_desc.MaxWobble;
    // With MaxWobble at 0.03, a velocity of 0.5 and no turning adds 0.015, while a velocity of 2
    // would give 0.06 and is held to 0.03. The bound is per frame, not on the accumulated sum.
    m_wobbleAmountToAddX += Clamp((m_velocity.x + m_angularVelocity.z * 0.2f) * most, -most, most);
    m_wobbleAmountToAddZ += Clamp((m_velocity.z + m_angularVelocity.x * 0.2f) * most, -most, most);
    m_lastPos = position;
    m_lastRot = rotation;
}

bool LiquidWobble::CloneInto(platform::GameObject& target) const {
    // The clone gets the settings only; its wobble, clock and last position start afresh.
    target.AddComponent<LiquidWobble>(m_desc);
    return true;
}

}  // namespace game
