// What the world keeps between steps: the layers' collision matrix, colliders refreshed
// only when their transform, shape, layer or body changed (and only those), and the
// attached body looked up again when bodies or parents change.
#include <functional>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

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
        // An engine for each case, so ignored layers and touching pairs from one don't reach the
        // next.
        Engine local;
        PhysicsWorld& world = PhysicsWorld::Of(local);
        // Nothing sets a position, so both objects share the same place and overlap from the first
        // step. Whatever the log shows after that comes from the layer settings alone.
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

        // Set with the layers in one order and read back in the other: the matrix must be
        // symmetric.
        world.IgnoreLayerCollision(c.otherLayer, c.moverLayer);
        EXPECT_TRUE(world.GetIgnoreLayerCollision(c.moverLayer, c.otherLayer));
        local.Step(kStep);
        // Ignoring a touching pair ends it with one exit on the next step, though neither object
        // moved; the step after that is silent.
        EXPECT_EQ(log.Take(), "exit:b");
        local.Step(kStep);
        EXPECT_EQ(log.Take(), "");

        world.IgnoreLayerCollision(c.moverLayer, c.otherLayer, false);
        local.Step(kStep);
        // Allowing the pair again reports a new enter, again without any movement.
        EXPECT_EQ(log.Take(), "enter:b");
        (void)b;
    }
}

TEST_F(Refresh, OutOfRangeLayersAreRefused) {
    // A layer outside the range reads as not ignored.
    EXPECT_FALSE(World().GetIgnoreLayerCollision(-1, 3));
    World().IgnoreLayerCollision(32, 3);  // logged, nothing else
    // The refused call must leave the valid layer's own entry untouched.
    EXPECT_FALSE(World().GetIgnoreLayerCollision(3, 3));
}

TEST_F(Refresh, ChangingLayerMovesAColliderOutOfAnIgnoredPair) {
    GameObject& mover = Mover("mover", glm::vec3(0.0f));
    GameObject& wall = StaticBox("wall", glm::vec3(0.0f), glm::vec3(1.0f), true);
    mover.SetLayer(9);
    wall.SetLayer(10);
    // Both objects overlap at the origin, so the silence of the first step is due to this line
    // only.
    World().IgnoreLayerCollision(9, 10);
    auto& log = mover.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "");
    // Pair 9 and 11 isn't ignored, so the world has to notice the new layer and look at the pair
    // again.
    wall.SetLayer(11);  // a static collider's layer, changed without moving it
    Step();
    EXPECT_EQ(log.Take(), "enter:wall");
}

TEST_F(Refresh, StaticShapeChangesAreSeenWithoutAMove) {
    // The mover reaches x = 0.25 and the wall starts at 1.5, so they begin apart.
    GameObject& mover = Mover("mover", glm::vec3(0.0f), 0.25f);
    GameObject& wall = StaticBox("wall", glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(1.0f), true);
    auto& log = mover.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "");
    // Width 4 around x = 2 spans 0 to 4. Size is assigned like a plain field, yet the change has
    // to reach the world without any transform change.
    wall.GetComponent<BoxCollider>()->Size = glm::vec3(4.0f, 1.0f, 1.0f);  // now reaches x = 0
    Step();
    EXPECT_EQ(log.Take(), "enter:wall");
    // The centre is an offset from the object: 2 + 5 = 7, so the box spans 5 to 9 and leaves the
    // mover.
    wall.GetComponent<BoxCollider>()->Center = glm::vec3(5.0f, 0.0f, 0.0f);
    Step();
    EXPECT_EQ(log.Take(), "exit:wall");
}

TEST_F(Refresh, ParentMovesReachChildColliders) {
    GameObject& mover = Mover("mover", glm::vec3(0.0f), 0.25f);
    GameObject& holder = Make("holder", glm::vec3(5.0f, 0.0f, 0.0f));
    GameObject& wall = StaticBox("wall", glm::vec3(5.0f, 0.0f, 0.0f), glm::vec3(1.0f), true);
    // The wall keeps its world position when it gets a parent. Holder and wall are both at x = 5,
    // so the local offset is zero and the wall will land exactly where the holder goes.
    wall.GetTransform().SetParent(&holder.GetTransform());
    auto& log = mover.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "");
    // The wall's own local position stays the same, so watching only that would miss the move.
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

    // From here to the own-body check the engine isn't stepped: the attached body must be right as
    // soon as a parent, a body or its enabled state changes.
    part.GetTransform().SetParent(&body.GetTransform());
    EXPECT_EQ(collider.AttachedRigidbody(), &rigidbody);
    rigidbody.SetEnabled(false);
    // A disabled body doesn't count as attached, even though the parent link is still there.
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    rigidbody.SetEnabled(true);
    EXPECT_EQ(collider.AttachedRigidbody(), &rigidbody);
    auto& own = part.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true});
    EXPECT_EQ(collider.AttachedRigidbody(), &own);  // its own object's body comes first
    // Without the parent, the part's own body is the only one left, so destroying it must leave
    // none.
    part.GetTransform().SetParent(nullptr);
    engine.Destroy(own);
    Step();
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
}

TEST_F(Refresh, AColliderThatGainsABodyStartsMeetingStaticOnes) {
    GameObject& box = StaticBox("box", glm::vec3(0.0f), glm::vec3(1.0f), true);
    // The wall spans x = 0 to 1 and the box -0.5 to 0.5, so they overlap from the start and only
    // their being static keeps them silent.
    GameObject& wall = StaticBox("wall", glm::vec3(0.5f, 0.0f, 0.0f), glm::vec3(1.0f), true);
    auto& log = box.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "");  // two static colliders never meet
    // Adding a body turns the collider from static to moving. Nothing else changes, so the world
    // must re-sort it because of the body alone.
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
    // 30 - 61 / 2 = -0.5, so its range in z begins before that of "a", at -0.4, although its
    // centre is 30 units away.
    box.Size = glm::vec3(1.0f, 1.0f, 61.0f);  // reaches z = -0.5
    box.IsTrigger = true;
    // Starts at z = 99.6, well past the long box's end at 60.5.
    GameObject& far = Mover("far", glm::vec3(0.0f, 0.0f, 100.0f), 0.4f);
    auto& log = a.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "enter:long");
    far.GetTransform().SetPosition(glm::vec3(0.0f, 0.0f, 0.5f));
    Step();
    // The ongoing pair is reported before the new one. "far" now spans z = 0.1 to 0.9 and overlaps
    // "a", which ends at 0.4.
    EXPECT_EQ(log.Take(), "stay:long enter:far");
}

TEST_F(Refresh, OnlyCollidersWhoseStateChangedAreRefreshed) {
    // A still scene: static boxes under a holder, a loose static box and a mover that
    // stands still. Each change must reach exactly the colliders it touches, and only those.
    GameObject& holder = Make("holder", glm::vec3(10.0f, 0.0f, 0.0f));
    GameObject& inner = StaticBox("inner", glm::vec3(10.0f, 0.0f, 0.0f));
    GameObject& deeper = StaticBox("deeper", glm::vec3(10.0f, 1.0f, 0.0f));
    // Builds the chain holder, inner, deeper. The holder has no collider itself, so moving it
    // should refresh exactly two.
    inner.GetTransform().SetParent(&holder.GetTransform());
    deeper.GetTransform().SetParent(&inner.GetTransform());
    GameObject& loose = StaticBox("loose", glm::vec3(-10.0f, 0.0f, 0.0f));
    GameObject& mover = Mover("mover", glm::vec3(0.0f, 0.0f, 20.0f));
    Step();
    // The four are inner, deeper, loose and mover.
    EXPECT_EQ(World().RefreshedCount(), 4u);  // each once, when it first takes part
    Step();
    EXPECT_EQ(World().RefreshedCount(), 0u);  // nothing changed: nothing is looked at

    // The cases run in order on one scene and build on each other: a "set to what it is" row
    // relies on the row before it having set that value.
    struct Case {
        const char* what;
        std::function<void()> change;
        // Expected number of colliders refreshed in the single step that follows the change.
        size_t refreshed;
    };
    const Case cases[] = {
        {"a parent moves: its colliders and theirs", [&] { holder.GetTransform().SetPosition({11, 0, 0}); }, 2},
        {"a middle child turns", [&] { inner.GetTransform().SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(0, 1, 0))); }, 2},
        {"a leaf moves twice, read between", [&] {
             // Reading the position between two writes makes the transform work out its world
             // state midway. The second write must still be noticed, and the collider refreshed
             // once, not twice.
             deeper.GetTransform().SetPosition({11, 2, 0});
             (void)deeper.GetTransform().Position();
             deeper.GetTransform().SetPosition({11, 3, 0});
         }, 1},
        {"a layer changes", [&] { loose.SetLayer(7); }, 1},
        {"the layer set to what it is", [&] { loose.SetLayer(7); }, 0},
        {"a size changes", [&] { loose.GetComponent<BoxCollider>()->Size = glm::vec3(2.0f); }, 1},
        {"a size set to what it is", [&] { loose.GetComponent<BoxCollider>()->Size = glm::vec3(2.0f); }, 0},
        {"the mover moves", [&] { mover.GetTransform().SetPosition({0, 0, 21}); }, 1},
        {"a body comes on the holder", [&] { holder.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true}); }, 2},
        {"an object without colliders moves", [&] { Make("x", {1, 1, 1}).GetTransform().SetPosition({2, 2, 2}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Step();
        // A body added to the holder moves nothing, but inner and deeper both get a new attached
        // body and so must be refreshed.
        EXPECT_EQ(World().RefreshedCount(), c.refreshed);
    }
}

TEST_F(Refresh, ChangesWhileAColliderIsOutAreSeenWhenItComesBack) {
    GameObject& mover = Mover("mover", glm::vec3(0.0f), 0.25f);
    GameObject& wall = StaticBox("wall", glm::vec3(5.0f, 0.0f, 0.0f), glm::vec3(1.0f), true);
    auto& log = mover.AddComponent<MessageLog>();
    auto& box = *wall.GetComponent<BoxCollider>();
    struct Case {
        const char* what;
        // The three stages of a case: take the collider out, change it while it is out, bring it
        // back.
        std::function<void()> out, change, back;
    };
    const Case cases[] = {
        {"disabled", [&] { box.SetEnabled(false); }, [&] { wall.GetTransform().SetPosition({0, 0, 0}); },
         [&] { box.SetEnabled(true); }},
        {"deactivated", [&] { wall.SetActive(false); }, [&] { wall.GetTransform().SetPosition({0, 0, 0}); },
         [&] { wall.SetActive(true); }},
        {"disabled, resized", [&] { box.SetEnabled(false); }, [&] { box.Size = glm::vec3(12.0f, 1.0f, 1.0f); },
         [&] { box.SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back what the previous case changed. Each case ends by bringing the collider back,
        // so this step starts with it active and out of reach, and Take drops any leftover
        // message.
        wall.GetTransform().SetPosition({5, 0, 0});
        box.Size = glm::vec3(1.0f);
        Step();
        log.Take();
        c.out();
        // The world runs a step without the collider first, so the change falls in a time when it
        // takes no part.
        Step();
        c.change();
        Step();
        EXPECT_EQ(log.Take(), "");
        c.back();
        Step();
        // The wall must return with its new state: at x = 0 in the first two cases, and in the
        // third at x = 5 with width 12, spanning -1 to 11. With its old state it would start at
        // 4.5 and miss the mover.
        EXPECT_EQ(log.Take(), "enter:wall");
        c.out();
        Step();
        log.Take();
        c.back();
    }
}

TEST_F(Refresh, AStaticColliderMovedUnderABodyMovesWithIt) {
    GameObject& carrier = Make("carrier", glm::vec3(0.0f, 0.0f, 10.0f));
    carrier.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true});
    // Begins static, in the same place as the carrier but not attached to it, and takes part in
    // one step that way.
    GameObject& part = StaticBox("part", glm::vec3(0.0f, 0.0f, 10.0f), glm::vec3(1.0f), true);
    GameObject& wall = StaticBox("wall", glm::vec3(0.0f), glm::vec3(1.0f), true);
    auto& log = part.AddComponent<MessageLog>();
    Step();
    // The part keeps its world position at z = 10 but now belongs to a body. If it still counted
    // as static, it could never meet the static wall below.
    part.GetTransform().SetParent(&carrier.GetTransform());
    Step();
    EXPECT_EQ(log.Take(), "");
    carrier.GetTransform().SetPosition(glm::vec3(0.0f));  // the part now rides the body into the wall
    Step();
    EXPECT_EQ(log.Take(), "enter:wall");
    (void)wall;
}

}  // namespace
}  // namespace platform::physics::testing
