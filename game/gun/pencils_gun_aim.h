#pragma once
// The aim marker of the pencil gun: it lies on a plane just off the picture's back plane,
// kept inside the back plane's bounds, and follows the finger while it is dragged.

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ray.h"

namespace platform {
class Renderer;
}

namespace game::gun {

struct PencilsGunAimDesc {
    glm::vec2 BoundsOffset{0.0f};  // kept for the template; nothing reads it
    float AimRadius = 1.0f;        // slots nearer than this to the marker can be shot
    float Sensitivity = 1.0f;      // world units per pointer pixel
};

class PencilsGunAim final : public platform::Component {
public:
    static constexpr float kPlaneOffset = 0.15f;

    explicit PencilsGunAim(PencilsGunAimDesc desc = {}) : m_desc(desc) {}
    const PencilsGunAimDesc& Desc() const { return m_desc; }

    // The plane and bounds from the back plane's world box; false (logged, nothing
    // changed) without a back plane.
    bool Initialize(const platform::Renderer* paintBack);
    // Moves the marker to where the ray meets the plane, when it meets it ahead.
    void SetPositionByRay(const platform::Ray& ray);
    // x and y inside the bounds, then onto the plane.
    glm::vec3 ClampPosition(glm::vec3 position) const;

    bool IsActive() const;
    // Shows or hides the marker; shown while the finger is down, it takes the finger's
    // position at once so the marker does not jump.
    void SetIsActive(bool active);

    float AimRadius() const { return m_desc.AimRadius; }
    glm::vec3 AimPosition() const;
    glm::vec2 MinBounds() const { return m_minBounds; }
    glm::vec2 MaxBounds() const { return m_maxBounds; }
    glm::vec3 PlaneNormal() const { return m_planeNormal; }
    bool IsInitialized() const { return m_initialized; }

protected:
    void Update() override;

private:
    PencilsGunAimDesc m_desc;
    glm::vec2 m_minBounds{0.0f};
    glm::vec2 m_maxBounds{0.0f};
    glm::vec3 m_planeNormal{0.0f};
    float m_planeDistance = 0.0f;
    glm::vec2 m_prevMousePosition{0.0f};
    bool m_hasPrev = false;
    bool m_initialized = false;
};

}  // namespace game::gun
