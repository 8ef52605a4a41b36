/*
 * Builds the world-space shape the physics world tests against, from a shared mesh and the
 * object's transform. A convex mesh becomes an oriented box made afresh on each call, while a
 * non-convex one hands out its triangles over a vertex cache that is refilled when the matrix or
 * the mesh differs.
 */
#include "platform/physics/mesh_collider.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/log/log.h"

namespace platform::physics {

namespace {
const std::vector<glm::vec3> kNoVertices;
const std::vector<uint32_t> kNoIndices;
}  // namespace

// A null mesh is accepted and empties the collider. A refused one returns before anything is
// assigned, so the mesh held until then stays.
bool MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> mesh) {
    std::string why;
    if (mesh && !mesh->Validate(&why)) {
        Log::Error(Str("MeshCollider on '", GetGameObject().Name(), "': mesh refused: ", why));
        return false;
    }
    m_mesh = std::move(mesh);
    // A new mesh may sit at a freed one's address, so comparing pointers alone could keep stale
    // vertices.
    m_cachedMesh = nullptr;
    ShapeChanged();
    return true;
}

Shape MeshCollider::GetWorldShape() const {
    const Transform& t = GetTransform();
    if (Convex) {
        const Bounds local = m_mesh ? m_mesh->LocalBounds() : Bounds();
        BoxShape box;
        box.Center = t.TransformPoint(local.Center);
        box.Axes = glm::mat3_cast(t.Rotation());
        // A mirrored scale such as -2 would otherwise give negative half extents.
        box.HalfExtents = glm::abs(local.Extents * t.LossyScale());
        return box;
    }
    if (!m_mesh) return MeshShape{&kNoVertices, &kNoIndices};
    const glm::mat4& matrix = t.LocalToWorld();
    if (m_cachedMesh != m_mesh.get() || matrix != m_cachedMatrix) {
        m_worldVertices.resize(m_mesh->Vertices.size());
        for (size_t i = 0; i < m_worldVertices.size(); ++i) m_worldVertices[i] = glm::vec3(matrix * glm::vec4(m_mesh->Vertices[i], 1.0f));
        m_cachedMatrix = matrix;
        m_cachedMesh = m_mesh.get();
    }
    // The shape borrows both vectors, and a later call after a move rewrites the vertices in
    // place.
    return MeshShape{&m_worldVertices, &m_mesh->Indices};
}

glm::vec3 MeshCollider::LocalSize() const {
    const Bounds local = m_mesh ? m_mesh->LocalBounds() : Bounds();
    return glm::abs(local.Size() * GetTransform().LossyScale());
}

glm::vec2 MeshCollider::TextureCoordAt(const ShapeRayHit& hit) const {
    if (Convex || !m_mesh || m_mesh->Uvs.empty() || hit.TriangleIndex < 0) return glm::vec2(0.0f);
    // Triangle 4 takes its corners from indices 12, 13 and 14.
    const size_t base = static_cast<size_t>(hit.TriangleIndex) * 3;
    if (base + 2 >= m_mesh->Indices.size()) return glm::vec2(0.0f);
    const auto& uv = m_mesh->Uvs;
    const auto& idx = m_mesh->Indices;
    return uv[idx[base]] * hit.Barycentric.x + uv[idx[base + 1]] * hit.Barycentric.y + uv[idx[base + 2]] * hit.Barycentric.z;
}

bool MeshCollider::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<MeshCollider>();
    CopyBaseTo(copy);
    copy.Convex = Convex;
    copy.m_mesh = m_mesh;
    return true;
}

}  // namespace platform::physics
