#include "platform/render/renderer.h"

#include <cmath>

#include "platform/engine/game_object.h"

namespace platform {

Bounds Renderer::LocalBounds() const {
    if (m_localBounds) return *m_localBounds;
    if (const auto* filter = GetComponent<MeshFilter>()) return filter->MeshBounds();
    return Bounds{};
}

Bounds Renderer::WorldBounds() const { return TransformBounds(LocalBounds(), GetTransform().LocalToWorld()); }

Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix) {
    // Centre moves with the matrix; the half-extent is the absolute matrix applied to it.
    const glm::vec3 center = glm::vec3(matrix * glm::vec4(local.Center, 1.0f));
    const glm::mat3 m(matrix);
    glm::vec3 extents(0.0f);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) extents[row] += std::abs(m[col][row]) * local.Extents[col];
    Bounds out;
    out.Center = center;
    out.Extents = extents;
    return out;
}

std::optional<Bounds> CombinedWorldBounds(const GameObject& root, bool includeInactive) {
    std::optional<Bounds> total;
    for (Renderer* r : root.GetComponentsInChildren<Renderer>(includeInactive)) {
        if (!r->Enabled()) continue;
        const Bounds b = r->WorldBounds();
        if (total) total->Encapsulate(b);
        else total = b;
    }
    return total;
}

}  // namespace platform
