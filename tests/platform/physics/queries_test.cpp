/*
 * Exercises the world's ray and overlap queries, a collider's closest point, and pointer clicks
 * that are found by casting rays. The query tests never step the engine, since queries must answer
 * from the scene as it stands. The click test does step, because touches put into the input reach
 * the handler during a step.
 */
#include <gtest/gtest.h>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_raycaster.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::physics {
namespace {

using testing::PhysicsTest;

using Queries = PhysicsTest;

TEST_F(Queries, RayOnAMeshQuadGivesPointNormalAndTextureCoordinate) {
    // A 2 x 1 picture quad standing at z = 5, turned a quarter about z so its u runs up.
    GameObject& picture = Make("picture", {0, 0, 5});
    // Local x turns to world y, and local y to world -x. The third case has world (0.25, -0.9), so
    // local (-0.9, -0.25): u = -0.9 / 2 + 0.5 = 0.05 and v = -0.25 / 1 + 0.5 = 0.25.
    picture.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    auto& mesh = picture.AddComponent<MeshCollider>();
    ASSERT_TRUE(mesh.SetMesh(CollisionMesh::Quad({2, 1})));
    struct Case {
        glm::vec3 Origin;
        glm::vec2 Uv;
    };
    // World y is local x (u), world -x is local y (v).
    const Case cases[] = {{{0, 0, 0}, {0.5f, 0.5f}}, {{0, 0.5f, 0}, {0.75f, 0.5f}}, {{0.25f, -0.9f, 0}, {0.05f, 0.25f}}};
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(World().Raycast(Ray{c.Origin, {0, 0, 1}}, hit));
        EXPECT_EQ(hit.Collider, &mesh);
        EXPECT_NEAR(hit.Distance, 5.0f, 1e-4f);
        EXPECT_NEAR(hit.Point.z, 5.0f, 1e-4f);
        // The normal faces back along the ray.
        EXPECT_NEAR(hit.Normal.z, -1.0f, 1e-4f);
        EXPECT_NEAR(hit.TextureCoord.x, c.Uv.x, 1e-4f) << c.Origin.x << "," << c.Origin.y;
        EXPECT_NEAR(hit.TextureCoord.y, c.Uv.y, 1e-4f) << c.Origin.x << "," << c.Origin.y;
    }
    RaycastHit miss;
    // The turned quad reaches from y = -1 to y = 1, so a ray at 1.2 passes above it.
    EXPECT_FALSE(World().Raycast(Ray{{0, 1.2f, 0}, {0, 0, 1}}, miss));
}

TEST_F(Queries, MalformedMeshIsRefused) {
    auto bad = std::make_shared<CollisionMesh>();
    bad->Vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 2 points past the two vertices, whose valid indices are 0 and 1.
    bad->Indices = {0, 1, 2};
    auto& mesh = Make("m", {0, 0, 0}).AddComponent<MeshCollider>();
    EXPECT_FALSE(mesh.SetMesh(bad));
    // A refused mesh must not stay on the collider, or the ray below would read beyond the vertex
    // list.
    EXPECT_EQ(mesh.Mesh(), nullptr);
    RaycastHit hit;
    EXPECT_FALSE(World().Raycast(Ray{{0, 0, -1}, {0, 0, 1}}, hit));
}

TEST_F(Queries, LayerMasksTriggersAndOrder) {
    LayerTable& layers = engine.GetLayers();
    ASSERT_TRUE(layers.AddLayer(8, "Pencil"));
    ASSERT_TRUE(layers.AddLayer(9, "Obstacle"));
    // The unit boxes have their front faces at z = 2.5, 5.5, 8.5 and 11.5, which the distance
    // limits below rely on.
    GameObject& pencil = StaticBox("pencil", {0, 0, 3});
    pencil.SetLayer(layers.NameToLayer("Pencil"));
    GameObject& obstacle = StaticBox("obstacle", {0, 0, 6});
    obstacle.SetLayer(layers.NameToLayer("Obstacle"));
    StaticBox("zone", {0, 0, 9}, glm::vec3(1.0f), true);
    StaticBox("hidden", {0, 0, 12}).SetLayer(2);  // "Ignore Raycast"
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    // Keeps the order of the hits, so each comparison checks nearest-first sorting as well as
    // which colliders were found.
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::string out;
        for (const auto& h : hits) out += (out.empty() ? "" : " ") + h.Collider->GetGameObject().Name();
        return out;
    };
    EXPECT_EQ(names(World().RaycastAll(ray)), "pencil obstacle zone");
    // The default mask leaves out layer 2; asking for all layers brings the hidden box back.
    EXPECT_EQ(names(World().RaycastAll(ray, kInfinity, kAllLayers)), "pencil obstacle zone hidden");
    EXPECT_EQ(names(World().RaycastAll(ray, kInfinity, layers.GetMask({"Obstacle"}))), "obstacle");
    EXPECT_EQ(names(World().RaycastAll(ray, kInfinity, kDefaultRaycastLayers, QueryTriggers::Ignore)), "pencil obstacle");
    // Changes what calls without an explicit trigger choice return, and stays in force for the
    // rest of the test.
    World().Settings.QueriesHitTriggers = false;
    EXPECT_EQ(names(World().RaycastAll(ray)), "pencil obstacle");
    EXPECT_EQ(names(World().RaycastAll(ray, 7.0f)), "pencil obstacle");
    // The obstacle's face at 5.5 is beyond 4 but within the 7 used above.
    EXPECT_EQ(names(World().RaycastAll(ray, 4.0f)), "pencil");

    RaycastHit hit;
    // The static call is given no world, yet must find the fixture's.
    ASSERT_TRUE(Physics::Raycast(ray, hit, kInfinity, layers.GetMask({"Obstacle"})));
    EXPECT_EQ(hit.Collider->GetGameObject().Name(), "obstacle");
    EXPECT_NEAR(hit.Distance, 5.5f, 1e-4f);

    // The sphere spans z = 3.3 to 5.7, so it dips 0.2 into the pencil, which ends at 3.5, and 0.2
    // into the obstacle, which starts at 5.5.
    auto around = World().OverlapSphere({0, 0, 4.5f}, 1.2f, layers.GetMask({"Pencil", "Obstacle"}));
    EXPECT_EQ(around.size(), 2u);
    // The query box lies wholly inside the obstacle, and being contained counts as overlap.
    auto boxed = World().OverlapBox({0, 0, 6}, {0.2f, 0.2f, 0.2f});
    ASSERT_EQ(boxed.size(), 1u);
    EXPECT_EQ(boxed[0]->GetGameObject().Name(), "obstacle");
}

TEST_F(Queries, QueriesSeeTransformsAsTheyAreNow) {
    GameObject& box = StaticBox("box", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(World().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    box.GetTransform().SetPosition({10, 0, 5});  // no step in between
    EXPECT_FALSE(World().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    box.GetComponent<BoxCollider>()->SetEnabled(false);
    // This ray starts at the box's new x, so only the disabling can make it miss.
    EXPECT_FALSE(World().Raycast(Ray{{10, 0, 0}, {0, 0, 1}}, hit));
}

TEST_F(Queries, ColliderClosestPointFollowsTheTransform) {
    GameObject& obstacle = StaticBox("obstacle", {2, 0, 0}, {1, 2, 1});
    // Scale multiplies the size: 1 x 2 is 2 wide around x = 2, which puts the near face at x = 1.
    obstacle.GetTransform().SetLocalScale({2, 1, 1});
    auto* box = obstacle.GetComponent<BoxCollider>();
    const glm::vec3 p = box->ClosestPoint({0, 0.5f, 0});
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);  // half of 1 x 2
    EXPECT_NEAR(p.y, 0.5f, 1e-4f);
    const glm::vec3 inside = box->ClosestPoint({2.5f, 0.5f, 0.2f});
    EXPECT_NEAR(inside.x, 2.5f, 1e-4f);
}

class ClickTarget : public Component, public IPointerClickHandler {
public:
    std::vector<PointerClick> Clicks;
    void OnPointerClick(const PointerClick& click) override { Clicks.push_back(click); }
};

TEST_F(Queries, TouchOverAColliderClicksItsHandler) {
    GameObject& pencilCase = StaticBox("case", {0, 0, 5});
    GameObject& lid = engine.CreateGameObject("lid", &pencilCase.GetTransform());
    // Lifts the sphere to y = 1, clear of the case's own box, which ends at y = 0.5. A ray at that
    // height can only strike the lid.
    lid.AddComponent<SphereCollider>().Center = {0, 1, 0};
    auto& target = pencilCase.AddComponent<ClickTarget>();
    auto& raycaster = Make("camera", {0, 0, 0}).AddComponent<PhysicsRaycaster>();
    // Screen pixels straight ahead: (x, y) / 100 as the ray's sideways offset.
    raycaster.SetRayProvider([](glm::vec2 p) { return std::optional<Ray>(Ray{{p.x / 100.0f, p.y / 100.0f, 0}, {0, 0, 1}}); });
    engine.Step(PhysicsTest::kStep);

    // Pixel 100 becomes a ray at y = 1. The hit names the lid, but the click goes up to the
    // handler on its parent.
    engine.GetInput().BeginTouch(3, {0, 100});  // onto the lid: its parent's handler
    engine.Step(PhysicsTest::kStep);
    ASSERT_EQ(target.Clicks.size(), 1u);
    EXPECT_EQ(target.Clicks[0].PointerId, 3);
    EXPECT_EQ(target.Clicks[0].Hit.Collider->GetGameObject().Name(), "lid");
    // The touch now lies over the case itself, and still must not count as a second click.
    engine.GetInput().MoveTouch(3, {0, 0});  // held, not a new press
    engine.Step(PhysicsTest::kStep);
    EXPECT_EQ(target.Clicks.size(), 1u);
    engine.GetInput().EndTouch(3);
    // Pixel 500 becomes x = 5, far outside both colliders.
    engine.GetInput().BeginTouch(4, {500, 0});  // beside it
    engine.Step(PhysicsTest::kStep);
    EXPECT_EQ(target.Clicks.size(), 1u);
    engine.GetInput().EndTouch(4);
    target.SetEnabled(false);
    // This touch is right on the case, so only the disabled handler explains the missing click.
    engine.GetInput().BeginTouch(5, {0, 0});
    engine.Step(PhysicsTest::kStep);
    EXPECT_EQ(target.Clicks.size(), 1u);
}

}  // namespace
}  // namespace platform::physics
