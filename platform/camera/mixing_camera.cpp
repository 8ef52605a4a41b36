/*
 * Blends the poses of a mixer's child cameras into one state whenever UpdateState runs. The child
 * list is gathered afresh from the transform hierarchy, each child computes its own pose, and the
 * weights set earlier through SetWeight scale the running sums. Weights are stored apart from that
 * list, keyed by camera reference, so a child that is disabled and enabled again still has its
 * weight.
 */
#include "platform/camera/mixing_camera.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace platform::camera {

std::vector<VirtualCamera*> MixingCamera::ChildCameras() const {
    std::vector<VirtualCamera*> out;
    CollectChildCameras(out);
    return out;
}

void MixingCamera::CollectChildCameras(std::vector<VirtualCamera*>& out) const {
    out.clear();
    for (Transform* child : GetTransform().Children()) {
        const GameObject& go = child->GetGameObject();
        // One object can carry several virtual cameras, and each enabled one counts. The cast also
        // admits a nested mixer, which is a VirtualCamera too.
        for (size_t i = 0; i < go.ComponentCount(); ++i)
            if (auto* c = dynamic_cast<VirtualCamera*>(go.GetComponentAt(i)); c && c->IsActiveAndEnabled()) out.push_back(c);
    }
}

VirtualCamera* MixingCamera::GetChildCamera(std::string_view name) const {
    for (Transform* child : GetTransform().Children()) {
        if (child->GetGameObject().Name() != name) continue;
        // Whether the camera is enabled is not checked here, unlike in the collected list; a
        // namesake without a camera is passed over.
        if (auto* c = child->GetGameObject().GetComponent<VirtualCamera>()) return c;
    }
    return nullptr;
}

bool MixingCamera::SetWeight(const VirtualCamera& child, float weight) {
    if (child.GetTransform().Parent() != &GetTransform()) return false;
    weight = std::max(weight, 0.0f);
    const Ref<VirtualCamera> ref(const_cast<VirtualCamera&>(child));
    for (Entry& e : m_weights)
        if (e.Camera == ref) {
            e.Weight = weight;
            return true;
        }
    m_weights.push_back(Entry{ref, weight});
    return true;
}

float MixingCamera::GetWeight(const VirtualCamera& child) const {
    const Ref<VirtualCamera> ref(const_cast<VirtualCamera&>(child));
    for (const Entry& e : m_weights)
        if (e.Camera == ref) return e.Weight;
    return 0.0f;
}

CameraState MixingCamera::UpdateState() {
    CollectChildCameras(m_children);
    const std::vector<VirtualCamera*>& children = m_children;
    if (children.empty()) return VirtualCamera::UpdateState();
    float total = 0.0f;
    glm::vec3 position(0.0f);
    float fov = 0.0f;
    glm::quat rotation(0.0f, 0.0f, 0.0f, 0.0f);
    glm::quat reference(1.0f, 0.0f, 0.0f, 0.0f);
    bool first = true;
    for (VirtualCamera* child : children) {
        // Runs before the weight test, so a child at weight 0 still has a fresh State() for the
        // fallback below.
        const CameraState s = child->UpdateState();
        const float w = GetWeight(*child);
        if (w <= 0.0f) continue;
        if (first) reference = s.Rotation, first = false;
        // q and -q are the same rotation, but opposite signs would cancel in the sum. Flipping
        // each into the half-space of the first weighted child keeps the sum away from zero, which
        // normalize needs.
        const glm::quat q = glm::dot(reference, s.Rotation) < 0.0f ? -s.Rotation : s.Rotation;
        total += w;
        position += s.Position * w;
        fov += s.FieldOfView * w;
        rotation += q * w;
    }
    if (total <= 0.0f) {
        m_state = children.front()->State();
    } else {
        // Weights need not add up to 1: weights 1 and 3 with fields of view 40 and 60 give (40 +
        // 180) / 4 = 55.
        m_state.Position = position / total;
        m_state.FieldOfView = fov / total;
        m_state.Rotation = glm::normalize(rotation);
    }
    // Its own transform stays put: the children hang under it.
    return m_state;
}

bool MixingCamera::CloneInto(GameObject& target) const {
    // Weights name the source's children, which the clone does not have: they start at 0.
    CopySettingsTo(target.AddComponent<MixingCamera>());
    return true;
}

}  // namespace platform::camera
