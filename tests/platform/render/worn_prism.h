#pragma once
// A mesh with two sub-meshes and a blend shape, for the renderer's tests: a hexagonal
// prism standing on its base at y = 0, its side and top in sub-mesh 0 and its base in
// sub-mesh 1; blend shape 0 "wear" lowers the top by `drop` at weight 100.

#include <utility>
#include <vector>

#include "platform/render/mesh_builders.h"

namespace platform::test {

inline MeshPtr WornPrism(float radius = 0.1f, float height = 1.25f, float drop = 0.8f) {
    meshes::MeshBuilder b(2);
    b.PrismSide(radius, 0.0f, height, 6, 0.0f, false, 0);
    b.Cap(height, radius, 6, 0.0f, {0, 1, 0}, 0);
    b.Cap(0.0f, radius, 6, 0.0f, {0, -1, 0}, 1);
    std::vector<glm::vec3> wear(b.Positions().size(), glm::vec3(0.0f));
    for (size_t i = 0; i < wear.size(); ++i)
        if (b.Positions()[i].y > 0.0f) wear[i] = {0, -drop, 0};
    MeshPtr mesh = b.Finish("WornPrism");
    mesh->AddBlendShape("wear", std::move(wear));
    return mesh;
}

}  // namespace platform::test
