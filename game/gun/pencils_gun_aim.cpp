/*
 * Turns the back plane's world box into a plane and an x/y rectangle, then keeps the marker on
 * that plane and inside that rectangle, whether a ray or a drag moves it. Initialize has to
 * succeed first: until then the normal is zero, so a ray moves nothing, and the bounds are zero,
 * so a drag pulls x and y to 0. SetIsActive and Update share the previous pointer position, which
 * turns absolute pointer positions into per-frame steps.
 */
#include "game/gun/pencils_gun_aim.h"

#include <cmath>

#include "game/gun/gun_pointer.h"
#include "platform/camera/camera_state.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"

namespace game::gun {

bool PencilsGunAim::Initialize(const platform::Renderer* paintBack) {
    if (!paintBack) {
        platform::Log::Warning("PencilsGunAim: the picture has no back plane; the marker stays where it is");
        return false;
    }
    const platform::Bounds bounds = paintBack->WorldBounds();
    const glm::vec3 c = bounds.Center, e = bounds.Extents;
    m_minBounds = {c.x - e.x, c.y - e.y};
    m_maxBounds = {c.x + e.x, c.y + e.y};
    // Our picture quads are seen from their -z side: the plane lies just before it.
    const glm::vec3 forward = -paintBack->GetTransform().Forward();
    m_planeNormal = glm::length(forward) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(forward);
    const glm::vec3 point = c + forward * kPlaneOffset;
    // Plane as dot(normal, p) + distance = 0. With normal (0, 0, -1) and the box centre at z 10,
    // the point is at z 9.85 and the distance is 9.85.
    m_planeDistance = -glm::dot(m_planeNormal, point);
    GetTransform().SetRotation(platform::camera::LookRotation(forward, glm::vec3(0.0f, 1.0f, 0.0f)));
    m_initialized = true;
    return true;
}

glm::vec3 PencilsGunAim::ClampPosition(glm::vec3 p) const {
    p.x = std::clamp(p.x, m_minBounds.x, m_maxBounds.x);
    p.y = std::clamp(p.y, m_minBounds.y, m_maxBounds.y);
    // Subtracts the signed distance along the normal. On the plane z 9.85 with normal (0, 0, -1),
    // a point at z 12 gives -2.15 and comes back to z 9.85.
    return p - m_planeNormal * (glm::dot(m_planeNormal, p) + m_planeDistance);
}

void PencilsGunAim::SetPositionByRay(const platform::Ray& ray) {
    const float denominator = glm::dot(m_planeNormal, ray.Direction);
    // A ray parallel to the plane would divide by almost zero, so the marker stays put.
    if (std::abs(denominator) < 1e-6f) return;
    const float distance = -(glm::dot(m_planeNormal, ray.Origin) + m_planeDistance) / denominator;
    if (distance > 0.0f) GetTransform().SetPosition(ClampPosition(ray.GetPoint(distance)));
}

bool PencilsGunAim::IsActive() const { return GetGameObject().ActiveSelf(); }

void PencilsGunAim::SetIsActive(bool active) {
    GetGameObject().SetActive(active);
    // Forgets the old pointer position, so movement made while the marker was hidden is not added
    // when it returns.
    m_hasPrev = false;
    if (!active) return;
    const GunPointer pointer = GunPointer::Read(GetEngine().GetInput());
    if (pointer.Held) {
        m_prevMousePosition = pointer.Position;
        m_hasPrev = true;
    }
}

glm::vec3 PencilsGunAim::AimPosition() const { return GetTransform().Position(); }

void PencilsGunAim::Update() {
    const GunPointer pointer = GunPointer::Read(GetEngine().GetInput());
    if (!pointer.Held) {
        m_hasPrev = false;
        return;
    }
    // The first held frame only records where the finger is; the marker starts moving on the next
    // one.
    if (pointer.Down || !m_hasPrev) {
        m_prevMousePosition = pointer.Position;
        m_hasPrev = true;
        return;
    }
    // The marker follows the finger on screen: right on the screen is world +x for the
    // camera that faces the picture.
    const glm::vec2 delta = (pointer.Position - m_prevMousePosition) * m_desc.Sensitivity;
    const glm::vec3 right{1.0f, 0.0f, 0.0f};
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    // Adds to the position already clamped, so after a drag beyond the edge the marker moves back
    // as soon as the finger turns round.
    GetTransform().SetPosition(ClampPosition(GetTransform().Position() + delta.x * right + delta.y * up));
    m_prevMousePosition = pointer.Position;
}

}  // namespace game::gun
