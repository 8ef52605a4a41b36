/*
 * Checks what Engine::Instantiate does when its source is a live object. The engine copies names,
 * flags, transforms and children, but copying a component is left to that component's CloneInto.
 * Probe implements it and gives the clone a primed name, so that source and copy can be told apart
 * in the log they share. Where callbacks matter, a test builds the source, empties the log with
 * Take(), clones, and then compares the exact order of what was logged.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "tests/platform/engine/recorder.h"

namespace platform {
namespace {

using testing::EventLog;

// Logs its lifecycle like Recorder, but can be cloned; the clone logs under Name + "'".
class Probe : public Component {
public:
    Probe(EventLog& log, std::string name) : Events(log), Name(std::move(name)) {}
    EventLog& Events;
    std::string Name;
    int Setting = 0;

    // Adds a new Probe to the target and then copies Setting by hand, so a field added to Probe
    // has to be copied here too. The enabled flag is not handled here; the copy of a disabled
    // probe still has to come out disabled, which leaves that flag to the engine.
    bool CloneInto(GameObject& target) const override {
        target.AddComponent<Probe>(Events, Name + "'").Setting = Setting;
        return true;
    }

protected:
    void Awake() override { Events.Add(Name + ".Awake"); }
    void OnEnable() override { Events.Add(Name + ".OnEnable"); }
    void Start() override { Events.Add(Name + ".Start"); }
};

// Cloneable base, subclass forgot to override: the copy would be a Probe.
class SubProbe : public Probe {
public:
    using Probe::Probe;
};

// Does not override CloneInto, so it stands for a component that offers no copy of itself.
class Opaque : public Component {};

class CloneTest : public ::testing::Test {
protected:
    // Has to stand before the engine: members are destroyed in reverse order, so the probes are
    // gone before the log they refer to.
    EventLog log;
    Engine engine;
};

TEST_F(CloneTest, CopiesHierarchyWithFlagsTransformsAndOrder) {
    GameObject& root = engine.CreateGameObject("Root");
    root.SetTag("Player");
    root.SetLayer(5);
    root.GetTransform().SetLocalPosition({1, 2, 3});
    root.GetTransform().SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    root.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& a = engine.CreateGameObject("A", &root.GetTransform());
    GameObject& b = engine.CreateGameObject("B", &root.GetTransform());
    b.SetActive(false);
    GameObject& leaf = engine.CreateGameObject("Leaf", &b.GetTransform());
    leaf.GetTransform().SetLocalPosition({0, 0, 7});
    a.AddComponent<Probe>(log, "a").Setting = 42;
    a.GetComponent<Probe>()->SetEnabled(false);
    // Drops the source's own Awake and OnEnable, so that anything logged from here on belongs to
    // the copy.
    log.Take();

    GameObject& holder = engine.CreateGameObject("Holder");
    Handle<GameObject> copy = engine.Instantiate(root, &holder.GetTransform());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Id(), root.GetHandle().Id());
    EXPECT_EQ(copy->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(copy->Name(), "Root");
    EXPECT_EQ(copy->Tag(), "Player");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy->GetTransform().LocalRotation(), root.GetTransform().LocalRotation());
    EXPECT_EQ(copy->GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    ASSERT_EQ(copy->GetTransform().ChildCount(), 2u);
    GameObject& ca = copy->GetTransform().GetChild(0)->GetGameObject();
    GameObject& cb = copy->GetTransform().GetChild(1)->GetGameObject();
    EXPECT_EQ(ca.Name(), "A");
    EXPECT_EQ(cb.Name(), "B");
    EXPECT_TRUE(ca.ActiveSelf());
    EXPECT_FALSE(cb.ActiveSelf());
    Transform* cleaf = copy->GetTransform().Find("B/Leaf");
    ASSERT_NE(cleaf, nullptr);
    EXPECT_EQ(cleaf->LocalPosition(), glm::vec3(0, 0, 7));
    // Finding the leaf by path is not enough: the copy must have its own leaf and not share the
    // source's.
    EXPECT_NE(cleaf, &leaf.GetTransform());

    Probe* probe = ca.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_NE(probe, a.GetComponent<Probe>());
    EXPECT_EQ(probe->Setting, 42);
    EXPECT_FALSE(probe->Enabled());
    // Disabled: Awake only.
    EXPECT_EQ(log.Take(), "a'.Awake");
    // The source is untouched.
    EXPECT_EQ(root.GetTransform().ChildCount(), 2u);
    EXPECT_EQ(holder.GetTransform().ChildCount(), 1u);
}

TEST_F(CloneTest, LifecycleLikeATemplateWithHookBeforeAwake) {
    GameObject& source = engine.CreateGameObject("Pencil");
    source.AddComponent<Probe>(log, "body");
    engine.CreateGameObject("Tip", &source.GetTransform()).AddComponent<Probe>(log, "tip");
    engine.Step(0.1f);
    log.Take();

    // Logs how many probes it can find below the new root. The result "hook:Pencil:2" standing
    // before both Awakes proves that the signal comes when the whole tree is built but nothing in
    // it has woken yet.
    engine.GetTemplates().OnInstantiated += [this](GameObject& root) {
        log.Add("hook:" + root.Name() + ":" + std::to_string(root.GetComponentsInChildren<Probe>().size()));
    };
    Handle<GameObject> copy = engine.Instantiate(source);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_EQ(log.Take(), "hook:Pencil:2 body'.Awake body'.OnEnable tip'.Awake tip'.OnEnable");
    // The source's probes had their Start in the first Step, so only the copies are still waiting
    // for theirs.
    engine.Step(0.1f);
    EXPECT_EQ(log.Take(), "body'.Start tip'.Start");
}

TEST_F(CloneTest, InactiveSourceGivesInactiveCopyThatWakesOnActivation) {
    GameObject& source = engine.CreateGameObject("Cell");
    source.AddComponent<Probe>(log, "cell");
    // The source probe has already woken, but the copy does not inherit that: it stays silent
    // while inactive and gets its own Awake, then OnEnable, on activation.
    source.SetActive(false);
    log.Take();
    Handle<GameObject> copy = engine.Instantiate(source);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(log.Take(), "");
    copy->SetActive(true);
    EXPECT_EQ(log.Take(), "cell'.Awake cell'.OnEnable");
}

TEST_F(CloneTest, UncloneableComponentsAreLeftOutWithOneWarningEach) {
    ScopedLogCapture cap;
    GameObject& source = engine.CreateGameObject("Mixed");
    source.AddComponent<Opaque>();
    source.AddComponent<Probe>(log, "p");
    source.AddComponent<SubProbe>(log, "sub");
    log.Take();
    Handle<GameObject> copy = engine.Instantiate(source);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->ComponentCount(), 1u);
    EXPECT_EQ(typeid(*copy->GetComponentAt(0)), typeid(Probe));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "Opaque"), 1u);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "SubProbe"), 1u);
    // The refused copy of SubProbe never woke.
    EXPECT_EQ(log.Take(), "p'.Awake p'.OnEnable");
}

// The copy is attached inside the very tree being copied. If the children were read after
// attaching, the copy would find itself under Child and be copied again. The expected result is
// Root, Child, copied Root, copied Child, and nothing below that.
TEST_F(CloneTest, CloneUnderItsOwnDescendantCopiesOnlyTheOriginalTree) {
    GameObject& root = engine.CreateGameObject("Root");
    GameObject& child = engine.CreateGameObject("Child", &root.GetTransform());
    Handle<GameObject> copy = engine.Instantiate(root, &child.GetTransform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTransform().Parent(), &child.GetTransform());
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(copy->GetTransform().GetChild(0)->ChildCount(), 0u);
}

}  // namespace
}  // namespace platform
