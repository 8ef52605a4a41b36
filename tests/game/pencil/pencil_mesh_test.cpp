// The pencil's mesh: its size, its faces turned outward, and its wear.
#include "game/pencil/pencil_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace game::test {
namespace {

using pencil::BuildPencilMesh;
using pencil::PencilMeshDesc;

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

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
    const glm::vec3 centre = mesh->GetBounds().Center;
    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        const auto& t = mesh->Triangles(s);
        for (size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            const glm::vec3 mid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            ASSERT_GT(glm::dot(face, mid - centre), 0.0f) << "triangle " << i / 3 << " of sub-mesh " << s;
            ASSERT_GT(glm::dot(face, n[t[i]]), 0.0f) << "normal against winding at " << i / 3;
        }
    }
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
