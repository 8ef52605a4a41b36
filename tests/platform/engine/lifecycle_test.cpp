/*
 * Pins down the order in which the engine calls a component's lifecycle methods. Awake and
 * OnEnable come as soon as a component is added to an active object; Start waits for the next Step
 * and precedes the first Update, and in each Step the Updates of all components come before the
 * LateUpdates. Recorder writes each call to an EventLog, and Take() returns and clears it, so one
 * comparison covers one stretch of time. The remaining tests vary this by creating, disabling,
 * pausing, destroying or throwing in the middle of it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "tests/platform/engine/recorder.h"

namespace platform {
namespace {

using testing::EventLog;
using testing::Recorder;

constexpr float kDt = 0.1f;

TEST(Lifecycle, FullOrderOverFramesAndDestroy) {
    EventLog log;
    Engine engine;
    GameObject& go = engine.CreateGameObject("a");
    go.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log.Take(), "a.Awake a.OnEnable");
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "a.Start a.Update a.LateUpdate");
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "a.Update a.LateUpdate");
    engine.Destroy(go);
    EXPECT_EQ(log.Take(), "");  // deferred
    // The object still gets its full last frame; OnDisable and OnDestroy follow after LateUpdate.
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "a.Update a.LateUpdate a.OnDisable a.OnDestroy");
}

// What counts is the order in which components were added, not objects: a is the older object, but
// b got its Recorder first and so leads in every phase.
TEST(Lifecycle, ComponentsRunInCreationOrder) {
    EventLog log;
    Engine engine;
    auto& a = engine.CreateGameObject("a");
    auto& b = engine.CreateGameObject("b");
    b.AddComponent<Recorder>(log, "b");
    a.AddComponent<Recorder>(log, "a");
    log.Take();
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "b.Start a.Start b.Update a.Update b.LateUpdate a.LateUpdate");
}

// Neither update of its own: both of the frame's lists soon leave it out.
class Plain : public Component {};

// Only a late step of its own: the frame's update list soon leaves it out.
class LateOnly : public Component {
public:
    explicit LateOnly(EventLog& log) : m_log(log) {}

protected:
    void LateUpdate() override { m_log.Add("late.LateUpdate"); }

private:
    EventLog& m_log;
};

// The cases build on each other and cannot be reordered: each starts from the state the previous
// one left. The component c made in the second case appears in all later ones, and a is destroyed
// in the third, so its reference must not be used after that.
TEST(Lifecycle, ComponentsWithoutAnUpdateLeaveTheFrameAndTheRestKeepTheirOrder) {
    EventLog log;
    Engine engine;
    auto& a = engine.CreateGameObject("a").AddComponent<Recorder>(log, "a");
    engine.CreateGameObject("plain").AddComponent<Plain>();
    engine.CreateGameObject("late").AddComponent<LateOnly>(log);
    auto& b = engine.CreateGameObject("b").AddComponent<Recorder>(log, "b");
    // Gets every Start out of the way, so that the first case shows a plain frame.
    engine.Step(kDt);
    log.Take();
    struct Case {
        const char* what;
        std::function<void()> before;
        // Covers what the preparing step logs as well as the frame, which is why "c.Awake
        // c.OnEnable" or "b.OnDisable" stands in front.
        const char* frame;
    };
    const Case cases[] = {
        {"as made", [] {}, "a.Update b.Update a.LateUpdate late.LateUpdate b.LateUpdate"},
        {"a new one comes last", [&] { engine.CreateGameObject("c").AddComponent<Recorder>(log, "c"); },
         "c.Awake c.OnEnable c.Start a.Update b.Update c.Update a.LateUpdate late.LateUpdate b.LateUpdate c.LateUpdate"},
        {"the first one gone", [&] { engine.DestroyImmediate(a); },
         "a.OnDisable a.OnDestroy b.Update c.Update late.LateUpdate b.LateUpdate c.LateUpdate"},
        {"one disabled", [&] { b.SetEnabled(false); }, "b.OnDisable c.Update late.LateUpdate c.LateUpdate"},
        {"enabled again, in its place", [&] { b.SetEnabled(true); },
         "b.OnEnable b.Update c.Update late.LateUpdate b.LateUpdate c.LateUpdate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        engine.Step(kDt);
        EXPECT_EQ(log.Take(), c.frame);
    }
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    EventLog log;
    Engine engine;
    auto& spawner = engine.CreateGameObject("spawner").AddComponent<Recorder>(log, "s");
    spawner.LogUpdates = false;
    spawner.OnUpdateHook = [&](Recorder& self) {
        // Recorder raises Updates before it calls the hook, so the first Update sees 1. Without
        // this check each further Step would spawn another child.
        if (self.Updates != 1) return;
        self.GetEngine().CreateGameObject("child").AddComponent<Recorder>(log, "c");
    };
    log.Take();
    engine.Step(kDt);
    // Awake and OnEnable at once, but no Update or LateUpdate before Start.
    EXPECT_EQ(log.Take(), "s.Start c.Awake c.OnEnable");
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "c.Start c.Update c.LateUpdate");
}

TEST(Lifecycle, ComponentAddedDuringStartStartsSameFrame) {
    EventLog log;
    Engine engine;
    auto& first = engine.CreateGameObject("a").AddComponent<Recorder>(log, "a");
    first.LogUpdates = false;
    // The new component joins while the engine is still working through the pending Starts, and it
    // gets its turn in the same pass. That differs from one created during Update, which has to
    // wait a frame.
    first.OnStartHook = [&](Recorder& self) { self.GetGameObject().AddComponent<Recorder>(log, "b").LogUpdates = false; };
    log.Take();
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "a.Start b.Awake b.OnEnable b.Start");
}

TEST(Lifecycle, InactiveObjectWaitsForActivation) {
    EventLog log;
    Engine engine;
    GameObject& parent = engine.CreateGameObject("parent");
    GameObject& child = engine.CreateGameObject("child", &parent.GetTransform());
    parent.SetActive(false);
    // The child's own flag stays set; it is the parent that makes it inactive in the hierarchy,
    // and that is what holds back Awake.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    child.AddComponent<Recorder>(log, "c");
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "");  // no Awake while inactive

    parent.SetActive(true);
    EXPECT_EQ(log.Take(), "c.Awake c.OnEnable");
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "c.Start c.Update c.LateUpdate");

    parent.SetActive(false);
    EXPECT_EQ(log.Take(), "c.OnDisable");
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "");
    parent.SetActive(true);  // Awake and Start only once
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "c.OnEnable c.Update c.LateUpdate");
}

TEST(Lifecycle, DisabledComponentAwakesButDoesNotStart) {
    EventLog log;
    Engine engine;
    GameObject& go = engine.CreateGameObject("a");
    go.SetActive(false);
    auto& rec = go.AddComponent<Recorder>(log, "a");
    // Disabled while the object is still inactive, thus before Awake. Activation then wakes the
    // component, but OnEnable and Start are held back until it is enabled.
    rec.SetEnabled(false);
    go.SetActive(true);
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "a.Awake");
    rec.SetEnabled(true);
    EXPECT_FALSE(rec.Enabled() && !rec.IsActiveAndEnabled());
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "a.OnEnable a.Start a.Update a.LateUpdate");
    rec.SetEnabled(false);
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "a.OnDisable");
}

TEST(Lifecycle, DestroyingInactiveObjectSkipsOnDisableAndNeverAwokenSkipsOnDestroy) {
    EventLog log;
    Engine engine;
    GameObject& awoken = engine.CreateGameObject("a");
    awoken.AddComponent<Recorder>(log, "a");
    // Triggers OnDisable right away, and Take() below discards it. Destroying the object later
    // therefore adds only OnDestroy, as a component that is already disabled is not told twice.
    awoken.SetActive(false);
    GameObject& never = engine.CreateGameObject("n");
    never.SetActive(false);
    // Added to an inactive object, so it never wakes; without an Awake there is no OnDestroy to
    // match it.
    never.AddComponent<Recorder>(log, "n");
    log.Take();
    engine.Destroy(awoken);
    engine.Destroy(never);
    engine.Step(kDt);
    EXPECT_EQ(log.Take(), "a.OnDestroy");
}

TEST(Lifecycle, ChildrenAreDestroyedWithParent) {
    EventLog log;
    Engine engine;
    GameObject& root = engine.CreateGameObject("root");
    GameObject& mid = engine.CreateGameObject("mid", &root.GetTransform());
    GameObject& leaf = engine.CreateGameObject("leaf", &mid.GetTransform());
    root.AddComponent<Recorder>(log, "root").LogUpdates = false;
    leaf.AddComponent<Recorder>(log, "leaf").LogUpdates = false;
    Handle<GameObject> leafHandle = leaf.GetHandle();
    engine.Step(kDt);
    log.Take();
    engine.Destroy(root);
    engine.Step(kDt);
    // The whole tree is disabled before any part of it is destroyed, parent first in both rounds.
    // So when root's OnDestroy runs, leaf has been disabled but not yet destroyed.
    EXPECT_EQ(log.Take(), "root.OnDisable leaf.OnDisable root.OnDestroy leaf.OnDestroy");
    EXPECT_FALSE(leafHandle);
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST(Lifecycle, PauseReachesComponentsAndSignal) {
    EventLog log;
    Engine engine;
    engine.CreateGameObject("a").AddComponent<Recorder>(log, "a");
    GameObject& off = engine.CreateGameObject("off");
    off.AddComponent<Recorder>(log, "off");
    // Components on an inactive object are not told about pausing, so "off" must not show up in
    // the log.
    off.SetActive(false);
    std::vector<bool> signalled;
    engine.OnApplicationPause += [&](bool p) { signalled.push_back(p); };
    log.Take();
    engine.SetPaused(true);
    engine.SetPaused(true);  // no change, no call
    engine.SetPaused(false);
    EXPECT_EQ(log.Take(), "a.Pause a.Resume");
    EXPECT_EQ(signalled, (std::vector<bool>{true, false}));
}

TEST(Lifecycle, EngineShutdownDestroysEverything) {
    EventLog log;
    {
        // The inner scope ends the engine while the log is still alive, which makes the shutdown
        // callbacks readable afterwards.
        Engine engine;
        engine.CreateGameObject("a").AddComponent<Recorder>(log, "a");
        engine.Step(kDt);
        log.Take();
    }
    EXPECT_EQ(log.Take(), "a.OnDisable a.OnDestroy");
}

TEST(Lifecycle, QuitRequest) {
    Engine engine;
    EXPECT_FALSE(engine.IsQuitRequested());
    // Only raises a flag; the engine goes on existing and can still be asked about it.
    engine.Quit();
    EXPECT_TRUE(engine.IsQuitRequested());
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

class Thrower : public Component {
public:
    int Updates = 0;

protected:
    void Update() override {
        // Counted before the throw, so that the number shows how often the engine called, even
        // though no call returns normally.
        ++Updates;
        throw std::runtime_error("boom");
    }
};

TEST(Lifecycle, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    ScopedLogCapture capture;
    EventLog log;  // outlives the engine, whose teardown still records
    Engine engine;
    auto& bad = engine.CreateGameObject("bad").AddComponent<Thrower>();
    // Created after the thrower, so its Update comes later in the same frame; its lines in the log
    // prove that the exception did not cut the frame short.
    engine.CreateGameObject("good").AddComponent<testing::Recorder>(log, "good");
    log.Take();
    engine.Step(0.1f);
    engine.Step(0.1f);
    // The component is not switched off after its first failure: the second Step calls it again,
    // which also gives the second log entry.
    EXPECT_EQ(bad.Updates, 2);
    EXPECT_EQ(log.Take(), "good.Start good.Update good.LateUpdate good.Update good.LateUpdate");
    EXPECT_EQ(capture.Sink().Count(LogLevel::Exception, "Update of platform::(anonymous namespace)::Thrower failed: boom"), 2u);
}

}  // namespace
}  // namespace platform
