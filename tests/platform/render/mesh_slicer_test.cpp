// The mesh slicer on the engine's box: a cut through gives two closed pieces whose volumes
// add up to the box's, each with its cap as the last sub-mesh; a plane that misses or only
// touches cuts nothing.
#include "platform/render/mesh_slicer.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_builders.h"

namespace platform {
namespace {

TEST(MeshSlicer, ABoxCutThroughGivesTwoClosedPiecesWhoseVolumesAddUp) {
    const MeshPtr box = meshes::Box(glm::vec3(2.0f, 1.0f, 1.0f));
    const float whole = MeshVolume(*box);
    ASSERT_NEAR(std::abs(whole), 2.0f, 1e-4f);
    struct Case {
        const char* name;
        glm::vec3 point, normal;
        float lower;  // the lower piece's share of the volume
    };
    const Case cases[] = {
        {"across the length", {0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.75f},
        {"through the middle, tilted", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 0.5f},
        {"near a corner", {0.9f, 0.4f, 0.4f}, {1.0f, 1.0f, 1.0f}, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sliced = SliceMesh(*box, c.point, c.normal);
        ASSERT_TRUE(sliced.has_value());
        const float lower = MeshVolume(*sliced->Lower), upper = MeshVolume(*sliced->Upper);
        EXPECT_GT(lower * whole, 0.0f) << "the pieces wind as the box does";
        EXPECT_GT(upper * whole, 0.0f);
        EXPECT_NEAR(lower + upper, whole, 1e-3f);
        if (c.lower >= 0.0f) {
            EXPECT_NEAR(lower / whole, c.lower, 1e-3f);
        }
        for (const MeshPtr& piece : {sliced->Lower, sliced->Upper}) {
            EXPECT_EQ(piece->SubMeshCount(), box->SubMeshCount() + 1);
            EXPECT_FALSE(piece->Triangles(piece->SubMeshCount() - 1).empty()) << "the cap closes the cut";
            EXPECT_EQ(piece->Normals().size(), piece->Vertices().size());
            EXPECT_EQ(piece->UVs(0).size(), piece->Vertices().size());
        }
        // Every lower vertex lies on or below the plane, every upper one on or above.
        const glm::vec3 n = glm::normalize(c.normal);
        for (const glm::vec3& p : sliced->Lower->Vertices()) EXPECT_LE(glm::dot(p - c.point, n), 1e-4f);
        for (const glm::vec3& p : sliced->Upper->Vertices()) EXPECT_GE(glm::dot(p - c.point, n), -1e-4f);
    }
}

TEST(MeshSlicer, APlaneThatMissesOrTouchesCutsNothing) {
    const MeshPtr box = meshes::Box();
    EXPECT_FALSE(SliceMesh(*box, {0.0f, 2.0f, 0.0f}, {0.0f, 1.0f, 0.0f}).has_value()) << "misses";
    EXPECT_FALSE(SliceMesh(*box, {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}).has_value()) << "touches the top";
    EXPECT_FALSE(SliceMesh(*box, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}).has_value()) << "no normal";
    EXPECT_FALSE(SliceMesh(Mesh(), {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}).has_value()) << "no mesh";
}

TEST(MeshSlicer, APieceCanBeCutAgain) {
    const MeshPtr box = meshes::Box();
    const auto first = SliceMesh(*box, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    ASSERT_TRUE(first.has_value());
    const auto second = SliceMesh(*first->Upper, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(second.has_value());
    EXPECT_NEAR(std::abs(MeshVolume(*second->Lower)) + std::abs(MeshVolume(*second->Upper)), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace platform
