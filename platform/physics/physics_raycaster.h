#pragma once
// 3D pointer clicks. Put one PhysicsRaycaster on an object (usually the camera) and give
// it a ray provider (screen point in pixels to a world ray; a camera's screen-to-ray).
// Each Update, every touch that began this frame (or, with no touches, a left mouse
// press) that is not over the UI is cast into the world; the first IPointerClickHandler
// on the hit collider's object or its ancestors is told, once per press.

#include <cstdint>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ray.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"

namespace platform::physics {

struct PointerClick {
    glm::vec2 ScreenPosition{0.0f};
    int PointerId = 0;  // the finger, or -1 for the mouse
    RaycastHit Hit;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerClick& click) = 0;
};

class PhysicsRaycaster : public Component {
public:
    using RayProvider = std::function<std::optional<Ray>(glm::vec2 screenPoint)>;

    uint32_t EventMask = kDefaultRaycastLayers;
    float MaxDistance = kInfinity;
    // Presses over a UI graphic stay with the UI.
    bool BlockedByUI = true;

    void SetRayProvider(RayProvider provider) { m_provider = std::move(provider); }
    // Casts one screen point as a press would; true when a handler was told.
    bool Press(glm::vec2 screenPoint, int pointerId);

protected:
    void Update() override;

private:
    RayProvider m_provider;
};

}  // namespace platform::physics
