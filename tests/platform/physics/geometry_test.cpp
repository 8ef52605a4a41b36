/*
 * Checks the geometry functions ClosestPoint, Collide and Raycast on bare shape values, with no
 * engine or world involved. Cases sit in tables that a loop runs through, and the case name goes
 * into the failure message to tell the rows apart. Box turns a centre, half extents and a rotation
 * into the shape, while ExpectNear compares the vectors that come back. Mesh shapes are built from
 * the addresses of a vertex and an index vector, so those vectors are static and outlive the
 * shapes.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/geometry.h"

namespace platform::physics {
namespace {

constexpr float kTol = 1e-4f;

// Each axis is compared by itself with EXPECT, so one bad component doesn't hide the others and
// the calling loop goes on to its next case.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
    EXPECT_NEAR(actual.z, expected.z, kTol) << what;
}

// `half` holds half extents: {1, 1, 1} is a box two units wide. glm's quaternion constructor takes
// w first, so the default is no rotation.
BoxShape Box(glm::vec3 center, glm::vec3 half, glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    return BoxShape{center, glm::mat3_cast(rotation), half};
}

// Turned this way, a box with half extents of 1 points a vertical edge along x, and reaches
// sqrt(2), about 1.414, instead of 1.
const glm::quat kYaw45 = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));

TEST(PhysicsGeometry, ClosestPointTable) {
    // A 2 x 2 square in the plane y = 0, made of two triangles that share the diagonal from vertex
    // 0 to vertex 2.
    static const std::vector<glm::vec3> quadVertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    static const std::vector<uint32_t> quadIndices = {0, 1, 2, 0, 2, 3};
    const MeshShape quad{&quadVertices, &quadIndices};
    struct Case {
        const char* Name;
        Shape S;
        glm::vec3 Query;
        glm::vec3 Expected;
    };
    const std::vector<Case> cases = {
        {"box outside a face", Box({0, 0, 0}, {1, 1, 1}), {3, 0.5f, 0}, {1, 0.5f, 0}},
        {"box outside a corner", Box({0, 0, 0}, {1, 1, 1}), {2, 2, 2}, {1, 1, 1}},
        {"box inside is itself", Box({0, 0, 0}, {1, 1, 1}), {0.2f, -0.3f, 0.1f}, {0.2f, -0.3f, 0.1f}},
        {"rotated box corner on the x axis", Box({0, 0, 0}, {1, 1, 1}, kYaw45), {5, 0, 0}, {std::sqrt(2.0f), 0, 0}},
        {"sphere outside", SphereShape{{1, 0, 0}, 0.5f}, {4, 0, 0}, {1.5f, 0, 0}},
        {"sphere inside is itself", SphereShape{{1, 0, 0}, 0.5f}, {1.1f, 0, 0}, {1.1f, 0, 0}},
        {"capsule beside the middle", CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f}, {2, 0.5f, 0}, {0.5f, 0.5f, 0}},
        {"capsule beyond an end", CapsuleShape{{0, -1, 0}, {0, 1, 0}, 0.5f}, {0, 3, 0}, {0, 1.5f, 0}},
        {"mesh above its surface", quad, {0.5f, 2, 0.25f}, {0.5f, 0, 0.25f}},
        {"mesh past an edge", quad, {3, 1, 0}, {1, 0, 0}},
    };
    // A query inside a solid shape must come back unchanged, not be moved to the surface. Past a
    // capsule's end the radius is added to the end point: 1 + 0.5 gives y = 1.5.
    for (const Case& c : cases) ExpectNear(ClosestPoint(c.S, c.Query), c.Expected, c.Name);
}

TEST(PhysicsGeometry, OverlapTable) {
    // The edge from (2, -2) to (0, 2) in x and z is slanted. The box beside it starts at x = 1.7,
    // z = 1, within the triangle's bounds, yet the edge is already at x = 0.5 there, so a test by
    // bounds alone would report a hit.
    static const std::vector<glm::vec3> triVertices = {{-2, 0, -2}, {2, 0, -2}, {0, 0, 2}};
    static const std::vector<uint32_t> triIndices = {0, 1, 2};
    const MeshShape ground{&triVertices, &triIndices};
    struct Case {
        const char* Name;
        Shape A, B;
        bool Overlap;
    };
    // The rotated 0.5 box reaches 0.707 along x, so it overlaps a box starting at 0.65, but a
    // corner at (0.65, 0.1) lies outside since 0.65 + 0.1 > 0.707. The crossed boxes turn edges to
    // each other with a combined reach of 1.414: a distance of 1.45 is apart, 1.35 touches. At
    // 1.45 no face direction separates them, only the cross product of the two edges.
    const std::vector<Case> cases = {
        {"spheres apart", SphereShape{{0, 0, 0}, 0.5f}, SphereShape{{1.1f, 0, 0}, 0.5f}, false},
        {"spheres touching", SphereShape{{0, 0, 0}, 0.5f}, SphereShape{{0.99f, 0, 0}, 0.5f}, true},
        {"sphere near a box corner, apart", SphereShape{{1.5f, 1.5f, 0}, 0.6f}, Box({0, 0, 0}, {1, 1, 1}), false},
        {"sphere at a box face", SphereShape{{1.4f, 0, 0}, 0.5f}, Box({0, 0, 0}, {1, 1, 1}), true},
        // Axis-aligned boxes would overlap by their bounds; the rotated one leaves a gap.
        {"rotated box clears a corner", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, kYaw45), Box({1.15f, 0, 0.6f}, {0.5f, 0.5f, 0.5f}), false},
        {"rotated box reaches further on its diagonal", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, kYaw45), Box({1.15f, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
        {"boxes crossed edge to edge, apart",
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0))),
         Box({0, 1.45f, 0}, {0.5f, 0.5f, 0.5f}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1))), false},
        {"boxes crossed edge to edge, touching",
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0))),
         Box({0, 1.35f, 0}, {0.5f, 0.5f, 0.5f}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1))), true},
        {"capsule beside a box", CapsuleShape{{1.6f, -1, 0}, {1.6f, 1, 0}, 0.5f}, Box({0, 0, 0}, {1, 1, 1}), false},
        {"capsule slanting into a box corner", CapsuleShape{{2, 2, 0}, {1.2f, 1.2f, 0}, 0.3f}, Box({0, 0, 0}, {1, 1, 1}), true},
        {"capsules crossing", CapsuleShape{{-1, 0, 0}, {1, 0, 0}, 0.2f}, CapsuleShape{{0, 0.3f, -1}, {0, 0.3f, 1}, 0.2f}, true},
        {"capsules crossing apart", CapsuleShape{{-1, 0, 0}, {1, 0, 0}, 0.2f}, CapsuleShape{{0, 0.5f, -1}, {0, 0.5f, 1}, 0.2f}, false},
        {"box resting into a triangle", Box({0, 0.4f, 0}, {0.5f, 0.5f, 0.5f}), ground, true},
        {"box above a triangle", Box({0, 0.6f, 0}, {0.5f, 0.5f, 0.5f}), ground, false},
        {"box beside the triangle's slanted edge", Box({2.2f, 0, 1.5f}, {0.5f, 0.5f, 0.5f}), ground, false},
        {"sphere on a triangle", SphereShape{{0, 0.3f, 0}, 0.5f}, ground, true},
        {"mesh against mesh never", ground, ground, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Collide(c.A, c.B).has_value(), c.Overlap) << c.Name;
        // The answer must not depend on argument order, which matters where the two shapes are of
        // different kinds.
        EXPECT_EQ(Collide(c.B, c.A).has_value(), c.Overlap) << c.Name << " (swapped)";
    }
}

TEST(PhysicsGeometry, ContactPushesTheFirstShapeOut) {
    // Sphere sunk 0.2 into the top of a box: push up by 0.2.
    auto c = Collide(SphereShape{{0, 1.3f, 0}, 0.5f}, Box({0, 0, 0}, {1, 1, 1}));
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(c);
    // The normal points from the second shape towards the first, the way the first must move to
    // get free.
    ExpectNear(c->Normal, {0, 1, 0}, "normal");
    EXPECT_NEAR(c->Depth, 0.2f, kTol);
    // Swapped, the normal turns round.
    auto s = Collide(Box({0, 0, 0}, {1, 1, 1}), SphereShape{{0, 1.3f, 0}, 0.5f});
    ASSERT_TRUE(s);
    ExpectNear(s->Normal, {0, -1, 0}, "swapped normal");
    // Centre inside: out through the nearest face.
    auto inside = Collide(SphereShape{{0.9f, 0, 0}, 0.25f}, Box({0, 0, 0}, {1, 1, 1}));
    ASSERT_TRUE(inside);
    ExpectNear(inside->Normal, {1, 0, 0}, "inside normal");
    // The centre is 0.1 from the face x = 1 and the whole radius must follow it out: 0.1 + 0.25 =
    // 0.35.
    EXPECT_NEAR(inside->Depth, 0.35f, kTol);
    // Box on box: the smallest overlap wins.
    auto boxes = Collide(Box({0, 1.9f, 0}, {1, 1, 1}), Box({0, 0, 0}, {2, 1, 2}));
    ASSERT_TRUE(boxes);
    ExpectNear(boxes->Normal, {0, 1, 0}, "box normal");
    // In y the boxes share only 0.9 to 1, while in x and z they overlap far more, so y gives the
    // shortest way out.
    EXPECT_NEAR(boxes->Depth, 0.1f, kTol);
    EXPECT_NEAR(boxes->Point.y, 0.9f, kTol);  // the face of the upper box that sank in
}

TEST(PhysicsGeometry, RaycastTable) {
    static const std::vector<glm::vec3> quadVertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    static const std::vector<uint32_t> quadIndices = {0, 1, 2, 0, 2, 3};
    const MeshShape quad{&quadVertices, &quadIndices};
    // An empty Distance means a miss is expected. A zero Normal means the normal isn't checked.
    struct Case {
        const char* Name;
        Shape S;
        Ray R;
        float Max;
        std::optional<float> Distance;
        glm::vec3 Normal;
    };
    const glm::vec3 fwd(0, 0, 1);
    const std::vector<Case> cases = {
        {"sphere ahead", SphereShape{{0, 0, 5}, 1}, {{0, 0, 0}, fwd}, 100, 4.0f, {0, 0, -1}},
        {"sphere behind", SphereShape{{0, 0, -5}, 1}, {{0, 0, 0}, fwd}, 100, std::nullopt, {}},
        {"sphere past max distance", SphereShape{{0, 0, 5}, 1}, {{0, 0, 0}, fwd}, 3.5f, std::nullopt, {}},
        {"sphere around the origin", SphereShape{{0, 0, 0}, 1}, {{0, 0, 0}, fwd}, 100, std::nullopt, {}},
        {"box face", Box({0, 0, 5}, {1, 1, 1}), {{0.5f, 0.5f, 0}, fwd}, 100, 4.0f, {0, 0, -1}},
        {"box missed", Box({0, 0, 5}, {1, 1, 1}), {{1.5f, 0, 0}, fwd}, 100, std::nullopt, {}},
        {"rotated box edge first", Box({0, 0, 5}, {1, 1, 1}, kYaw45), {{0, 0, 0}, fwd}, 100, 5.0f - std::sqrt(2.0f), {}},
        {"capsule side", CapsuleShape{{0, -1, 5}, {0, 1, 5}, 0.5f}, {{0, 0, 0}, fwd}, 100, 4.5f, {0, 0, -1}},
        {"capsule cap", CapsuleShape{{0, -1, 5}, {0, 1, 5}, 0.5f}, {{0, 10, 5}, {0, -1, 0}}, 100, 8.5f, {0, 1, 0}},
        {"quad front", quad, {{0.2f, 0.2f, -3}, fwd}, 100, 3.0f, {0, 0, -1}},
        {"quad back", quad, {{0.2f, 0.2f, 3}, -fwd}, 100, 3.0f, {0, 0, 1}},
        {"quad missed", quad, {{1.2f, 0.2f, -3}, fwd}, 100, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        auto hit = Raycast(c.S, c.R, c.Max);
        // ASSERT rather than EXPECT, because the lines below dereference both optionals and need
        // them to agree.
        ASSERT_EQ(hit.has_value(), c.Distance.has_value()) << c.Name;
        if (!hit) continue;
        EXPECT_NEAR(hit->Distance, *c.Distance, kTol) << c.Name;
        ExpectNear(hit->Point, c.R.GetPoint(*c.Distance), c.Name);
        // The rotated box is struck right on an edge, where two faces meet and either normal would
        // do, so its row leaves the normal out.
        if (c.Normal != glm::vec3(0.0f)) ExpectNear(hit->Normal, c.Normal, c.Name);
    }
}

}  // namespace
}  // namespace platform::physics
