/*
 * Tests path finding over flat polygon floors and an agent that walks the paths. The fixture puts
 * a surface on a floor object and an agent on a child of that object. Tests either ask the surface
 * for a path, or place the agent, give it a destination and step the engine, which moves it. Areas
 * are given in two dimensions and their second coordinate is the world's z, so (1, 8) in an area
 * is {1, 0, 8} in a path.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_surface.h"

namespace platform::nav {
namespace {

// An L-shaped floor: the corner at (2, 2) blocks the straight line from (1, 8) to (8, 1).
NavSurfaceDesc LFloor() {
    NavSurfaceDesc d;
    d.Areas = {{{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}};
    return d;
}

// Members are built in the order of declaration, and each later one needs an earlier one: the
// floor needs the engine, the surface and the body need the floor, the agent needs the body. Keep
// that order.
struct Fixture {
    Engine engine;
    GameObject& floor = engine.CreateGameObject("floor");
    NavSurface& surface;
    GameObject& body;
    NavAgent& agent;
    explicit Fixture(NavSurfaceDesc desc = LFloor(), NavAgentDesc agentDesc = {})
        : surface(floor.AddComponent<NavSurface>(std::move(desc))),
          body(engine.CreateGameObject("agent", &floor.GetTransform())),
          agent(body.AddComponent<NavAgent>(agentDesc)) {}
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
};

TEST(NavPolygon, ContainsAndSegmentsThroughAConcaveCorner) {
    const auto poly = LFloor().Areas[0];
    struct Case {
        glm::vec2 A, B;
        bool Inside;
    };
    // The segment from (3, 1) to (1, 3) goes exactly through the concave corner, since its
    // coordinates always add up to 4. Touching the outline therefore counts as inside, as does
    // running along an edge.
    const Case cases[] = {
        {{1, 8}, {1, 1}, true},   // along the long arm
        {{1, 8}, {8, 1}, false},  // across the missing square
        {{0, 0}, {10, 0}, true},  // along an edge
        {{1, 1}, {2, 2}, true},   // to the concave corner
        {{3, 1}, {1, 3}, true},   // cuts the inside of the elbow
        {{4, 4}, {5, 5}, false},  // wholly outside
        {{2, 10}, {10, 2}, false} // corner to corner through the outside
    };
    for (const Case& c : cases)
        EXPECT_EQ(polygon::SegmentInside(poly, c.A, c.B), c.Inside) << c.A.x << "," << c.A.y << " " << c.B.x << "," << c.B.y;
    EXPECT_TRUE(polygon::Contains(poly, {1, 9}));
    EXPECT_FALSE(polygon::Contains(poly, {5, 5}));
}

TEST(NavSurface, PathsAroundTheCornerAndToTheNearestPointOffTheFloor) {
    Fixture f;
    const NavPath around = f.surface.FindPath({1, 0, 8}, {8, 0, 1});
    ASSERT_EQ(around.Status, NavPathStatus::Complete);
    // The start and the end are corners too, so one bend makes three.
    ASSERT_EQ(around.Corners.size(), 3u);
    EXPECT_NEAR(around.Corners[1].x, 2.0f, 1e-4f);
    EXPECT_NEAR(around.Corners[1].z, 2.0f, 1e-4f);
    // Both legs, (1, 8) to (2, 2) and (2, 2) to (8, 1), measure 1 by 6, so each is the square root
    // of 37 and the whole about 12.17.
    EXPECT_NEAR(around.Length(), 2.0f * std::sqrt(1.0f + 36.0f), 1e-3f);

    const NavPath off = f.surface.FindPath({1, 0, 1}, {1, 0, 15});
    EXPECT_EQ(off.Status, NavPathStatus::Partial);
    // This arm of the floor ends at z = 10, so the path stops there and not at 15.
    EXPECT_NEAR(off.Corners.back().z, 10.0f, 1e-4f);

    // A target off the floor is moved to the nearest point, but a start this far out is not: there
    // is no path at all, not even a partial one.
    EXPECT_EQ(f.surface.FindPath({30, 0, 30}, {1, 0, 1}).Status, NavPathStatus::Invalid);
    EXPECT_TRUE(f.surface.FindPath({30, 0, 30}, {1, 0, 1}).Corners.empty());
}

TEST(NavSurface, IslandsAreNotJoinedAndTheFloorFollowsItsObject) {
    NavSurfaceDesc d;
    d.Areas = {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{10, 0}, {14, 0}, {14, 4}, {10, 4}}};
    d.Height = 1.0f;
    Fixture f(d);
    // Areas are relative to the floor object, so the squares now cover x from 100 to 104 and from
    // 110 to 114. The gap between them cannot be crossed, which ends the path at x = 104. Its y of
    // 1 is the height of the surface.
    f.floor.GetTransform().SetPosition({100, 0, 0});
    const NavPath toOther = f.surface.FindPath({101, 0, 1}, {112, 0, 2});
    EXPECT_EQ(toOther.Status, NavPathStatus::Partial);
    EXPECT_NEAR(toOther.Corners.back().x, 104.0f, 1e-4f);
    EXPECT_NEAR(toOther.Corners.back().y, 1.0f, 1e-4f);
    EXPECT_EQ(f.surface.AreaAt({112, 0, 2}), 1);
    // Inside the first square before the floor moved, outside both now; -1 means no area.
    EXPECT_EQ(f.surface.AreaAt({2, 0, 2}), -1);
}

TEST(NavAgent, WalksAroundTheCornerAtItsSpeedTurningAndArrives) {
    Fixture f(LFloor(), NavAgentDesc{2.0f, 3600.0f, true});
    NavAgent& agent = f.agent;
    EXPECT_FALSE(agent.HasPath());
    // Without a path the distance is infinite, not zero, so a check for a small remaining distance
    // does not mistake it for having arrived.
    EXPECT_TRUE(std::isinf(agent.RemainingDistance()));
    ASSERT_TRUE(agent.Warp({1, 5, 8}));
    EXPECT_NEAR(f.body.GetTransform().Position().y, 0.0f, 1e-5f);  // on the floor
    ASSERT_TRUE(agent.SetDestination({8, 0, 1}));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    const float total = agent.RemainingDistance();
    EXPECT_NEAR(total, 2.0f * std::sqrt(37.0f), 1e-3f);

    f.Steps(10);  // 1 s at 2 m/s
    // The 2 m walked lie within the first leg of about 6.08 m, so the agent still heads from (1,
    // 8) to (2, 2), the direction compared below.
    EXPECT_NEAR(agent.RemainingDistance(), total - 2.0f, 1e-3f);
    const glm::vec3 forward = f.body.GetTransform().Forward();
    const glm::vec3 heading = glm::normalize(glm::vec3(1, 0, -6));
    EXPECT_GT(glm::dot(forward, heading), 0.99f);  // faces where it walks

    // Stopping keeps the path, so the walk goes on later without a new SetDestination.
    agent.SetStopped(true);
    const glm::vec3 held = f.body.GetTransform().Position();
    f.Steps(5);
    EXPECT_EQ(f.body.GetTransform().Position(), held);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0.0f));
    agent.SetStopped(false);
    // About 10.17 m are left, which takes 5.1 s at this speed; 60 steps are 6 s.
    f.Steps(60);
    EXPECT_NEAR(agent.RemainingDistance(), 0.0f, 1e-4f);
    EXPECT_NEAR(f.body.GetTransform().Position().x, 8.0f, 1e-4f);
    EXPECT_NEAR(f.body.GetTransform().Position().z, 1.0f, 1e-4f);
    // The path stays until reset; every corner lay on the floor.
    EXPECT_TRUE(agent.HasPath());
    agent.ResetPath();
    EXPECT_TRUE(std::isinf(agent.RemainingDistance()));
}

TEST(NavAgent, OffTheFloorItCannotWarpOrFindAPath) {
    Fixture f;
    // Moved through the transform, because Warp refuses a point off the floor.
    f.body.GetTransform().SetPosition({40, 0, 40});
    EXPECT_FALSE(f.agent.Warp({40, 0, 40}));
    // The target is on the floor; it is the agent's own position that makes this fail.
    EXPECT_FALSE(f.agent.SetDestination({1, 0, 1}));
    EXPECT_EQ(f.agent.PathStatus(), NavPathStatus::Invalid);
    EXPECT_TRUE(std::isinf(f.agent.RemainingDistance()));
    f.Steps(3);
    EXPECT_EQ(f.body.GetTransform().Position(), glm::vec3(40, 0, 40));

    // Without any surface as well.
    Engine engine;
    auto& lone = engine.CreateGameObject("lone").AddComponent<NavAgent>();
    EXPECT_FALSE(lone.Warp({0, 0, 0}));
    EXPECT_FALSE(lone.SetDestination({1, 0, 1}));
}

TEST(NavAgent, APartialPathEndsAtTheNearestPointWithDistanceLeftToTheDestinationUnmet) {
    Fixture f;
    ASSERT_TRUE(f.agent.Warp({1, 0, 1}));
    // A partial path still counts as success here, so a caller who must reach the exact point has
    // to look at PathStatus. Remaining distance is measured to the end of the path: it reaches 0
    // at z = 10, although the destination is 10 m further on.
    ASSERT_TRUE(f.agent.SetDestination({1, 0, 20}));
    EXPECT_EQ(f.agent.PathStatus(), NavPathStatus::Partial);
    EXPECT_NEAR(f.agent.PathEnd().z, 10.0f, 1e-4f);
    // The default speed has to cover 9 m in these 10 s.
    f.Steps(100);
    EXPECT_NEAR(f.agent.RemainingDistance(), 0.0f, 1e-4f);
    EXPECT_NEAR(f.body.GetTransform().Position().z, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace platform::nav
