/*
 * Checks a mesh's index and uv lists, measures its vertices and builds a ready-made quad.
 */
#include "platform/physics/collision_mesh.h"

#include <limits>

#include "platform/log/log.h"

namespace platform::physics {

bool CollisionMesh::Validate(std::string* error) const {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (Indices.size() % 3 != 0) return fail(Str("index count ", Indices.size(), " is not a multiple of 3"));
    for (size_t i = 0; i < Indices.size(); ++i)
        if (Indices[i] >= Vertices.size()) return fail(Str("index ", i, " names vertex ", Indices[i], " of ", Vertices.size()));
    if (!Uvs.empty() && Uvs.size() != Vertices.size()) return fail(Str(Uvs.size(), " uvs for ", Vertices.size(), " vertices"));
    return true;
}

Bounds CollisionMesh::LocalBounds() const {
    // Without this, the inverted starting limits below would come out as the box.
    if (Vertices.empty()) return Bounds();
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    // Every vertex counts here, including those that no index names.
    for (const glm::vec3& v : Vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
    return Bounds::FromMinMax(lo, hi);
}

std::shared_ptr<CollisionMesh> CollisionMesh::Quad(glm::vec2 size) {
    auto mesh = std::make_shared<CollisionMesh>();
    const glm::vec2 h = size * 0.5f;
    mesh->Vertices = {{-h.x, -h.y, 0.0f}, {h.x, -h.y, 0.0f}, {h.x, h.y, 0.0f}, {-h.x, h.y, 0.0f}};
    mesh->Uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    // Both triangles share the 0-2 diagonal and wind the same way: for a positive size, cross(B -
    // A, C - A) points along +z for each.
    mesh->Indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

}  // namespace platform::physics
