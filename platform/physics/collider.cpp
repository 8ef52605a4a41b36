/*
 * Ties a collider's life cycle to its physics world and answers queries about its shape and body.
 * Enabling registers it, disabling or destruction takes it out again, and shape or transform
 * changes only mark its proxy, doing nothing while m_world is null. Shape queries fetch the world
 * shape on each call, while the body lookup is cached.
 */
#include "platform/physics/collider.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"

namespace platform::physics {

Collider::~Collider() {
    if (m_world) m_world->Unregister(*this);
}

namespace detail {
uint64_t& BodyEpoch() {
    static uint64_t epoch = 0;
    return epoch;
}
}  // namespace detail

Rigidbody* Collider::AttachedRigidbody() const {
    const uint64_t epoch = detail::BodyEpoch();
    const uint64_t hierarchy = Transform::HierarchyVersion();
    // A cached null counts as an answer too. m_bodyKnown covers the first call, when the zeroed
    // counters could match by chance.
    if (m_bodyKnown && m_bodyEpoch == epoch && m_bodyHierarchy == hierarchy) return m_body;
    m_body = nullptr;
    // Walks upwards from this object, so its own body wins over a parent's, and disabled bodies
    // are passed over.
    for (const Transform* t = &GetTransform(); t && !m_body; t = t->Parent()) {
        const GameObject& go = t->GetGameObject();
        for (size_t i = 0; i < go.ComponentCount(); ++i) {
            auto* body = dynamic_cast<Rigidbody*>(go.GetComponentAt(i));
            if (body && body->IsActiveAndEnabled()) {
                m_body = body;
                break;
            }
        }
    }
    m_bodyEpoch = epoch;
    m_bodyHierarchy = hierarchy;
    m_bodyKnown = true;
    return m_body;
}

Bounds Collider::GetBounds() const { return ShapeBounds(GetWorldShape()); }

glm::vec3 Collider::ClosestPoint(glm::vec3 position) const { return physics::ClosestPoint(GetWorldShape(), position); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    auto shapeHit = physics::Raycast(GetWorldShape(), ray, maxDistance);
    if (!shapeHit) return false;
    // Written only on success: a miss leaves the caller's hit untouched.
    hit = MakeHit(const_cast<Collider&>(*this), *shapeHit);
    return true;
}

void Collider::ShapeChanged() {
    if (m_world) m_world->MarkChanged(m_proxy);
}

void Collider::OnTransformChanged() {
    if (m_world) m_world->MarkChanged(m_proxy);
}

void Collider::OnEnable() { PhysicsWorld::Of(GetEngine()).Register(*this); }

void Collider::OnDisable() {
    if (m_world) m_world->Unregister(*this);
}

void Collider::OnDestroy() { PhysicsWorld::Of(GetEngine()).Forget(*this); }

}  // namespace platform::physics
