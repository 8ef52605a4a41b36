#include "game/pencil/pencil_mesh.h"

#include <algorithm>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/render/mesh_builders.h"

namespace game::pencil {

platform::MeshPtr BuildPencilMesh(const PencilMeshDesc& desc) {
    platform::meshes::MeshBuilder b(2);
    const int sides = std::max(desc.Sides, 3);
    const float tipTop = desc.TipLength, top = desc.TipLength + desc.BodyLength;
    // Half a side round, so a flat face of the hexagon looks forward (+z).
    const float angle0 = std::numbers::pi_v<float> / float(sides);
    b.PrismSide(desc.Radius, tipTop, top, sides, angle0, false, 0);
    b.Cap(top, desc.Radius, sides, angle0, {0, 1, 0}, 0);
    b.ConeSide(desc.Radius, tipTop, 0.0f, sides, angle0, 1);
    // Wear: everything above the tip's base sinks towards it.
    const std::vector<glm::vec3>& positions = b.Positions();
    std::vector<glm::vec3> wear(positions.size(), glm::vec3(0.0f));
    const float drop = desc.WearFraction * desc.BodyLength;
    for (size_t i = 0; i < positions.size(); ++i)
        if (positions[i].y > tipTop + 1e-5f) wear[i] = {0, -drop, 0};
    platform::MeshPtr mesh = b.Finish("Pencil");
    mesh->AddBlendShape("wear", std::move(wear));
    return mesh;
}

}  // namespace game::pencil
