/*
 * Advances a clock by hand and checks the values that tweens, sequences and delayed calls write
 * and the callbacks they run. Some tests step a bare FrameScheduler, others an Engine whose frames
 * drive helpers such as Move and Fade. A tween reads its start through a getter and writes through
 * a setter, so the tests configure delay, loops and callbacks before the first step. Many of the
 * lambdas capture test locals by reference, so their tweens must not run once those locals are
 * gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace platform::tween {
namespace {

// A bare scheduler stepped by hand: 0.1 s frames unless told otherwise.
class TweenTest : public ::testing::Test {
protected:
    // Must stay declared above manager, whose initializer uses it: members are built in
    // declaration order.
    rx::FrameScheduler scheduler;
    TweenManager& manager = TweenManager::For(scheduler);
    float value = 0.0f;

    // Both lambdas work on the fixture's value, so two live tweens made here would write to the
    // same float.
    std::shared_ptr<ValueTween<float>> ToValue(float end, float duration) {
        return manager.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // A negative unscaled time means "same as dt". Zero is a real value for either argument, which
    // lets a test freeze game time while real time runs on.
    void Step(double dt = 0.1, double unscaled = -1.0) { scheduler.Advance(dt, unscaled < 0.0 ? dt : unscaled); }
    void Steps(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) Step(dt);
    }
};

TEST(EaseTest, CurvesAtStepsAndEnds) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Back and elastic curves leave the 0 to 1 range on purpose: InBack at 0.5 is 2.70158 * 0.125
    // - 1.70158 * 0.25 = -0.0877. The last two rows check that t itself is clamped, with 2 read as
    // 1 and -1 read as 0.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},  {Ease::InElastic, 0.9f, -0.25f},   {Ease::Linear, 2.0f, 1.0f},
        {Ease::OutQuad, -1.0f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << int(c.ease) << " at " << c.t;
    // Walks the enum by number, so the curves from Linear to InOutBounce must keep consecutive
    // values. The ends are compared exactly, since a tween has to land on its end value without
    // rounding error.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_EQ(Evaluate(Ease(e), 0.0f), 0.0f) << e;
        EXPECT_EQ(Evaluate(Ease(e), 1.0f), 1.0f) << e;
    }
}

TEST_F(TweenTest, ValueFollowsEaseAtSteppedTimes) {
    struct Case {
        Ease ease;
        std::vector<float> expected;  // after each 0.1 s frame of a 0.4 s tween 0 -> 8
    };
    // One frame is a quarter of the duration. InQuad after the first is 0.25 * 0.25 * 8 = 0.5,
    // OutQuad is (1 - 0.75 * 0.75) * 8 = 3.5.
    const Case cases[] = {
        {Ease::Linear, {2.0f, 4.0f, 6.0f, 8.0f}},
        {Ease::InQuad, {0.5f, 2.0f, 4.5f, 8.0f}},
        {Ease::OutQuad, {3.5f, 6.0f, 7.5f, 8.0f}},
    };
    for (const Case& c : cases) {
        // The tween takes its start from value, so without this reset the second case would begin
        // at 8 and never move.
        value = 0.0f;
        auto t = ToValue(8.0f, 0.4f);
        t->SetEase(c.ease);
        for (float e : c.expected) {
            // Checked before the frame runs: the end value must not be reached while the coming
            // frame is still expected to fall short of it.
            EXPECT_FALSE(value == 8.0f && e != 8.0f);
            Step();
            EXPECT_NEAR(value, e, 1e-4f) << int(c.ease);
        }
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
    auto t = ToValue(10.0f, 1.0f);
    t->SetDelay(0.5f);
    Steps(3);  // 0.3 s: still waiting
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t->IsStarted());
    EXPECT_TRUE(t->IsPlaying());
    value = 5.0f;  // changed during the delay: the tween starts from here
    Steps(3);      // 0.6 s: 0.1 s played
    // The frame that crosses the 0.5 s delay passes its surplus on to the tween. One tenth of the
    // way from 5 to 10 is 5.5, and Elapsed leaves the delay out.
    EXPECT_NEAR(value, 5.5f, 1e-4f);
    EXPECT_NEAR(t->Elapsed(), 0.1f, 1e-5f);
    Steps(10);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, LoopsCountAndFinalValues) {
    struct Case {
        LoopType type;
        int loops;
        // The value at 1.5 s, halfway through the second loop. Yoyo is then on its way back from
        // 10 and also reads 5, while Incremental has added a whole loop and reads 10 + 5 = 15.
        float afterFirstLoopAndHalf, final;
    };
    // 0 -> 10 over 1 s.
    const Case cases[] = {
        {LoopType::Restart, 3, 5.0f, 10.0f},
        {LoopType::Yoyo, 2, 5.0f, 0.0f},
        {LoopType::Yoyo, 3, 5.0f, 10.0f},
        {LoopType::Incremental, 3, 15.0f, 30.0f},
    };
    for (const Case& c : cases) {
        value = 0.0f;
        int steps = 0, completes = 0, kills = 0;
        auto t = ToValue(10.0f, 1.0f);
        // The callbacks refer to counters local to this iteration, so the tween has to be finished
        // before the iteration ends.
        t->SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });
        Steps(3, 0.5);
        EXPECT_NEAR(value, c.afterFirstLoopAndHalf, 1e-4f) << int(c.type);
        // Goes well past the last loop to show that finished tweens stay put and callbacks do not
        // repeat. Yoyo ends at its start after an even number of loops and at its end after an odd
        // one.
        Steps(20, 0.5);
        EXPECT_NEAR(value, c.final, 1e-4f) << int(c.type);
        // The last loop counts as a step too, so OnStepComplete runs once per loop and not only
        // between loops.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(t->CompletedLoops(), c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(t->IsActive());
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndCompleteStopsAtLoopEnd) {
    auto t = ToValue(10.0f, 1.0f);
    int completes = 0;
    // A loop count of -1 repeats without end, so OnComplete can only come from an explicit
    // Complete.
    t->SetLoops(-1, LoopType::Incremental).OnComplete([&] { ++completes; });
    Steps(25);  // 2.5 s
    EXPECT_NEAR(value, 25.0f, 1e-3f);
    EXPECT_TRUE(t->IsActive());
    // There is no last loop to jump to, so Complete finishes the current one: at 2.5 s the third
    // loop is under way, and its end is 30.
    t->Complete();
    EXPECT_NEAR(value, 30.0f, 1e-3f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenTest, KillWithAndWithoutCompleteRunsCallbacksOnce) {
    std::vector<std::string> log;
    auto a = ToValue(10.0f, 1.0f);
    a->OnComplete([&] { log.push_back("a complete"); }).OnKill([&] { log.push_back("a kill"); });
    float other = 0.0f;
    auto b = manager.To<float>([&] { return other; }, [&](float v) { other = v; }, 4.0f, 1.0f);
    b->OnComplete([&] { log.push_back("b complete"); }).OnKill([&] { log.push_back("b kill"); });
    Steps(5);
    a->Kill();
    // Passing true moves the tween to its end and runs OnComplete before OnKill. A plain Kill
    // leaves the value alone and runs OnKill only.
    b->Kill(true);
    a->Kill(true);  // already dead: nothing
    b->Complete();
    // Further frames would expose a dead tween that still writes or calls back.
    Steps(10);
    EXPECT_NEAR(value, 5.0f, 1e-4f);  // stopped where it was
    EXPECT_EQ(other, 4.0f);           // jumped to the end
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
}

TEST_F(TweenTest, KillByTargetAndId) {
    int targetA = 0, targetB = 0;
    float x = 0, y = 0, z = 0;
    auto tx = manager.To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    auto ty = manager.To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f);
    auto tz = manager.To<float>([&] { return z; }, [&](float v) { z = v; }, 1.0f, 1.0f);
    // Ids may be strings or integers and need not be unique: tx and tz share "ui" but have
    // different targets.
    tx->SetTarget(&targetA).SetId("ui");
    ty->SetTarget(&targetA).SetId(7);
    tz->SetTarget(&targetB).SetId("ui");
    Step();
    EXPECT_TRUE(manager.IsTweening(&targetA));
    EXPECT_EQ(manager.KillTarget(&targetA, true), 2);
    EXPECT_FALSE(manager.IsTweening(&targetA));
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(manager.KillId(7), 0);  // already gone
    // Only tz is counted, because tx, which had the same id, died with its target above. Killed
    // without completing, z keeps the 0.1 it had reached.
    EXPECT_EQ(manager.KillId("ui"), 1);
    EXPECT_NEAR(z, 0.1f, 1e-5f);
    EXPECT_EQ(manager.KillTarget(nullptr), 0);

    auto d = manager.DelayedCall(1.0f, [] {});
    d->SetId(3);
    EXPECT_EQ(manager.KillId(3), 1);
    EXPECT_EQ(manager.KillAll(), 0);
}

TEST_F(TweenTest, UnscaledUpdateIgnoresTimeScale) {
    float scaled = 0.0f;
    auto a = ToValue(1.0f, 1.0f);
    a->SetUpdate(true);
    manager.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
    // The first argument is game time and the second real time. SetUpdate(true) puts a tween on
    // the second, so two calls bring it to 0.5.
    Step(0.0, 0.25);  // time scale 0: game time stands still
    Step(0.0, 0.25);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_EQ(scaled, 0.0f);
}

TEST_F(TweenTest, DelayedCallAndPause) {
    int calls = 0;
    auto d = manager.DelayedCall(0.25f, [&] { ++calls; });
    Steps(2);
    d->Pause();
    // Paused time does not count: 0.2 s has passed before the pause, and the one step after Play
    // brings it to 0.3 s, past the 0.25 s delay.
    Steps(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(d->IsPlaying());
    d->Play();
    Steps(1);
    EXPECT_EQ(calls, 1);
    Steps(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TweensMadeInCallbacksStartNextFrame) {
    float second = 0.0f;
    auto first = ToValue(1.0f, 0.1f);
    // The returned pointer is dropped here; the manager keeps the tween running. Created in the
    // middle of a frame, it must not also be advanced by that frame.
    first->OnComplete([&] { manager.To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.2f); });
    Step();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(second, 0.0f);
    Step();
    EXPECT_NEAR(second, 0.5f, 1e-5f);
}

TEST_F(TweenTest, SequenceOrderAndTiming) {
    std::vector<std::string> log;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    auto seq = manager.CreateSequence();
    auto ta = manager.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.4f);
    auto tb = manager.To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.2f);
    auto tc = manager.To<float>([&] { return c; }, [&](float v) { c = v; }, 1.0f, 0.2f);
    ta->OnComplete([&] { log.push_back("a done"); });
    // Append starts an item at the current end, and Join starts it together with the one appended
    // before. That puts ta at 0 to 0.4, tb at 0 to 0.2, the interval up to 0.7 and tc up to 0.9.
    seq->AppendCallback([&] { log.push_back("start"); })
        .Append(ta)
        .Join(tb)  // with ta, from 0
        .AppendInterval(0.3f)
        .AppendCallback([&] { log.push_back("after interval"); })
        .Append(tc);
    seq->OnComplete([&] { log.push_back("seq done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.9f);
    EXPECT_EQ(manager.ActiveCount(), 1u);  // nested tweens are the sequence's business

    Step();
    // A callback at position 0 waits for the first step and does not run while the sequence is
    // being built.
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_NEAR(a, 0.25f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    EXPECT_EQ(manager.ActiveCount(), 1u);
    Steps(3);  // 0.4
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(log.back(), "a done");
    Steps(3);  // 0.7: interval over
    EXPECT_EQ(log.back(), "after interval");
    EXPECT_EQ(c, 0.0f);
    Step();
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Steps(2);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "a done", "after interval", "seq done"}));
    EXPECT_FALSE(ta->IsActive());
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, SequenceLoopsRestartAndYoyo) {
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        value = 0.0f;
        int marks = 0;
        auto seq = manager.CreateSequence();
        // One loop lasts 1 s: the tween fills the first half, the mark sits at 0.5 s, and the
        // interval fills the rest.
        seq->Append(ToValue(1.0f, 0.5f)).AppendCallback([&] { ++marks; }).AppendInterval(0.5f);
        seq->SetLoops(2, type);
        Steps(5);  // first loop half-way: at the end of the tween, mark passed
        EXPECT_EQ(value, 1.0f);
        EXPECT_EQ(marks, 1);
        Steps(8);  // 1.3 s into 2 s
        // At 0.3 s into the second loop Restart has replayed 0.3 / 0.5 = 0.6 of the tween, from
        // its first start value of 0. Yoyo runs backwards, stands at 0.7 s inside the interval,
        // and still reads 1.
        EXPECT_NEAR(value, type == LoopType::Restart ? 0.6f : 1.0f, 1e-4f);
        Steps(7);
        EXPECT_NEAR(value, type == LoopType::Restart ? 1.0f : 0.0f, 1e-4f);
        // Under Yoyo the second mark comes from passing the callback in reverse.
        EXPECT_EQ(marks, 2) << int(type);
        EXPECT_FALSE(seq->IsActive());
    }
}

TEST_F(TweenTest, SequenceInsertAndKillTakesChildren) {
    float a = 0.0f;
    int childKills = 0, seqKills = 0;
    auto seq = manager.CreateSequence();
    auto child = manager.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f);
    child->OnKill([&] { ++childKills; });
    seq->Insert(0.5f, child).OnKill([&] { ++seqKills; });
    // Insert at 0.5 stretched the sequence to 1.0, so Append begins there and the total is 1.1 s.
    seq->Append(ToValue(3.0f, 0.1f));  // after the inserted one's end
    EXPECT_FLOAT_EQ(seq->Duration(), 1.1f);
    Steps(7);
    EXPECT_NEAR(a, 0.4f, 1e-4f);
    seq->Kill();
    EXPECT_EQ(childKills, 1);
    EXPECT_EQ(seqKills, 1);
    EXPECT_FALSE(child->IsActive());

    // Nested tweens can't be reused, and a played sequence takes nothing new.
    ScopedLogCapture cap;
    auto other = manager.CreateSequence();
    other->Append(child);
    // A tween that died with its sequence is refused, which leaves the new sequence empty.
    EXPECT_EQ(other->ItemCount(), 0u);
}

class EngineTweenTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject& go = engine.CreateGameObject("mover");
};

TEST_F(EngineTweenTest, EngineObjectTweensRunOnTheEngineClock) {
    Transform& t = go.GetTransform();
    Move(t, {10.0f, 0.0f, 0.0f}, 1.0f);
    Scale(t, 3.0f, 1.0f)->SetEase(Ease::OutQuad);
    // Adds 90 degrees per one-second loop without end, so it outlives the other two tweens and is
    // the one KillTarget finds later.
    RotateBy(t, {0.0f, 90.0f, 0.0f}, 1.0f)->SetLoops(-1, LoopType::Incremental);
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_NEAR(t.Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(t.LocalScale().x, 1.0f + 2.0f * 0.75f, 1e-4f);
    for (int i = 0; i < 15; ++i) engine.Step(0.1f);  // 2 s: turned 180 degrees
    const glm::vec3 forward = t.Forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
    EXPECT_EQ(t.Position().x, 10.0f);
    EXPECT_TRUE(TweenManager::Current()->IsTweening(&t));
    EXPECT_EQ(KillTarget(&t), 1);  // only the endless rotation was left

    ui::CanvasGroup& group = go.AddComponent<ui::CanvasGroup>();
    ui::Image& image = go.AddComponent<ui::Image>();
    Fade(group, 0.0f, 0.2f);
    // Fading an image changes alpha only: halfway from 1 to 0.5 is 0.75, and the red channel stays
    // as it was.
    Fade(image, 0.5f, 0.2f);
    engine.Step(0.1f);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(image.Color().a, 0.75f, 1e-5f);
    EXPECT_EQ(image.Color().r, 1.0f);
}

TEST_F(EngineTweenTest, DestroyedTargetKillsTheTweenSilently) {
    int callbacks = 0;
    auto move = Move(go.GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);
    // One counter serves three kinds of callback, so a stray call of any of them shows up in the
    // total.
    move->OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; }).OnUpdate([&] { ++callbacks; });
    ui::CanvasGroup& group = engine.CreateGameObject("panel").AddComponent<ui::CanvasGroup>();
    auto fade = Fade(group, 0.0f, 1.0f);
    auto seq = NewSequence();
    seq->Append(Scale(go.GetTransform(), 2.0f, 1.0f));
    engine.Step(0.1f);
    // Drops the update counted in the first frame, so that only calls made after the Destroy
    // requests remain.
    callbacks = 0;
    engine.Destroy(go);
    engine.Destroy(group);
    engine.Step(0.1f);  // destroyed at the end of this frame
    engine.Step(0.1f);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(fade->IsActive());
    EXPECT_TRUE(seq->IsActive());  // the sequence itself has no link; its child died quietly
    EXPECT_EQ(callbacks, 1);       // the update of the frame the object was still there
    // The tween is already dead, so neither call may touch the destroyed transform or run a
    // callback.
    move->Kill(true);
    move->Complete();
    EXPECT_EQ(callbacks, 1);
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_FALSE(seq->IsActive());
}

TEST(TweenFreeTest, WithoutASchedulerTweensNeverRun) {
    // The free To has no manager argument and relies on the current scheduler, so one left over
    // from elsewhere would make this test meaningless.
    ASSERT_EQ(rx::FrameScheduler::Current(), nullptr);
    ScopedLogCapture cap;
    float v = 0.0f;
    auto t = To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    // The result is a usable but inactive tween, not null, so callers can go on without a check.
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "no frame scheduler"), 1);
}

TEST(TweenFreeTest, EachSchedulerHasItsOwnManager) {
    // Held by pointer so that it can be destroyed while b lives on. After the reset ma refers to a
    // destroyed manager and must not be used.
    auto a = std::make_unique<rx::FrameScheduler>();
    rx::FrameScheduler b;
    TweenManager& ma = TweenManager::For(*a);
    EXPECT_EQ(&ma, &TweenManager::For(*a));
    EXPECT_NE(&ma, &TweenManager::For(b));
    float v = 0.0f;
    ma.To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    b.Advance(0.5, 0.5);
    EXPECT_EQ(v, 0.0f);
    a->Advance(0.5, 0.5);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    a.reset();  // takes its manager and tweens with it
    b.Advance(0.5, 0.5);
}

}  // namespace
}  // namespace platform::tween
