// What the world keeps between steps: the layers' collision matrix, colliders refreshed
// only when their transform, shape, layer or body changed, and the attached body looked
// up again when bodies or parents change.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::physics::testing {
namespace {

using Refresh = PhysicsTest;

TEST_F(Refresh, IgnoredLayersNeverMeetAndTouchingPairsExit) {
    struct Case {
        const char* name;
        int moverLayer, otherLayer;
        bool otherMoves;  // a second mover instead of a static box
    };
    const Case cases[] = {
        {"same layer, two movers", 9, 9, true},
        {"two layers, two movers", 9, 10, true},
        {"mover against a static box", 9, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine local;
        PhysicsWorld& world = PhysicsWorld::Of(local);
        auto make = [&](const char* name, int layer, bool moves) -> GameObject& {
            GameObject& go = local.CreateGameObject(name);
            go.SetLayer(layer);
            if (moves) go.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true});
            go.AddComponent<SphereCollider>().IsTrigger = true;
            return go;
        };
        GameObject& a = make("a", c.moverLayer, true);
        GameObject& b = make("b", c.otherLayer, c.otherMoves);
        auto& log = a.AddComponent<MessageLog>();
        local.Step(kStep);
        EXPECT_EQ(log.Take(), "enter:b");

        world.IgnoreLayerCollision(c.otherLayer, c.moverLayer);
        EXPECT_TRUE(world.GetIgnoreLayerCollision(c.moverLayer, c.otherLayer));
        local.Step(kStep);
        EXPECT_EQ(log.Take(), "exit:b");
        local.Step(kStep);
        EXPECT_EQ(log.Take(), "");

        world.IgnoreLayerCollision(c.moverLayer, c.otherLayer, false);
        local.Step(kStep);
        EXPECT_EQ(log.Take(), "enter:b");
        (void)b;
    }
}

TEST_F(Refresh, OutOfRangeLayersAreRefused) {
    EXPECT_FALSE(World().GetIgnoreLayerCollision(-1, 3));
    World().IgnoreLayerCollision(32, 3);  // logged, nothing else
    EXPECT_FALSE(World().GetIgnoreLayerCollision(3, 3));
}

TEST_F(Refresh, ChangingLayerMovesAColliderOutOfAnIgnoredPair) {
    GameObject& mover = Mover("mover", glm::vec3(0.0f));
    GameObject& wall = StaticBox("wall", glm::vec3(0.0f), glm::vec3(1.0f), true);
    mover.SetLayer(9);
    wall.SetLayer(10);
    World().IgnoreLayerCollision(9, 10);
    auto& log = mover.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "");
    wall.SetLayer(11);  // a static collider's layer, changed without moving it
    Step();
    EXPECT_EQ(log.Take(), "enter:wall");
}

TEST_F(Refresh, StaticShapeChangesAreSeenWithoutAMove) {
    GameObject& mover = Mover("mover", glm::vec3(0.0f), 0.25f);
    GameObject& wall = StaticBox("wall", glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(1.0f), true);
    auto& log = mover.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "");
    wall.GetComponent<BoxCollider>()->Size = glm::vec3(4.0f, 1.0f, 1.0f);  // now reaches x = 0
    Step();
    EXPECT_EQ(log.Take(), "enter:wall");
    wall.GetComponent<BoxCollider>()->Center = glm::vec3(5.0f, 0.0f, 0.0f);
    Step();
    EXPECT_EQ(log.Take(), "exit:wall");
}

TEST_F(Refresh, ParentMovesReachChildColliders) {
    GameObject& mover = Mover("mover", glm::vec3(0.0f), 0.25f);
    GameObject& holder = Make("holder", glm::vec3(5.0f, 0.0f, 0.0f));
    GameObject& wall = StaticBox("wall", glm::vec3(5.0f, 0.0f, 0.0f), glm::vec3(1.0f), true);
    wall.GetTransform().SetParent(&holder.GetTransform());
    auto& log = mover.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "");
    holder.GetTransform().SetPosition(glm::vec3(0.0f));  // only the parent moves
    Step();
    EXPECT_EQ(log.Take(), "enter:wall");
}

TEST_F(Refresh, AttachedBodyFollowsParentsAndEnabling) {
    GameObject& body = Make("body", glm::vec3(0.0f));
    auto& rigidbody = body.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true});
    GameObject& part = StaticBox("part", glm::vec3(0.0f));
    auto& collider = *part.GetComponent<BoxCollider>();
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);

    part.GetTransform().SetParent(&body.GetTransform());
    EXPECT_EQ(collider.AttachedRigidbody(), &rigidbody);
    rigidbody.SetEnabled(false);
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    rigidbody.SetEnabled(true);
    EXPECT_EQ(collider.AttachedRigidbody(), &rigidbody);
    auto& own = part.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true});
    EXPECT_EQ(collider.AttachedRigidbody(), &own);  // its own object's body comes first
    part.GetTransform().SetParent(nullptr);
    engine.Destroy(own);
    Step();
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
}

TEST_F(Refresh, AColliderThatGainsABodyStartsMeetingStaticOnes) {
    GameObject& box = StaticBox("box", glm::vec3(0.0f), glm::vec3(1.0f), true);
    GameObject& wall = StaticBox("wall", glm::vec3(0.5f, 0.0f, 0.0f), glm::vec3(1.0f), true);
    auto& log = box.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "");  // two static colliders never meet
    box.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true});
    Step();
    EXPECT_EQ(log.Take(), "enter:wall");
    (void)wall;
}

TEST_F(Refresh, MoversAlongZMeetOnlyWhenTheyOverlap) {
    // The sweep along z must neither miss a long box nor pair boxes apart in z.
    GameObject& a = Mover("a", glm::vec3(0.0f, 0.0f, 0.0f), 0.4f);
    GameObject& longOne = Make("long", glm::vec3(0.0f, 0.0f, 30.0f));
    longOne.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true});
    auto& box = longOne.AddComponent<BoxCollider>();
    box.Size = glm::vec3(1.0f, 1.0f, 61.0f);  // reaches z = -0.5
    box.IsTrigger = true;
    GameObject& far = Mover("far", glm::vec3(0.0f, 0.0f, 100.0f), 0.4f);
    auto& log = a.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "enter:long");
    far.GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 0.5f));
    Step();
    EXPECT_EQ(log.Take(), "stay:long enter:far");
}

}  // namespace
}  // namespace platform::physics::testing
