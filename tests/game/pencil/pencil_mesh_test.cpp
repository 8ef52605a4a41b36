// The pencil's mesh: its size, its faces turned outward, and its wear.
#include "game/pencil/pencil_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"
#include "tests/support/mesh_checks.h"

namespace game::test {
namespace {

using pencil::BuildPencilMesh;
using pencil::PencilMeshDesc;

using ::test::ExpectNear;

float Top(const std::vector<glm::vec3>& vertices) {
    float y = 0;
    for (const auto& p : vertices) y = std::max(y, p.y);
    return y;
}

TEST(PencilMesh, CountsBoundsAndOutwardWinding) {
    const float hexCos = std::cos(glm::radians(30.0f));  // x reach of a hexagon with a flat face forward
    platform::MeshPtr mesh = BuildPencilMesh();
    EXPECT_EQ(mesh->Name(), "Pencil");
    const int vertices = 6 * 4 + 7 + 6 * 3;  // body sides, top cap, tip faces
    EXPECT_EQ(mesh->VertexCount(), vertices);
    EXPECT_EQ(mesh->TriangleCount(), size_t(6 * 2 + 6 + 6));
    EXPECT_EQ(mesh->Normals().size(), size_t(vertices));
    EXPECT_EQ(mesh->UVs(0).size(), size_t(vertices));
    ExpectNear(mesh->GetBounds().Min(), {-0.1f * hexCos, 0, -0.1f});
    ExpectNear(mesh->GetBounds().Max(), {0.1f * hexCos, 1.25f, 0.1f});
    // Convex: each face points away from the centre of its box, as do its normals.
    ::test::ExpectFacesPointOutward(*mesh);
}

TEST(PencilMesh, WearShortensTheBodyAndKeepsTheTip) {
    platform::MeshPtr pencil = BuildPencilMesh({0.1f, 1.0f, 0.25f, 6, 0.8f});
    ASSERT_EQ(pencil->SubMeshCount(), 2);
    ASSERT_EQ(pencil->GetBlendShapeIndex("wear"), 0);

    const std::vector<float> half{50.0f}, full{100.0f};
    EXPECT_NEAR(Top(pencil->BlendedVertices({})), 1.25f, 1e-5f);
    EXPECT_NEAR(Top(pencil->BlendedVertices(half)), 1.25f - 0.4f, 1e-5f);
    EXPECT_NEAR(Top(pencil->BlendedVertices(full)), 1.25f - 0.8f, 1e-5f);
    // The tip (sub-mesh 1) does not move.
    const auto worn = pencil->BlendedVertices(full);
    for (uint32_t i : pencil->Triangles(1)) ExpectNear(worn[i], pencil->Vertices()[i]);

    // The same through a skinned renderer's weight, baked for a collider.
    platform::Engine engine;
    auto& skinned = engine.CreateGameObject("pencil").AddComponent<platform::SkinnedMeshRenderer>(pencil);
    skinned.SetBlendShapeWeight(0, 100.0f);
    platform::Mesh baked;
    skinned.BakeMesh(baked);
    EXPECT_NEAR(baked.GetBounds().Max().y, 0.45f, 1e-5f);
}

}  // namespace
}  // namespace game::test
