/*
 * Checks transforms: world values computed from the parent chain and cached, reparenting, sibling
 * order, path lookup, and component and object searches that depend on active state. World values
 * are cached when read and marked out of date by a change here or further up, so several tests
 * read first, change something, then read again. Version numbers and watchers report the same
 * changes, and a watcher is not told again of a move until the values have been read. Small trees
 * built through the fixture keep the expected numbers easy to work out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace platform {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// A quaternion and its negative stand for the same rotation, so the absolute value of the dot
// product is compared with 1.
void ExpectSameRotation(glm::quat a, glm::quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// Counts what its transform tells it.
struct CountingWatcher final : ITransformWatcher {
    int Told = 0;
    void OnTransformChanged() override { ++Told; }
};

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return engine.CreateGameObject(name, parent).GetTransform();
    }
};

TEST_F(TransformTest, WorldFromParentChain) {
    Transform& parent = Make("p");
    // Position, rotation and scale all differ from their defaults, so leaving any one of them out
    // of the world computation gives a wrong result below.
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Yaw(90));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("c", &parent);
    child.SetLocalPosition({1, 0, 0});

    // Yaw 90 maps +x to -z; scale 2 doubles the offset.
    ExpectNear(child.Position(), {10, 0, -2});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.TransformPoint({1, 0, 0}), {10, 0, -2});
    ExpectNear(parent.InverseTransformPoint({10, 0, -2}), {1, 0, 0});
    ExpectNear(child.Forward(), parent.Forward());

    // Moving the parent moves the cached child too.
    parent.SetPosition({0, 5, 0});
    ExpectNear(child.Position(), {0, 5, -2});

    // The world offset from the parent is now (0, 0, -6). Undoing the yaw gives (6, 0, 0), and
    // dividing by the scale of 2 gives the local (3, 0, 0).
    child.SetPosition({0, 5, -6});
    ExpectNear(child.LocalPosition(), {3, 0, 0});
    // World identity under a parent turned by 90 degrees needs a local turn of -90 to cancel it.
    child.SetRotation(glm::quat(1, 0, 0, 0));
    ExpectSameRotation(child.LocalRotation(), Yaw(-90));
}

struct ParentCase {
    const char* Name;
    bool WorldPositionStays;
    glm::vec3 ExpectedLocal;
    glm::vec3 ExpectedWorld;
    glm::vec3 ExpectedLocalScale;
};

class SetParentTest : public TransformTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_F(TransformTest, CachedRotationAndScaleFollowEveryChangeUpTheChain) {
    Transform& root = Make("r");
    Transform& mid = Make("m", &root);
    Transform& leaf = Make("l", &mid);
    mid.SetLocalScale({1, 3, 1});
    // These reads fill the caches. Without them the later checks could pass even if changes
    // further up failed to invalidate anything.
    ExpectSameRotation(leaf.Rotation(), glm::quat(1, 0, 0, 0));
    ExpectNear(leaf.LossyScale(), {1, 3, 1});

    // Each change is made after the leaf's values were read (and cached).
    root.SetLocalRotation(Yaw(90));
    ExpectSameRotation(leaf.Rotation(), Yaw(90));
    mid.SetLocalRotation(Yaw(45));
    // Root and middle turns add up, 90 + 45 = 135, since both are about the same axis.
    ExpectSameRotation(leaf.Rotation(), Yaw(135));
    root.SetLocalScale({2, 2, 2});
    // Scales multiply along the chain: (2, 2, 2) * (1, 3, 1) = (2, 6, 2).
    ExpectNear(leaf.LossyScale(), {2, 6, 2});
    leaf.SetParent(&root);  // world values stay, the local ones change
    ExpectSameRotation(leaf.Rotation(), Yaw(135));
    ExpectNear(leaf.LossyScale(), {2, 6, 2});
    mid.SetLocalRotation(Yaw(0));  // no longer its parent
    ExpectSameRotation(leaf.Rotation(), Yaw(135));
}

TEST_F(TransformTest, VersionMovesWithEveryChangeThatReachesTheWorldValues) {
    Transform& root = Make("r");
    Transform& child = Make("c", &root);
    Transform& other = Make("o");
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    // Order matters: once the child has moved under the other transform, moving its old parent
    // must no longer reach it. Placed earlier, that same change would count as a move.
    const Case cases[] = {
        {"own position", [&] { child.SetLocalPosition({1, 0, 0}); }, true},
        {"parent rotation", [&] { root.SetLocalRotation(Yaw(30)); }, true},
        {"parent scale", [&] { root.SetLocalScale({2, 1, 1}); }, true},
        {"new parent", [&] { child.SetParent(&other); }, true},
        {"old parent moves", [&] { root.SetLocalPosition({5, 0, 0}); }, false},
        {"reads only", [&] { (void)child.Position(), (void)child.Rotation(), (void)child.LossyScale(); }, false},
    };
    CountingWatcher watcher;
    child.AddWatcher(watcher);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)child.LocalToWorld();  // clean, as a reader leaves it
        const uint32_t before = child.Version();
        // A static counter shared by all transforms. Of the cases here, only the change of parent
        // may move it.
        const uint64_t hierarchy = Transform::HierarchyVersion();
        watcher.Told = 0;
        c.change();
        EXPECT_EQ(child.Version() != before, c.moves);
        EXPECT_EQ(Transform::HierarchyVersion() != hierarchy, std::string(c.what) == "new parent");
        EXPECT_EQ(watcher.Told, c.moves ? 1 : 0);
    }
    // The watcher is a local and the engine outlives it, so it has to be taken off before the test
    // returns.
    child.RemoveWatcher(watcher);
}

TEST_F(TransformTest, WatchersHearOfChangesOnceUntilTheValuesAreRead) {
    Transform& root = Make("r");
    Transform& child = Make("c", &root);
    Transform& leaf = Make("l", &child);
    CountingWatcher atChild, atLeaf;
    child.AddWatcher(atChild);
    // Adding the same watcher again has no effect: it is told once for each change, and a single
    // removal at the end is enough.
    child.AddWatcher(atChild);  // listed once
    leaf.AddWatcher(atLeaf);
    (void)leaf.LocalToWorld();

    root.SetLocalPosition({1, 0, 0});
    root.SetLocalPosition({2, 0, 0});
    leaf.SetLocalPosition({0, 1, 0});
    // The first move marked root, child and leaf out of date and told both watchers. The next two
    // changes found the values still unread, so nobody was told again.
    EXPECT_EQ(atChild.Told, 1);  // nobody read in between
    EXPECT_EQ(atLeaf.Told, 1);

    (void)leaf.Position();  // cleans the chain up to the root
    root.SetLocalPosition({3, 0, 0});
    // Reading the leaf had brought the child up to date as well, so both watchers hear of the next
    // move.
    EXPECT_EQ(atChild.Told, 2);
    EXPECT_EQ(atLeaf.Told, 2);

    // Told now, dirty or not: the layer, or what sits above the colliders, changed.
    child.GetGameObject().SetLayer(4);
    EXPECT_EQ(atChild.Told, 3);
    // A change of layer concerns that one object, so the watcher on the leaf below is not told.
    EXPECT_EQ(atLeaf.Told, 2);
    child.GetGameObject().SetLayer(4);  // the same layer: nothing changed
    EXPECT_EQ(atChild.Told, 3);
    root.TellWatchers(true);
    // The call on the root reaches watchers further down the tree, adding one for the child and
    // one for the leaf.
    EXPECT_EQ(atChild.Told, 4);
    EXPECT_EQ(atLeaf.Told, 3);

    child.RemoveWatcher(atChild);
    leaf.RemoveWatcher(atLeaf);
    (void)leaf.Position();
    root.SetLocalPosition({4, 0, 0});
    // Both ways of being told, a move after a read and a direct call, leave removed watchers
    // alone.
    root.TellWatchers(true);
    EXPECT_EQ(atChild.Told, 4);
    EXPECT_EQ(atLeaf.Told, 3);
}

TEST_P(SetParentTest, KeepsWorldOrLocal) {
    const ParentCase& c = GetParam();
    Transform& parent = Make("p");
    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("c");
    child.SetPosition({12, 4, 0});
    child.SetParent(&parent, c.WorldPositionStays);
    ExpectNear(child.LocalPosition(), c.ExpectedLocal);
    ExpectNear(child.Position(), c.ExpectedWorld);
    ExpectNear(child.LocalScale(), c.ExpectedLocalScale);
    EXPECT_EQ(child.Parent(), &parent);
}

// Stays works backwards from the world position (12, 4, 0): (12 - 10) / 2 = 1, 4 / 2 = 2, and the
// local scale becomes 1 / 2. KeepsLocal works forwards from the local one: 10 + 2 * 12 = 34 and 2
// * 4 = 8.
INSTANTIATE_TEST_SUITE_P(Cases, SetParentTest,
                         ::testing::Values(ParentCase{"Stays", true, {1, 2, 0}, {12, 4, 0}, {0.5f, 0.5f, 0.5f}},
                                           ParentCase{"KeepsLocal", false, {12, 4, 0}, {34, 8, 0}, {1, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TransformTest, UnparentKeepsWorldAndReturnsToSceneRoots) {
    Transform& parent = Make("p");
    parent.SetPosition({1, 2, 3});
    parent.SetLocalRotation(Yaw(45));
    Transform& child = Make("c", &parent);
    child.SetLocalPosition({0, 0, 1});
    // Copied before the change of parent, as the value to compare with afterwards.
    const glm::vec3 world = child.Position();
    Scene& scene = engine.GetScenes().GetActiveScene();
    EXPECT_EQ(scene.RootCount(), 1u);
    child.SetParent(nullptr);
    ExpectNear(child.Position(), world);
    ExpectSameRotation(child.Rotation(), Yaw(45));
    EXPECT_EQ(scene.RootCount(), 2u);
    // For an object without a parent the index is its place among the scene's roots. It joins at
    // the end, after "p".
    EXPECT_EQ(child.GetSiblingIndex(), 1);
}

TEST_F(TransformTest, RefusesCycles) {
    ScopedLogCapture cap;
    Transform& a = Make("a");
    Transform& b = Make("b", &a);
    a.SetParent(&b);
    // The refused call leaves both links as they were, so the tree is still a above b.
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "descendant"), 1u);
}

TEST_F(TransformTest, SiblingOrderAndFind) {
    Transform& root = Make("root");
    Transform& a = Make("a", &root);
    Transform& b = Make("b", &root);
    Transform& c = Make("c", &root);
    Transform& deep = Make("deep", &b);
    EXPECT_EQ(root.ChildCount(), 3u);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    // The order a, b, c becomes b, c, a here, then c, b, a after the next move, and finally b, a,
    // c once the index 99 is clamped to the last place.
    a.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(root.GetChild(2), &a);
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), &c);
    c.SetSiblingIndex(99);  // clamped
    EXPECT_EQ(c.GetSiblingIndex(), 2);

    EXPECT_EQ(root.Find("b"), &b);
    EXPECT_EQ(root.Find("deep"), nullptr);  // direct children only
    // A slash goes down one level, so each part of the path is looked up among the direct children
    // of the part before it.
    EXPECT_EQ(root.Find("b/deep"), &deep);
    EXPECT_EQ(root.Find("a/deep"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    EXPECT_TRUE(deep.IsChildOf(root));
    EXPECT_FALSE(root.IsChildOf(deep));
    EXPECT_EQ(&deep.Root(), &root);
}

TEST_F(TransformTest, RootSiblingOrderIsSceneOrder) {
    Make("first");
    Transform& second = Make("second");
    second.SetAsFirstSibling();
    auto roots = engine.GetScenes().GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "second");
    EXPECT_EQ(roots[1]->Name(), "first");
}

TEST_F(TransformTest, ReparentingChangesActiveInHierarchy) {
    GameObject& off = engine.CreateGameObject("off");
    off.SetActive(false);
    GameObject& child = engine.CreateGameObject("child");
    child.GetTransform().SetParent(&off.GetTransform());
    // The child's own active flag was never touched. It is inactive only through its parent, so
    // removing the parent makes it active again.
    EXPECT_FALSE(child.ActiveInHierarchy());
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

// Two empty component types that differ only in type, which is all the lookups need to tell them
// apart.
class Tagged : public Component {};
class Other : public Component {};

TEST_F(TransformTest, ComponentLookupsAcrossHierarchy) {
    GameObject& root = engine.CreateGameObject("root");
    GameObject& mid = engine.CreateGameObject("mid", &root.GetTransform());
    GameObject& leaf = engine.CreateGameObject("leaf", &mid.GetTransform());
    Tagged& onRoot = root.AddComponent<Tagged>();
    Tagged& onLeaf = leaf.AddComponent<Tagged>();
    Tagged& onLeaf2 = leaf.AddComponent<Tagged>();
    leaf.AddComponent<Other>();

    // With two matches on one object the single lookup returns the one added first.
    EXPECT_EQ(leaf.GetComponent<Tagged>(), &onLeaf);
    EXPECT_EQ(leaf.GetComponents<Tagged>(), (std::vector<Tagged*>{&onLeaf, &onLeaf2}));
    EXPECT_EQ(mid.GetComponentInChildren<Tagged>(), &onLeaf);
    EXPECT_EQ(root.GetComponentsInChildren<Tagged>().size(), 3u);
    // The middle object has no such component, so the search goes on upwards. The next check
    // starts on an object that has one and stops there.
    EXPECT_EQ(mid.GetComponentInParent<Tagged>(), &onRoot);
    EXPECT_EQ(leaf.GetComponentInParent<Tagged>(), &onLeaf);
    EXPECT_EQ(onLeaf.GetComponent<Other>(), leaf.GetComponent<Other>());

    // This makes the leaf inactive as well, so from here on searches without the extra argument
    // see only the component on the root.
    mid.SetActive(false);
    EXPECT_EQ(mid.GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(mid.GetComponentInChildren<Tagged>(true), &onLeaf);
    EXPECT_EQ(root.GetComponentsInChildren<Tagged>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Tagged>(true).size(), 3u);
    EXPECT_EQ(leaf.GetComponentInParent<Tagged>(), &onRoot);  // inactive ones skipped
    EXPECT_EQ(leaf.GetComponentInParent<Tagged>(true), &onLeaf);
}

TEST_F(TransformTest, FindSearchesActiveObjectsInLoadedScenes) {
    GameObject& root = engine.CreateGameObject("root");
    engine.CreateGameObject("target", &root.GetTransform());
    // The search is not limited to roots: the target is a child.
    EXPECT_TRUE(engine.Find("target"));
    root.SetActive(false);
    // The target's own flag is still on, but an inactive ancestor is enough to hide it.
    EXPECT_FALSE(engine.Find("target"));
    EXPECT_FALSE(engine.Find("missing"));
}

}  // namespace
}  // namespace platform
