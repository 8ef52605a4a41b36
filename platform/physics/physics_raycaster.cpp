/*
 * Turns a screen press into a ray, takes the nearest collider it hits and offers the click to that
 * object, then to each ancestor in turn. Update feeds new touches or the left button into Press,
 * which can also be called directly.
 */
#include "platform/physics/physics_raycaster.h"

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_event_system.h"

namespace platform::physics {

bool PhysicsRaycaster::Press(glm::vec2 screenPoint, int pointerId) {
    if (!m_provider) return false;
    if (BlockedByUI && ui::UIEventSystem::IsPointerOverUI(screenPoint)) return false;
    const std::optional<Ray> ray = m_provider(screenPoint);
    if (!ray) return false;
    RaycastHit hit;
    // Only the nearest hit counts: if nothing on its chain handles clicks, colliders behind it are
    // not tried.
    if (!PhysicsWorld::Of(GetEngine()).Raycast(*ray, hit, MaxDistance, EventMask)) return false;
    for (Transform* t = &hit.Collider->GetTransform(); t; t = t->Parent()) {
        GameObject& go = t->GetGameObject();
        for (size_t i = 0; i < go.ComponentCount(); ++i) {
            auto* handler = dynamic_cast<IPointerClickHandler*>(go.GetComponentAt(i));
            auto* component = go.GetComponentAt(i);
            // An inactive or disabled handler is passed over, and the search goes on to the next
            // component or the parent.
            if (!handler || !component->IsActiveAndEnabled()) continue;
            handler->OnPointerClick(PointerClick{screenPoint, pointerId, hit});
            return true;
        }
    }
    return false;
}

void PhysicsRaycaster::Update() {
    Input& input = GetInput();
    if (input.TouchCount() > 0) {
        // By index, each touch copied: a handler may script more input (it is queued for
        // the next frame, so the list only changes then).
        for (size_t i = 0; i < input.Touches().size(); ++i) {
            const Touch touch = input.Touches()[i];
            if (touch.Phase == TouchPhase::Began) Press(touch.Position, touch.FingerId);
        }
    } else if (input.GetMouseButtonDown(0)) {
        Press(input.PointerPosition(), -1);
    }
}

}  // namespace platform::physics
