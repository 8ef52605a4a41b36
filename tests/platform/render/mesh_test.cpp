/*
 * Checks the mesh builders, blend shapes on skinned renderers, the validation inside the mesh, and
 * the private copy made by a mesh filter. Builder results are compared with counts worked out by
 * hand, with their bounds and with the outward direction of their faces. Bad input is expected to
 * be refused and logged without harming data already held, so those tests capture the log before
 * making the faulty calls.
 */
#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "tests/platform/render/worn_prism.h"
#include "tests/support/mesh_checks.h"

namespace platform {
namespace {

using ::test::ExpectNear;

// One shape with its expected figures. Build is a function, so the mesh is made inside the loop
// where the trace already names the case.
struct BuilderCase {
    const char* Name;
    std::function<MeshPtr()> Build;
    int Vertices;
    size_t Triangles;
    glm::vec3 Min, Max;
};

TEST(MeshBuilders, CountsBoundsAndOutwardWinding) {
    const float hexCos = std::cos(glm::radians(30.0f));  // x reach of a hexagon with a flat face forward
    // Vertices are counted with their duplicates, since edges and seams need separate normals or
    // UVs. The box has 6 faces of 4 vertices. The cylinder's side has two rings of 8 + 1, the seam
    // counted twice, and each cap a centre plus 8. The sphere has 9 * 5 vertices; of its 8 * 4
    // cells the two polar rows give one triangle each, so 16 + 32 = 48.
    const BuilderCase cases[] = {
        {"box", [] { return meshes::Box({2, 4, 6}); }, 24, 12, {-1, -2, -3}, {1, 2, 3}},
        {"plane 3x2", [] { return meshes::Plane(6, 4, 3, 2); }, 12, 12, {-3, 0, -2}, {3, 0, 2}},
        {"quad", [] { return meshes::Quad(2, 1); }, 4, 2, {-1, -0.5f, 0}, {1, 0.5f, 0}},
        {"hex prism", [] { return meshes::Prism({1, 2, 6, false, true}); }, 6 * 4 + 2 * 7, 6 * 2 + 2 * 6, {-1, -1, -hexCos}, {1, 1, hexCos}},
        {"cylinder 8", [] { return meshes::Cylinder(1, 2, 8); }, 2 * 9 + 2 * 9, 8 * 2 + 2 * 8, {-1, -1, -1}, {1, 1, 1}},
        // The builder's pieces: a pentagonal cone on its base, its apex at y = 2.
        {"cone 5", [] {
             // Five side faces with three vertices of their own make 15, and the base adds a
             // centre and five rim points. Corners sit at multiples of 72 degrees, so the smallest
             // x is cos 144, not -1.
             meshes::MeshBuilder b;
             b.ConeSide(1, 0, 2, 5, 0, 0);
             b.Cap(0, 1, 5, 0, {0, -1, 0});
             return b.Finish("Cone");
         }, 5 * 3 + 6, 5 + 5, {std::cos(glm::radians(144.0f)), 0, -std::sin(glm::radians(72.0f))}, {1, 2, std::sin(glm::radians(72.0f))}},
        {"sphere 8x4", [] { return meshes::Sphere(1, 8, 4); }, 9 * 5, 2 * 8 * 3, {-1, -1, -1}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        MeshPtr mesh = c.Build();
        EXPECT_EQ(mesh->VertexCount(), c.Vertices);
        EXPECT_EQ(mesh->TriangleCount(), c.Triangles);
        EXPECT_EQ(mesh->Normals().size(), size_t(c.Vertices));
        EXPECT_EQ(mesh->UVs(0).size(), size_t(c.Vertices));
        ExpectNear(mesh->GetBounds().Min(), c.Min);
        ExpectNear(mesh->GetBounds().Max(), c.Max);
        // Every builder makes a convex or flat shape.
        ::test::ExpectFacesPointOutward(*mesh);
    }
}

TEST(MeshBuilders, BuilderLeavesOutTrianglesItCannotHold) {
    ScopedLogCapture log;
    // Two sub-meshes, so the valid indices are 0 and 1.
    meshes::MeshBuilder b(2);
    const uint32_t a = b.Vertex({0, 0, 0}, {0, 0, -1}, {0, 0});
    const uint32_t c = b.Vertex({1, 0, 0}, {0, 0, -1}, {1, 0});
    const uint32_t d = b.Vertex({0, 1, 0}, {0, 0, -1}, {0, 1});
    // The one valid triangle goes to sub-mesh 1, which leaves sub-mesh 0 present but empty in the
    // finished mesh.
    b.Triangle(a, c, d, {0, 0, -1}, 1);
    b.Triangle(a, c, 3, {0, 0, -1});   // past the vertices
    b.Triangle(a, c, d, {0, 0, -1}, 2);  // no such sub-mesh
    b.Triangle(a, c, d, {0, 0, -1}, -1);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error, "past 3 vertices"), 1u);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error, "no sub-mesh"), 2u);
    MeshPtr mesh = b.Finish("one");
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_TRUE(mesh->Triangles(0).empty());
    EXPECT_EQ(mesh->Triangles(1).size(), 3u);
    // Finished, the builder starts over with the same sub-meshes.
    EXPECT_TRUE(b.Positions().empty());
    b.Cap(0, 1, 2, 0, {0, 1, 0});  // fewer than three sides make a triangle
    MeshPtr cap = b.Finish("cap");
    EXPECT_EQ(cap->VertexCount(), 4);
    EXPECT_EQ(cap->SubMeshCount(), 2);
    // The two sides asked for were raised to three: a centre and three rim points make 4 vertices,
    // and three triangles make 9 indices.
    EXPECT_EQ(cap->Triangles(0).size(), 9u);
}

TEST(SkinnedMeshRenderer, BakesTheBlendedShapeAndKeepsTheRestBounds) {
    MeshPtr prism = test::WornPrism(0.1f, 1.25f, 0.8f);
    Engine engine;
    auto& skinned = engine.CreateGameObject("prism").AddComponent<SkinnedMeshRenderer>(prism);
    skinned.SetBlendShapeWeight(0, 100.0f);
    Mesh baked;
    // Baking writes the deformed shape into the caller's mesh; positions move while the triangle
    // count stays that of the source.
    skinned.BakeMesh(baked);
    EXPECT_NEAR(baked.GetBounds().Max().y, 0.45f, 1e-5f);
    EXPECT_EQ(baked.TriangleCount(), prism->TriangleCount());
    ExpectNear(skinned.LocalBounds().Max(), prism->GetBounds().Max());  // bounds from the rest mesh
}

TEST(SkinnedMeshRenderer, WeightsAreClampedAndBadIndicesLogged) {
    Engine engine;
    auto& skinned = engine.CreateGameObject("prism").AddComponent<SkinnedMeshRenderer>(test::WornPrism());
    ScopedLogCapture log;
    // Weights run from 0 to 100, and values outside are clamped to the nearer end instead of being
    // refused.
    skinned.SetBlendShapeWeight(0, 150.0f);
    EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(0), 100.0f);
    skinned.SetBlendShapeWeight(0, -5.0f);
    EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(0), 0.0f);
    skinned.SetBlendShapeWeight(3, 10.0f);
    // Counted before the read below, so the single error belongs to the setter; reading an unknown
    // index simply gives 0.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error, "no blend shape 3"), 1u);
    EXPECT_FLOAT_EQ(skinned.GetBlendShapeWeight(3), 0.0f);
}

TEST(Mesh, RefusesDataThatDoesNotFitItsVertices) {
    ScopedLogCapture log;
    Mesh mesh("m");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));      // index past the vertices
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));         // not a whole triangle
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 2}, 1));   // no such sub-mesh
    EXPECT_FALSE(mesh.SetNormals({{0, 0, 1}}));      // too few
    // The number of UVs is right for three vertices, so it is the channel, 2, that is refused.
    EXPECT_FALSE(mesh.SetUVs(2, {{0, 0}, {1, 0}, {0, 1}}));
    // A shape needs one delta for each vertex; -1 reports the refusal, and the next valid shape
    // still gets index 0.
    EXPECT_EQ(mesh.AddBlendShape("s", {{0, 1, 0}}), -1);
    // The first triangle survives every refused call, so a failed setter leaves the old data in
    // place.
    EXPECT_EQ(mesh.TriangleCount(), 1u);
    EXPECT_EQ(mesh.AddBlendShape("s", {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}), 0);

    // Fewer vertices: what indexed the old ones is dropped, never left dangling.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(mesh.TriangleCount(), 0u);
    EXPECT_EQ(mesh.BlendShapeCount(), 0);
    // Six calls were refused above; with one error each, the dropped triangles and the dropped
    // blend shape bring the total to eight.
    EXPECT_GE(log.Sink().Count(LogLevel::Error), 8u);
}

TEST(MeshFilter, SharedMeshUntilAskedForItsOwn) {
    Engine engine;
    MeshPtr shared = meshes::Box();
    auto& filter = engine.CreateGameObject("box").AddComponent<MeshFilter>(shared);
    EXPECT_EQ(filter.GetSharedMesh(), shared);
    ExpectNear(filter.MeshBounds().Size(), {1, 1, 1});
    // The first call gives the filter a copy of its own, and later calls return that same copy.
    MeshPtr own = filter.GetMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter.GetMesh(), own);
    // Keeps the count of 24, so the triangles stay valid, but collapses the copy to a point; the
    // shared box must keep its size of 1.
    own->SetVertices(std::vector<glm::vec3>(24, glm::vec3(0.0f)));
    EXPECT_EQ(shared->GetBounds().Size(), glm::vec3(1.0f));
    // The copy's vertices now span nothing, so a size of 3 can come only from the box set here.
    filter.SetMeshBounds(Bounds({0, 0, 0}, {3, 3, 3}));  // the explicit box still wins
    ExpectNear(filter.MeshBounds().Size(), {3, 3, 3});
}

}  // namespace
}  // namespace platform
