#pragma once
// Cuts a triangle mesh by a plane into the piece below it and the piece above it (the side
// the normal points to). Triangles that cross the plane are split, with normals, colours and
// texture coordinates interpolated along the cut edges; each piece keeps the source's
// sub-meshes and gets one more, the cap that closes the cross-section (the caller gives it
// the cross-section's material). A plane that misses the mesh, or only touches it, cuts
// nothing. Caps are fans around each cut loop's centre: exact for convex sections, which is
// what the game cuts (panes and their pieces).

#include <optional>

#include <glm/glm.hpp>

#include "platform/render/mesh.h"

namespace platform {

struct SlicedMesh {
    MeshPtr Lower;
    MeshPtr Upper;
};

std::optional<SlicedMesh> SliceMesh(const Mesh& mesh, glm::vec3 planePoint, glm::vec3 planeNormal);

// The volume a closed mesh encloses (positive for outward-facing triangles); for tests and
// for weighing pieces.
float MeshVolume(const Mesh& mesh);

}  // namespace platform
