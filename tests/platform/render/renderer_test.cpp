/*
 * Checks the boxes that renderers report, first under rotation, scale and a parent, then combined
 * over a hierarchy. World bounds are axis-aligned, so turning an object can swap its sizes. No
 * frame is stepped: the bounds must be right straight after each change.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"

namespace platform {
namespace {

// A 90 degree rotation leaves tiny float errors, so exact equality would be too strict.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Renderer, WorldBoundsFollowTheWorldMatrix) {
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& go = engine.CreateGameObject("box", &parent.GetTransform());
    go.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    go.AddComponent<MeshFilter>(Bounds({0, 1, 0}, {4, 2, 2}));  // a box 4 wide, 2 high, lifted by 1
    Renderer& r = go.AddComponent<Renderer>();

    ExpectNear(r.LocalBounds().Size(), {4, 2, 2});
    // The centre (0, 1, 0) turns to (-1, 0, 0), doubles to (-2, 0, 0) and moves by the parent's 10
    // to x = 8.
    const Bounds world = r.WorldBounds();
    // Rolled 90 degrees: width becomes height; the lift of 1 points along -x; all doubled.
    ExpectNear(world.Center, {8, 0, 0});
    ExpectNear(world.Size(), {4, 8, 4});

    r.SetLocalBounds(Bounds({0, 0, 0}, {1, 1, 1}));  // an explicit box wins over the filter
    ExpectNear(r.WorldBounds().Size(), {2, 2, 2});
}

TEST(Renderer, SkinnedUsesBakedBoxAndCombinedSkipsDisabled) {
    Engine engine;
    GameObject& root = engine.CreateGameObject("root");
    auto& skinned = root.AddComponent<SkinnedMeshRenderer>(Bounds({0, 0, 0}, {2, 2, 2}));
    GameObject& side = engine.CreateGameObject("side", &root.GetTransform());
    side.GetTransform().SetLocalPosition({5, 0, 0});
    auto& other = side.AddComponent<Renderer>(Bounds({0, 0, 0}, {2, 2, 2}));

    std::optional<Bounds> all = CombinedWorldBounds(root);
    ASSERT_TRUE(all);
    // In x the root's box spans -1..1 and the side's 4..6, so together they span -1..6.
    ExpectNear(all->Min(), {-1, -1, -1});
    ExpectNear(all->Max(), {6, 1, 1});

    other.SetEnabled(false);
    ExpectNear(CombinedWorldBounds(root)->Max(), {1, 1, 1});
    skinned.SetEnabled(false);
    // With no enabled renderer left the result is an empty optional, not a box of size zero.
    EXPECT_FALSE(CombinedWorldBounds(root));
}

}  // namespace
}  // namespace platform
