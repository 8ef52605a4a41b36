/*
 * Measures an object's visible meshes, works out the scale that fits one box into another, and
 * clears a transform's children. A caller can feed the box from GetBounds straight into
 * Calculate3DObjectScale.
 */
#include "core/utils/transform_tools.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace core {

platform::Bounds TransformTools::GetBounds(const platform::GameObject& object) {
    std::optional<platform::Bounds> result;
    for (platform::Renderer* renderer : object.GetComponentsInChildren<platform::Renderer>(false)) {
        if (!renderer->IsActiveAndEnabled()) continue;
        // Only renderers that draw a mesh count: a mesh filter beside them, or a
        // skinned mesh (its current pose).
        const bool hasMesh = renderer->GetComponent<platform::MeshFilter>() != nullptr ||
                             dynamic_cast<platform::SkinnedMeshRenderer*>(renderer) != nullptr;
        if (!hasMesh) continue;
        const platform::Bounds box = renderer->WorldBounds();
        // A box without size would still stretch the result to its position.
        if (box.Size() == glm::vec3(0.0f)) continue;
        // The first box starts the union; starting from a default box would pull the origin in.
        if (result)
            result->Encapsulate(box);
        else
            result = box;
    }
    if (!result) return platform::Bounds();
    platform::Bounds box = *result;
    box.Extents = glm::abs(box.Extents);
    return box;
}

float TransformTools::Calculate3DObjectScale(const platform::Bounds& gObjectBounds,
                                             const platform::Bounds& borderBounds) {
    const glm::vec3 object = gObjectBounds.Size();
    const glm::vec3 border = borderBounds.Size();
    float scale = std::numeric_limits<float>::infinity();
    // A 2x4x1 object in a 4x4x4 border has ratios 2, 1 and 4, so the scale is 1. An axis where the
    // object is flat gives infinity, or NaN if the border is flat too, and fmin passes over both
    // when another axis has a finite ratio.
    for (int i = 0; i < 3; ++i) scale = std::fmin(scale, std::fabs(border[i] / object[i]));
    return scale;
}

void TransformTools::RemoveAllChildren(platform::Transform& transform) {
    platform::Engine& engine = transform.GetGameObject().GetEngine();
    // Counting down keeps the remaining indexes right if a child leaves the list, and the test
    // before the decrement makes zero children a plain no-op.
    for (size_t i = transform.ChildCount(); i-- > 0;) {
        platform::GameObject& child = transform.GetChild(i)->GetGameObject();
        // Destruction waits for the end of the frame, so this takes the child out of play now.
        child.SetActive(false);
        engine.Destroy(child);
    }
}

}  // namespace core
