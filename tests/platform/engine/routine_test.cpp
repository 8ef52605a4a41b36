/*
 * Checks on which frame and in which phase a routine resumes, and when its suspended coroutine
 * frame is destroyed. The fixture owns an event log and an engine, and one component on one object
 * supplies the routines, which write label@frame marks into that log. A test starts a routine,
 * steps the engine by hand a known number of times and compares the text of the log. Reading the
 * log also empties it, so each check sees just what came after the one before. Lifetime tests hand
 * a shared_ptr to a routine that never ends and read its use count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "tests/platform/engine/recorder.h"

namespace platform {
namespace {

using testing::EventLog;

// Writes "<label>@<frame>" whenever a step of a routine runs, with the phase when
// it matters.
class Runner : public Component {
public:
    explicit Runner(EventLog& log) : m_log(log) {}

    void Mark(const std::string& label) { m_log.Add(label + "@" + std::to_string(GetTime().FrameCount())); }

    // The first mark is written before any suspension, so starting this at frame 0 with frames = 2
    // gives begin@0 and end@2. With 0 frames the loop never suspends and both marks fall on the
    // same frame.
    Routine WaitFrames(int frames) {
        Mark("begin");
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        Mark("end");
    }
    Routine Seconds(float s) {
        co_await WaitSeconds{s};
        Mark("seconds");
    }
    Routine Realtime(float s) {
        co_await WaitSecondsRealtime{s};
        Mark("realtime");
    }
    // The routine keeps the pointer and reads the flag again at each check, so the caller can
    // change it between steps. The flag must outlive the routine.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        Mark("until");
    }
    Routine While(const bool* flag) {
        co_await WaitWhile{[flag] { return *flag; }};
        Mark("while");
    }
    Routine AtEnd() {
        co_await EndOfFrame{};
        Mark("eof");
    }
    Routine Inner() {
        Mark("inner");
        co_await NextFrame{};
        Mark("inner-done");
    }
    // Awaits one routine that suspends and then one that does not, which covers both ways a nested
    // routine can hand control back.
    Routine Outer() {
        Mark("outer");
        co_await Inner();
        Mark("outer-after");
        co_await Instant();
        Mark("outer-done");
    }
    Routine Instant() {
        Mark("instant");
        co_return;
    }
    // Taken by value, so each coroutine frame holds its own share. With a reference parameter the
    // use count would say nothing about the frame.
    Routine Forever(std::shared_ptr<int> alive) {
        // The shared_ptr is a local of the frame: its count shows whether the frame died.
        (void)alive;
        for (;;) co_await NextFrame{};
    }
    // Suspends once before throwing, so the exception leaves the body during an engine step and
    // not inside the StartRoutine call.
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }

protected:
    void Update() override { Mark("update"); }
    void LateUpdate() override { Mark("late"); }

private:
    EventLog& m_log;
};

class RoutineTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it. The component holds a reference to
    // this log, which must stay valid for as long as the engine owns the component.
    EventLog log;
    Engine engine;
    GameObject* object = &engine.CreateGameObject("runner");
    Runner& runner = object->AddComponent<Runner>(log);

    // Only the routine's own marks.
    std::string Marks() {
        std::string out;
        for (const auto& l : log.Lines) {
            // With start position 0, rfind can match only at the beginning of the string, so this
            // is a prefix test that does not search the whole line.
            if (l.rfind("update@", 0) == 0 || l.rfind("late@", 0) == 0) continue;
            out += (out.empty() ? "" : " ") + l;
        }
        // Drops the skipped update and late lines as well, so a later log.Take() will not show
        // them.
        log.Lines.clear();
        return out;
    }
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
};

TEST_F(RoutineTest, NextFrameResumesOnEachFollowingStepAfterUpdate) {
    runner.StartRoutine(runner.WaitFrames(2));
    EXPECT_EQ(Marks(), "begin@0");  // ran at once
    // The first step uses up one NextFrame without a mark. The second ends the loop, and end@2
    // lands between update@2 and late@2, which fixes the phase in which routines resume.
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(log.Take(), "update@1 late@1 update@2 end@2 late@2");
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

// One wait and the frame it should end on. Each step adds Dt * TimeScale to scaled time: HalfSpeed
// adds 0.1 * 0.5 = 0.05 a frame, so 0.5 seconds take 10 frames.
struct SecondsCase {
    const char* Name;
    float Wait;
    float Dt;
    float TimeScale;
    int ResumeFrame;
};

class WaitSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitSecondsTest, ResumesOnTheFrameTimeIsReached) {
    const SecondsCase& c = GetParam();
    engine.GetTime().SetTimeScale(c.TimeScale);
    runner.StartRoutine(runner.Seconds(c.Wait));
    // Runs two frames past the expected one, so a routine that resumes late still leaves a mark,
    // and the frame number in it shows the difference.
    Steps(c.ResumeFrame + 2, c.Dt);
    EXPECT_EQ(Marks(), "seconds@" + std::to_string(c.ResumeFrame));
}

// NotAMultiple has reached 0.2 after two frames, short of 0.25, and resumes on frame 3 at 0.3.
// Steps of 0.1 and 1/60 are not exact in binary, so the other cases also check that rounding does
// not push the resume one frame late.
INSTANTIATE_TEST_SUITE_P(Cases, WaitSecondsTest,
                         ::testing::Values(SecondsCase{"HalfSecondAtTenth", 0.5f, 0.1f, 1.0f, 5},
                                           SecondsCase{"NotAMultiple", 0.25f, 0.1f, 1.0f, 3},
                                           SecondsCase{"ZeroWaitsOneFrame", 0.0f, 0.1f, 1.0f, 1},
                                           SecondsCase{"HalfSpeed", 0.5f, 0.1f, 0.5f, 10},
                                           SecondsCase{"SixtyFps", 1.0f, 1.0f / 60.0f, 1.0f, 60}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Started from Start on frame 1 (time 0.1): half a second later is frame 6.
class StartsWaiting : public Component {
public:
    int64_t ResumedOn = 0;
    void Start() override { StartRoutine(Wait()); }
    Routine Wait() {
        co_await WaitSeconds{0.5f};
        ResumedOn = GetTime().FrameCount();
    }
};

TEST_F(RoutineTest, WaitSecondsStartedInsideAFrame) {
    auto& c = engine.CreateGameObject("w").AddComponent<StartsWaiting>();
    Steps(5);
    // A wait measured from time 0 would have ended on frame 5. Still 0 here means it is measured
    // from the frame that started the routine.
    EXPECT_EQ(c.ResumedOn, 0);
    engine.Step(0.1f);
    EXPECT_EQ(c.ResumedOn, 6);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    engine.GetTime().SetTimeScale(0.0f);
    // Three steps of 0.1 unscaled seconds reach 0.3 on frame 3, while the scaled wait of 0.1 stays
    // pending through all six steps.
    runner.StartRoutine(runner.Realtime(0.3f));
    runner.StartRoutine(runner.Seconds(0.1f));
    Steps(6);
    EXPECT_EQ(Marks(), "realtime@3");  // scaled time never moved
}

TEST_F(RoutineTest, WaitUntilAndWhileCheckEveryFrame) {
    bool flag = false;
    runner.StartRoutine(runner.Until(&flag));
    bool busy = true;
    runner.StartRoutine(runner.While(&busy));
    Steps(2);
    EXPECT_EQ(Marks(), "");
    flag = true;
    busy = false;
    engine.Step(0.1f);
    // Both resume on the first step after their flags change, in the order they were started.
    EXPECT_EQ(Marks(), "until@3 while@3");
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueDoesNotSuspend) {
    bool flag = true;
    runner.StartRoutine(runner.Until(&flag));
    // No step has run yet, so the mark carries frame 0: the condition is tested before the routine
    // would suspend.
    EXPECT_EQ(Marks(), "until@0");
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateAndRender) {
    engine.OnRender += [&] { log.Add("render"); };
    // Uses up frame 1, whose marks are thrown away below, so the compared text holds frame 2
    // alone.
    engine.Step(0.1f);
    log.Take();
    runner.StartRoutine(runner.AtEnd());
    engine.Step(0.1f);
    EXPECT_EQ(log.Take(), "update@2 late@2 render eof@2");
}

TEST_F(RoutineTest, NestedRoutineResumesOuterWhenItEnds) {
    runner.StartRoutine(runner.Outer());
    EXPECT_EQ(Marks(), "outer@0 inner@0");
    engine.Step(0.1f);
    // Inner finishes, the outer goes straight on through the instant one.
    EXPECT_EQ(Marks(), "inner-done@1 outer-after@1 instant@1 outer-done@1");
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineAndStopAll) {
    auto alive = std::make_shared<int>(0);
    RoutineHandle a = runner.StartRoutine(runner.Forever(alive));
    runner.StartRoutine(runner.Forever(alive));
    // One count for the local pointer and one for each of the two suspended frames.
    EXPECT_EQ(alive.use_count(), 3);
    EXPECT_TRUE(engine.IsRoutineRunning(a));
    runner.StopRoutine(a);
    EXPECT_FALSE(engine.IsRoutineRunning(a));
    EXPECT_EQ(alive.use_count(), 2);  // frame destroyed at once
    runner.StopAllRoutines();
    EXPECT_EQ(alive.use_count(), 1);
    runner.StopRoutine(a);  // harmless twice
    Steps(2);
}

struct OwnerGoneCase {
    const char* Name;
    // A plain function pointer, so the lambdas in the table must not capture; they get all they
    // need through the two parameters.
    void (*Act)(Engine&, Runner&);
};

class RoutineOwnerTest : public RoutineTest, public ::testing::WithParamInterface<OwnerGoneCase> {};

TEST_P(RoutineOwnerTest, StopsWhenOwnerGoes) {
    auto alive = std::make_shared<int>(0);
    runner.StartRoutine(runner.Forever(alive));
    runner.StartRoutine(runner.WaitFrames(3));
    engine.Step(0.1f);
    GetParam().Act(engine, runner);
    // Four more steps take the engine to frame 5, past frame 3 where WaitFrames(3) would have
    // written its end mark had it survived.
    Steps(4);
    EXPECT_EQ(alive.use_count(), 1);
    EXPECT_EQ(engine.RoutineCount(), 0u);
    EXPECT_EQ(Marks(), "begin@0");  // never reached "end"
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineOwnerTest,
    ::testing::Values(OwnerGoneCase{"DestroyObject", [](Engine& e, Runner& r) { e.Destroy(r.GetGameObject()); }},
                      OwnerGoneCase{"DestroyComponent", [](Engine& e, Runner& r) { e.Destroy(r); }},
                      OwnerGoneCase{"Deactivate", [](Engine&, Runner& r) { r.GetGameObject().SetActive(false); }},
                      OwnerGoneCase{"DeactivateParent",
                                    [](Engine& e, Runner& r) {
                                        // The runner's own object is never switched off here. It
                                        // becomes inactive only through its new parent, and that
                                        // must stop the routines too.
                                        GameObject& p = e.CreateGameObject("p");
                                        r.GetTransform().SetParent(&p.GetTransform());
                                        p.SetActive(false);
                                    }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RoutineTest, DisablingTheComponentKeepsRoutinesRunning) {
    runner.StartRoutine(runner.WaitFrames(1));
    // Unlike deactivating the object, switching off the component alone leaves its routines alive.
    runner.SetEnabled(false);
    engine.Step(0.1f);
    EXPECT_EQ(Marks(), "begin@0 end@1");
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
    ScopedLogCapture cap;
    object->SetActive(false);
    // The refused start returns a handle that tests false. No begin mark appears either, so
    // calling WaitFrames does not by itself enter the body.
    EXPECT_FALSE(runner.StartRoutine(runner.WaitFrames(1)));
    EXPECT_EQ(Marks(), "");
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "inactive"), 1u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithAnError) {
    ScopedLogCapture cap;
    runner.StartRoutine(runner.Throws());
    // The first step resumes the routine into its throw. The second shows that the failed routine
    // is gone and logs nothing more.
    Steps(2);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "boom"), 1u);
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(RoutineTest, EngineShutdownDestroysSuspendedFrames) {
    auto alive = std::make_shared<int>(0);
    {
        Engine other;
        Runner& r = other.CreateGameObject("r").AddComponent<Runner>(log);
        r.StartRoutine(r.Forever(alive));
        r.StartRoutine(r.Outer());
        // This step lets Outer run to its end, so the Forever frame is the one still suspended
        // when the engine is destroyed at the closing brace.
        other.Step(0.1f);
    }
    EXPECT_EQ(alive.use_count(), 1);
}

// A routine that stops itself from inside its body must not have its frame freed
// while it runs.
class SelfStopper : public Component {
public:
    RoutineHandle Handle;
    int After = 0;
    Routine Body() {
        // The body starts running inside StartRoutine, before the caller has stored the handle.
        // Suspending first means Handle is set by the time the next line reads it.
        co_await NextFrame{};
        StopRoutine(Handle);
        ++After;  // still running until the next suspension
        // The stop asked for above takes effect here, so the second increment is never reached and
        // After stays 1.
        co_await NextFrame{};
        ++After;
    }
};

TEST(RoutineSelf, StopFromInsideTakesEffectAtNextSuspension) {
    Engine engine;
    auto& s = engine.CreateGameObject("s").AddComponent<SelfStopper>();
    s.Handle = s.StartRoutine(s.Body());
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(s.After, 1);
    EXPECT_EQ(engine.RoutineCount(), 0u);
}

}  // namespace
}  // namespace platform
