/*
 * Pins down when destroyed objects really go and what handles to them report. Destroy only marks
 * the target: it keeps running until the end of the current Step, when OnDisable and OnDestroy are
 * called and handles turn null. DestroyImmediate does all of this on the spot. Recorder writes the
 * callbacks to an EventLog, and its hooks let a test destroy things from inside a callback, where
 * the two calls differ most.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "tests/platform/engine/recorder.h"

namespace platform {
namespace {

using testing::EventLog;
using testing::Recorder;

class Marker : public Component {};

TEST(Handles, GoNullOnlyAfterTheFrameEnds) {
    Engine engine;
    GameObject& go = engine.CreateGameObject("a");
    Handle<GameObject> handle = go.GetHandle();
    Ref<Marker> marker = &go.AddComponent<Marker>();
    // A reference to the base type has to go null together with the derived one it was made from.
    Ref<Component> asBase = marker;

    engine.Destroy(go);
    EXPECT_TRUE(handle);  // still usable this frame
    EXPECT_TRUE(go.IsPendingDestroy());
    engine.Step(0.1f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(marker);
    EXPECT_FALSE(asBase);
}

TEST(Handles, SlotReuseDoesNotRevive) {
    Engine engine;
    Handle<GameObject> old = engine.CreateGameObject("old").GetHandle();
    engine.DestroyImmediate(*old);
    // The freed slot goes to the next object; the old handle must stay null.
    Handle<GameObject> fresh = engine.CreateGameObject("fresh").GetHandle();
    EXPECT_FALSE(old);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->Name(), "fresh");
    // Both may refer to the same slot, so comparing slots alone would call them equal.
    EXPECT_FALSE(old == fresh);
}

TEST(Handles, DefaultAndCastRefs) {
    Engine engine;
    Ref<Marker> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.operator->(), nullptr);
    GameObject& go = engine.CreateGameObject("a");
    Ref<Component> base = &go.AddComponent<Marker>();
    EXPECT_TRUE(RefCast<Marker>(base));
    // A cast to a type the component does not have gives a null reference instead of failing.
    EXPECT_FALSE(RefCast<Recorder>(base));
}

TEST(Destroy, ComponentAloneLeavesObject) {
    EventLog log;
    Engine engine;
    GameObject& go = engine.CreateGameObject("a");
    auto& rec = go.AddComponent<Recorder>(log, "r");
    // Mutes Update and LateUpdate, which still run in the Step after Destroy and would otherwise
    // show up in the expected text.
    rec.LogUpdates = false;
    go.AddComponent<Marker>();
    Ref<Recorder> ref = &rec;
    engine.Step(0.1f);
    log.Take();
    engine.Destroy(rec);
    engine.Step(0.1f);
    EXPECT_EQ(log.Take(), "r.OnDisable r.OnDestroy");
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.ComponentCount(), 1u);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go.GetComponent<Marker>(), nullptr);
}

TEST(Destroy, RequestsFromOnDestroyAndRepeatsAreHandled) {
    EventLog log;
    Engine engine;
    GameObject& a = engine.CreateGameObject("a");
    GameObject& b = engine.CreateGameObject("b");
    auto& ra = a.AddComponent<Recorder>(log, "a");
    b.AddComponent<Recorder>(log, "b");
    Handle<GameObject> hb = b.GetHandle();
    // a's OnDestroy destroys b (and itself again): both go this frame, once each.
    ra.OnDestroyHook = [&](Recorder& self) {
        // Dereferencing is valid here, since b is not yet marked and a's OnDestroy runs first.
        self.GetEngine().Destroy(*hb);
        self.GetEngine().Destroy(self.GetGameObject());
    };
    log.Take();
    engine.Destroy(a);
    engine.Destroy(a);
    engine.Step(0.1f);
    // Both objects still run the full frame, because the two requests made before the Step are
    // deferred. The request for b is made during the clean-up itself and is served in the same
    // pass, not a frame later.
    EXPECT_EQ(log.Take(), "a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate "
                          "a.OnDisable a.OnDestroy b.OnDisable b.OnDestroy");
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST(Destroy, DestroyDuringUpdateOfAnotherStillLetsItFinishTheFrame) {
    EventLog log;
    Engine engine;
    auto& killer = engine.CreateGameObject("k").AddComponent<Recorder>(log, "k");
    auto& victim = engine.CreateGameObject("v").AddComponent<Recorder>(log, "v");
    Ref<Recorder> v = &victim;
    killer.LogUpdates = false;
    killer.OnUpdateHook = [&](Recorder& self) {
        // The killer was created first, so the victim is marked before its own first Update, and
        // still gets Update and LateUpdate.
        if (v) self.GetEngine().Destroy(v->GetGameObject());
    };
    engine.Step(0.1f);
    EXPECT_EQ(log.Take(), "k.Awake k.OnEnable v.Awake v.OnEnable k.Start v.Start v.Update v.LateUpdate "
                          "v.OnDisable v.OnDestroy");
    EXPECT_FALSE(v);
}

TEST(Destroy, DestroyImmediateDuringUpdateSkipsTheRest) {
    EventLog log;
    Engine engine;
    auto& killer = engine.CreateGameObject("k").AddComponent<Recorder>(log, "k");
    auto& victim = engine.CreateGameObject("v").AddComponent<Recorder>(log, "v");
    Ref<Recorder> v = &victim;
    killer.LogUpdates = false;
    engine.Step(0.1f);
    log.Take();
    killer.OnUpdateHook = [&](Recorder& self) {
        // The check matters in the last Step: the hook runs again there, when the victim is gone
        // and v is null.
        if (v) self.GetEngine().DestroyImmediate(v->GetGameObject());
    };
    engine.Step(0.1f);
    EXPECT_EQ(log.Take(), "v.OnDisable v.OnDestroy");
    EXPECT_FALSE(v);
    engine.Step(0.1f);  // the freed update slot is compacted away cleanly
    EXPECT_EQ(log.Take(), "");
}

}  // namespace
}  // namespace platform
