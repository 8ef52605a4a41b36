#pragma once
// Triangles for a mesh collider, in the collider's local space: positions, one uv per
// vertex (optional; ray casts then report texture coordinates) and three indices per
// triangle. Shared between colliders; a render mesh converts to it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/bounds.h"

namespace platform::physics {

struct CollisionMesh {
    std::vector<glm::vec3> Vertices;
    std::vector<glm::vec2> Uvs;  // empty, or one per vertex
    std::vector<uint32_t> Indices;

    size_t TriangleCount() const { return Indices.size() / 3; }
    // False (with the reason) for indices past the vertices or a uv list of another length.
    bool Validate(std::string* error = nullptr) const;
    Bounds LocalBounds() const;

    // A quad of the given size in the local XY plane, centred on the origin; uv (0, 0)
    // at the (-x, -y) corner and (1, 1) at the (+x, +y) corner.
    static std::shared_ptr<CollisionMesh> Quad(glm::vec2 size = glm::vec2(1.0f));
};

}  // namespace platform::physics
