/*
 * Checks how Animator runs a controller: choosing states, testing transition conditions, advancing
 * clip time, and calling behaviours and clip events. Tests build a small controller from the
 * helper functions, attach an Animator to a game object, set parameters and then advance time,
 * either with engine.Step or by calling Update on the animator itself. Update(0.0f) evaluates
 * transitions without moving time, which lets a test separate the two. The expected logs also fix
 * the order inside one update: a pending enter callback, the state's update callback, then at most
 * one transition per layer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_event_receiver.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace platform::anim {
namespace {

// A quarter second is exact in binary, so event and exit times land on known frames.
constexpr float kDt = 0.25f;

// With the default clip length of 1 s and a speed of 1, normalized time equals seconds played,
// which is what lets the tests read frame times directly.
State MakeState(std::string name, std::optional<float> clip = 1.0f, bool loop = false) {
    State s;
    s.Name = std::move(name);
    s.ClipLength = clip;
    s.Loop = loop;
    return s;
}

// Leaves the value to compare against at its default; callers set BoolValue, IntValue or
// FloatValue afterwards to suit the mode.
Condition When(ConditionMode mode, std::string parameter) {
    Condition c;
    c.Mode = mode;
    c.Parameter = std::move(parameter);
    return c;
}

Transition Go(std::string from, std::string to, std::vector<Condition> conditions = {}) {
    Transition t;
    t.From = std::move(from);
    t.To = std::move(to);
    t.Conditions = std::move(conditions);
    return t;
}

Parameter Param(std::string name, ParameterType type) {
    Parameter p;
    p.Name = std::move(name);
    p.Type = type;
    return p;
}

// Idle -(jump)-> Jump -(exit time 1)-> Idle; Any State -(dead)-> Dead.
AnimatorController HeroController() {
    AnimatorController c;
    c.Name = "Hero";
    c.Parameters = {Param("jump", ParameterType::Trigger), Param("dead", ParameterType::Bool),
                    Param("hp", ParameterType::Int), Param("speed", ParameterType::Float)};
    Layer layer;
    // Idle comes first because no default state is named here, and the first state is then the one
    // started in.
    layer.States = {MakeState("Idle", 1.0f, true), MakeState("Jump"), MakeState("Dead")};
    layer.Transitions.push_back(Go("Idle", "Jump", {When(ConditionMode::Trigger, "jump")}));
    Transition back = Go("Jump", "Idle");
    back.HasExitTime = true;
    back.ExitTime = 1.0f;
    layer.Transitions.push_back(back);
    Condition dead = When(ConditionMode::BoolEquals, "dead");
    dead.BoolValue = true;
    // Keep this transition last: the self-transition test reaches it through Transitions.back().
    layer.Transitions.push_back(Go(std::string(kAnyState), "Dead", {dead}));
    c.Layers.push_back(layer);
    return c;
}

// Writes "enter:State", "update:State", "exit:State" into a shared log.
class LogBehaviour : public StateMachineBehaviour {
public:
    // The log is held by reference, so several behaviours can write into one list and their
    // relative order can be checked. Update entries are off by default to keep logs of enters and
    // exits short.
    explicit LogBehaviour(std::vector<std::string>& log, bool logUpdates = false)
        : m_log(log), m_logUpdates(logUpdates) {}
    void OnStateEnter(Animator&, const StateInfo& s) override { m_log.push_back("enter:" + s.Name); }
    void OnStateUpdate(Animator&, const StateInfo& s) override {
        if (m_logUpdates) m_log.push_back("update:" + s.Name);
    }
    void OnStateExit(Animator&, const StateInfo& s) override { m_log.push_back("exit:" + s.Name); }

private:
    std::vector<std::string>& m_log;
    bool m_logUpdates;
};

class AnimatorTest : public ::testing::Test {
protected:
    Animator& Make(AnimatorController controller) {
        Animator& a = go.AddComponent<Animator>();
        // Attaches the controller after the component exists. Tests that pass it to AddComponent
        // instead cover the constructor route.
        a.SetController(std::make_shared<const AnimatorController>(std::move(controller)));
        return a;
    }

    // Must be declared before go, whose initializer calls CreateGameObject on it; members are
    // initialized in declaration order.
    Engine engine;
    GameObject& go = engine.CreateGameObject("hero");
};

TEST_F(AnimatorTest, StartsInDefaultStateOrFirstState) {
    AnimatorController c = HeroController();
    Animator& first = Make(c);
    EXPECT_EQ(first.GetCurrentStateName(), "Idle");

    c.Layers[0].DefaultState = "Dead";
    GameObject& other = engine.CreateGameObject("other");
    Animator& chosen = other.AddComponent<Animator>(std::make_shared<const AnimatorController>(c));
    EXPECT_TRUE(chosen.IsInState("Dead"));
    EXPECT_FALSE(chosen.IsInState("Idle"));
    EXPECT_EQ(chosen.GetCurrentStateName(3), "");  // no such layer
    EXPECT_EQ(chosen.GetNormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, TriggerFiresTransitionOnceAndIsConsumed) {
    Animator& a = Make(HeroController());
    engine.Step(kDt);
    a.SetTrigger("jump");
    EXPECT_TRUE(a.IsTriggerSet("jump"));
    // Jump is entered at normalized time 0 in this step. The next step takes it to 0.25, and the
    // three in the loop below to 0.5, 0.75 and 1.0, where its exit time lets it go.
    engine.Step(kDt);
    EXPECT_TRUE(a.IsInState("Jump"));
    EXPECT_FALSE(a.IsTriggerSet("jump"));

    // A trigger no transition of the current state uses stays set until one does.
    a.SetTrigger("jump");
    engine.Step(kDt);
    EXPECT_TRUE(a.IsInState("Jump"));
    EXPECT_TRUE(a.IsTriggerSet("jump"));
    // Jump ends (exit time 1) and Idle picks the waiting trigger up on its first update.
    for (int i = 0; i < 3; ++i) engine.Step(kDt);
    EXPECT_TRUE(a.IsInState("Idle"));
    // A separate step is needed because an evaluation takes one transition at most: the update
    // that left Jump could not also use the waiting trigger.
    engine.Step(kDt);
    EXPECT_TRUE(a.IsInState("Jump"));
    EXPECT_FALSE(a.IsTriggerSet("jump"));

    a.SetTrigger("jump");
    a.ResetTrigger("jump");
    EXPECT_FALSE(a.IsTriggerSet("jump"));
}

// One comparison of the parameter's Value with the condition's Threshold; Moves tells whether the
// transition should be taken.
struct ConditionCase {
    ConditionMode Mode;
    int Threshold;
    int Value;
    bool Moves;
};

TEST_F(AnimatorTest, IntConditionsCompareAgainstThreshold) {
    // Each mode has a row that passes and one that fails. Greater and less are strict, so 3
    // against a threshold of 3 moves in neither, and -3 shows that the sign counts for equality.
    const ConditionCase cases[] = {
        {ConditionMode::IntGreater, 3, 4, true},  {ConditionMode::IntGreater, 3, 3, false},
        {ConditionMode::IntLess, 3, 2, true},     {ConditionMode::IntLess, 3, 3, false},
        {ConditionMode::IntEquals, 3, 3, true},   {ConditionMode::IntEquals, 3, -3, false},
        {ConditionMode::IntNotEqual, 3, 0, true}, {ConditionMode::IntNotEqual, 3, 3, false},
    };
    for (const ConditionCase& k : cases) {
        SCOPED_TRACE(Str(ToString(k.Mode), " ", k.Threshold, " with ", k.Value));
        AnimatorController c = HeroController();
        Condition cond = When(k.Mode, "hp");
        cond.IntValue = k.Threshold;
        // Replaces the controller's own transitions, so leaving Idle can only be the work of the
        // condition under test.
        c.Layers[0].Transitions = {Go("Idle", "Dead", {cond})};
        Animator& a = go.AddComponent<Animator>(std::make_shared<const AnimatorController>(c));
        a.SetInteger("hp", k.Value);
        EXPECT_EQ(a.GetInteger("hp"), k.Value);
        // Updates just this animator. Those added to the same object by earlier cases stay there
        // but are not advanced.
        a.Update(0.0f);
        EXPECT_EQ(a.IsInState("Dead"), k.Moves);
    }
}

TEST_F(AnimatorTest, BoolAndFloatConditionsAndAllMustHold) {
    AnimatorController c = HeroController();
    Condition notDead = When(ConditionMode::BoolEquals, "dead");
    notDead.BoolValue = false;
    Condition fast = When(ConditionMode::FloatGreater, "speed");
    fast.FloatValue = 0.5f;
    c.Layers[0].States.push_back(MakeState("Run"));
    c.Layers[0].Transitions = {Go("Idle", "Run", {notDead, fast})};
    Animator& a = Make(c);

    // Only the speed condition holds now, which must not be enough to leave Idle. Clearing "dead"
    // below makes both hold.
    a.SetBool("dead", true);
    a.SetFloat("speed", 1.0f);
    a.Update(0.0f);
    EXPECT_TRUE(a.IsInState("Idle"));
    a.SetBool("dead", false);
    EXPECT_FALSE(a.GetBool("dead"));
    a.Update(0.0f);
    EXPECT_TRUE(a.IsInState("Run"));
    EXPECT_EQ(a.GetFloat("speed"), 1.0f);
}

TEST_F(AnimatorTest, AnyStateLeavesEveryStateButDoesNotRestartItsTarget) {
    std::vector<std::string> log;
    AnimatorController c = HeroController();
    Animator& a = Make(c);
    a.AddBehaviour("Dead", std::make_shared<LogBehaviour>(log));
    a.SetTrigger("jump");
    engine.Step(kDt);
    ASSERT_TRUE(a.IsInState("Jump"));
    a.SetBool("dead", true);
    // Enters Dead at time 0, so the two steps that follow bring it to 0.5. A restart on either of
    // them would have put the time back to 0, since "dead" stays true throughout.
    engine.Step(kDt);
    EXPECT_TRUE(a.IsInState("Dead"));
    engine.Step(kDt);
    engine.Step(kDt);
    EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.5f);  // still the same visit
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Dead"}));

    // Allowed to restart itself, it does so on every update while the condition holds.
    c.Layers[0].Transitions.back().CanTransitionToSelf = true;
    // Make took its controller by value, so changing c had no effect on the animator until it is
    // set here. The behaviour on Dead was added earlier and still reports below, so it survives
    // the change of controller.
    a.SetController(std::make_shared<const AnimatorController>(c));
    a.SetBool("dead", true);
    a.Play("Dead");
    // Clears what the change of controller may have logged. The enter callback for the state
    // chosen by Play is still to come: it is delivered by the next update, not by Play.
    log.clear();
    engine.Step(kDt);
    engine.Step(kDt);
    // The first step delivers the pending enter and then restarts, giving enter, exit, enter. The
    // second restarts once more, giving exit and enter.
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Dead", "exit:Dead", "enter:Dead", "exit:Dead", "enter:Dead"}));
    EXPECT_EQ(a.GetNormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, ExitTimeAtOrAboveOneWaitsForTheClipToEnd) {
    Animator& a = Make(HeroController());
    a.SetTrigger("jump");
    // Enters Jump without spending any time there, so exactly four quarter-second steps are needed
    // to reach its exit time.
    a.Update(0.0f);
    ASSERT_TRUE(a.IsInState("Jump"));
    for (int i = 0; i < 3; ++i) {
        engine.Step(kDt);
        EXPECT_TRUE(a.IsInState("Jump")) << "frame " << i;
    }
    engine.Step(kDt);  // normalized time reaches 1
    EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorTest, ExitTimeBelowOneIsCheckedOncePerLoop) {
    AnimatorController c = HeroController();
    Transition t = Go("Idle", "Dead", {When(ConditionMode::BoolEquals, "dead")});
    t.HasExitTime = true;
    // In a looping clip this point comes round at 0.5, 1.5, 2.5 and so on. The condition counts
    // only in the frame that reaches the point, so turning it true in between has to wait for the
    // next loop.
    t.ExitTime = 0.5f;
    c.Layers[0].Transitions = {t};
    Animator& a = Make(c);
    engine.Step(kDt);
    engine.Step(kDt);
    engine.Step(kDt);  // 0.75: the 0.5 point passed while "dead" was false
    a.SetBool("dead", true);
    engine.Step(kDt);  // 1.0
    engine.Step(kDt);  // 1.25
    EXPECT_TRUE(a.IsInState("Idle"));
    engine.Step(kDt);  // 1.5: next loop's point
    EXPECT_TRUE(a.IsInState("Dead"));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndUpdateByZeroOnlyEvaluates) {
    AnimatorController c = HeroController();
    // The state's own speed and the animator's speed are multiplied, so either one alone would
    // give a different time below.
    c.Layers[0].States[0].Speed = 0.5f;
    Animator& a = Make(c);
    a.SetSpeed(4.0f);
    engine.Step(kDt);  // 0.25 s × 4 × 0.5 over a 1 s clip
    EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.5f);
    a.Update(0.0f);
    EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.5f);

    // A negative speed is clamped to 0, which holds the clip still instead of playing it
    // backwards.
    a.SetSpeed(-1.0f);
    EXPECT_EQ(a.Speed(), 0.0f);
    engine.Step(kDt);
    EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.5f);

    a.SetTrigger("jump");
    // The animator's speed is still 0 here, yet the transition is taken: evaluation does not
    // depend on time moving.
    a.Update(0.0f);
    EXPECT_TRUE(a.IsInState("Jump"));
    EXPECT_EQ(a.GetNormalizedTime(), 0.0f);
    a.Update(0.0f);  // one transition per evaluation, and Jump's exit time is not reached
    EXPECT_TRUE(a.IsInState("Jump"));
}

TEST_F(AnimatorTest, SpeedParameterMultipliesStateSpeed) {
    AnimatorController c = HeroController();
    c.Layers[0].States[0].SpeedParameter = "speed";
    Animator& a = Make(c);
    a.SetFloat("speed", 2.0f);
    a.Update(kDt);
    // 0.25 s times the state's speed of 1 times the parameter's 2 gives half of the 1 s clip.
    EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, TransitionExitsOldStateBeforeEnteringNew) {
    std::vector<std::string> log;
    Animator& a = Make(HeroController());
    // One behaviour object serves two states, and Jump gets a second one of its own, so callbacks
    // for Jump are expected in pairs.
    auto shared = std::make_shared<LogBehaviour>(log, true);
    a.AddBehaviour("Idle", shared);
    a.AddBehaviour("Jump", shared);
    a.AddBehaviour("Jump", std::make_shared<LogBehaviour>(log));
    engine.Step(kDt);
    // The enter callback for the starting state waits for the first update, which lets behaviours
    // added after the controller was set still receive it.
    EXPECT_EQ(log, (std::vector<std::string>{"enter:Idle", "update:Idle"}));
    log.clear();
    a.SetTrigger("jump");
    engine.Step(kDt);
    // The old state is updated before its transition is tested. The new state is only entered in
    // this frame: its first update callback would come with the next one.
    EXPECT_EQ(log, (std::vector<std::string>{"update:Idle", "exit:Idle", "enter:Jump", "enter:Jump"}));
    log.clear();
    a.Rebind();
    // Rebind calls the exit callbacks at once, but there is no "enter:Idle" yet although the
    // animator is already back in Idle.
    EXPECT_EQ(log, (std::vector<std::string>{"exit:Jump", "exit:Jump"}));
    EXPECT_TRUE(a.IsInState("Idle"));

    // Counts attachments, not distinct objects: the shared behaviour appears once for Idle and
    // once for Jump.
    EXPECT_EQ(a.GetBehaviours<LogBehaviour>().size(), 3u);
    EXPECT_EQ(a.GetBehaviour<LogBehaviour>(), shared);
}

TEST_F(AnimatorTest, BehaviourMayChangeParametersDuringItsCallback) {
    // Sets the trigger the moment Idle is entered, so the same update leaves again.
    struct JumpAtOnce : StateMachineBehaviour {
        void OnStateEnter(Animator& a, const StateInfo&) override { a.SetTrigger("jump"); }
    };
    Animator& a = Make(HeroController());
    a.AddBehaviour("Idle", std::make_shared<JumpAtOnce>());
    // Works within one update because the pending enter callback runs before the transitions are
    // tested, so the trigger it sets is already visible to them.
    a.Update(0.0f);
    EXPECT_TRUE(a.IsInState("Jump"));
}

TEST_F(AnimatorTest, BehaviourReplacingControllerStopsTheUpdateSafely) {
    struct Swap : StateMachineBehaviour {
        std::shared_ptr<const AnimatorController> Next;
        // Runs in the middle of the move from Idle to Jump, so the controller being followed is
        // replaced while the update is still using it.
        void OnStateExit(Animator& a, const StateInfo&) override { a.SetController(Next); }
    };
    AnimatorController other = HeroController();
    other.Layers[0].DefaultState = "Dead";
    auto swap = std::make_shared<Swap>();
    swap->Next = std::make_shared<const AnimatorController>(other);
    Animator& a = Make(HeroController());
    a.AddBehaviour("Idle", swap);
    a.SetTrigger("jump");
    ScopedLogCapture cap;
    a.Update(kDt);
    // The rest of the interrupted transition must be dropped: the animator stands in the new
    // controller's default state, not in Jump. Its time is 0 because none of this update's 0.25 s
    // is carried over.
    EXPECT_TRUE(a.IsInState("Dead"));
    EXPECT_EQ(a.GetNormalizedTime(), 0.0f);
    a.Update(kDt);
    EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.25f);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning), 0u);
}

class EventTest : public AnimatorTest {
protected:
    // "Attack": a 1 s clip with OnHit at 0.5 s (int 7) and OnStart at 0 s.
    Animator& MakeAttack(bool loop) {
        AnimatorController c;
        State s = MakeState("Attack", 1.0f, loop);
        ClipEvent hit;
        hit.Time = 0.5f;
        hit.Method = "OnHit";
        hit.Arg.Int = 7;
        ClipEvent start;
        start.Method = "OnStart";
        s.Events = {hit, start};  // out of order on purpose
        Layer layer;
        layer.States = {s};
        c.Layers = {layer};
        return Make(c);
    }

    // Empties the list as it returns it, so each check sees only the events fired since the
    // previous one.
    std::vector<std::string> Received() {
        std::vector<std::string> out;
        out.swap(received);
        return out;
    }

    void Listen() {
        // Puts the receiver on the animator's own object. The handler for OnHit adds the integer
        // argument to its text, so "hit7" also proves that the event's argument arrived.
        auto& events = AnimationEventReceiver::On(go);
        events.RegisterEvent("OnHit", [this](const EventArg& arg) { received.push_back(Str("hit", arg.Int)); });
        events.RegisterEvent("OnStart", [this](const EventArg&) { received.push_back("start"); });
    }

    std::vector<std::string> received;
};

TEST_F(EventTest, FireOnTheFrameTheirTimeIsReachedAndRepeatWhenLooping) {
    MakeAttack(/*loop=*/true);
    Listen();
    const std::vector<std::vector<std::string>> perFrame = {
        {"start"}, {"hit7"}, {}, {"start"}, {}, {"hit7"}, {}, {"start"},
    };  // times 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0
    // An event fires in the frame whose end time reaches it, and the first frame includes the
    // clip's very start. The event at 0 therefore fires at once and then again at 1.0 and 2.0,
    // when the loop wraps.
    for (size_t i = 0; i < perFrame.size(); ++i) {
        engine.Step(kDt);
        EXPECT_EQ(Received(), perFrame[i]) << "frame " << i;
    }
}

TEST_F(EventTest, FireOnceWithoutLoopAndAllOfThemInALongFrame) {
    Animator& a = MakeAttack(/*loop=*/false);
    Listen();
    // Three times the clip's length in one update still fires each event once, sorted by time
    // although they were stored in the opposite order.
    a.Update(3.0f);
    EXPECT_EQ(Received(), (std::vector<std::string>{"start", "hit7"}));
    a.Update(3.0f);
    EXPECT_EQ(Received(), std::vector<std::string>{});
}

TEST_F(EventTest, LongFrameOverLoopingClipFiresEveryCrossingInOrder) {
    Animator& a = MakeAttack(/*loop=*/true);
    Listen();
    a.Update(0.75f);
    EXPECT_EQ(Received(), (std::vector<std::string>{"start", "hit7"}));
    // Crosses the start at 1.0, the hit at 1.5, the start at 2.0 and the hit at 2.5.
    a.Update(2.0f);  // 0.75 -> 2.75
    EXPECT_EQ(Received(), (std::vector<std::string>{"start", "hit7", "start", "hit7"}));
}

TEST_F(EventTest, MissingReceiverWarnsOncePerMethod) {
    Animator& a = MakeAttack(/*loop=*/true);
    ScopedLogCapture cap;
    // Each event comes up three times here, the hits at 0.5, 1.5 and 2.5, yet each method may be
    // warned about only once.
    a.Update(2.75f);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "'OnHit'"), 1u);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "'OnStart'"), 1u);

    // Several handlers (here on one receiver) all run; unregistering stops one.
    auto& events = AnimationEventReceiver::On(go);
    int first = 0, second = 0;
    const SignalToken token = events.RegisterEvent("OnHit", [&](const EventArg&) { ++first; });
    events.RegisterEvent("OnHit", [&](const EventArg&) { ++second; });
    // Moves from 2.75 to 3.75, past the hit at 3.5. The receiver was added after events had
    // already failed to find one, so that earlier failure must not be remembered as final. The
    // update after unregistering passes the hit at 4.5.
    a.Update(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(events.UnregisterEvent("OnHit", token));
    a.Update(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOnceAndDoNothing) {
    Animator& a = Make(HeroController());
    ScopedLogCapture cap;
    a.SetTrigger("nope");
    a.SetTrigger("nope");
    EXPECT_FALSE(a.GetBool("nope"));
    // Covers all three calls above, reads as well as writes: the warning is given once per name,
    // not once per call.
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "unknown parameter 'nope'"), 1u);
    a.SetInteger("dead", 3);
    // A mistyped read gives 0 and shares the single warning with the mistyped write, which must
    // have left the Bool untouched.
    EXPECT_EQ(a.GetInteger("dead"), 0);
    EXPECT_FALSE(a.GetBool("dead"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "'dead' is Bool, not Int"), 1u);
    EXPECT_FALSE(a.HasParameter("nope"));
    EXPECT_TRUE(a.HasParameter("hp"));
    a.Update(kDt);
    EXPECT_TRUE(a.IsInState("Idle"));
}

TEST_F(AnimatorTest, BrokenTransitionsAreReportedAndIgnored) {
    AnimatorController c = HeroController();
    c.Layers[0].Transitions = {Go("Idle", "Nowhere"), Go("Idle", "Dead", {When(ConditionMode::IntGreater, "dead")}),
                               Go("Idle", "Jump", {When(ConditionMode::Trigger, "jump")})};
    // Has to be in place before Make, because broken transitions are reported when the controller
    // is set, not when they are first tried.
    ScopedLogCapture cap;
    Animator& a = Make(c);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "unknown target state"), 1u);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "needs a Int parameter"), 1u);
    a.Update(kDt);
    EXPECT_TRUE(a.IsInState("Idle"));
    // The sound transition stands after the two broken ones, and must still work with them in the
    // list.
    a.SetTrigger("jump");
    a.Update(0.0f);
    EXPECT_TRUE(a.IsInState("Jump"));
}

TEST_F(AnimatorTest, LayersRunIndependentlyOnSharedParameters) {
    AnimatorController c = HeroController();
    Layer upper;
    upper.Name = "Upper";
    upper.States = {MakeState("Relaxed"), MakeState("Aiming")};
    Condition hp = When(ConditionMode::IntLess, "hp");
    hp.IntValue = 1;
    upper.Transitions = {Go("Relaxed", "Aiming", {hp})};
    c.Layers.push_back(upper);
    Animator& a = Make(c);
    ASSERT_EQ(a.LayerCount(), 2);
    a.SetInteger("hp", 0);
    a.SetTrigger("jump");
    // One evaluation moves both layers: the limit of one transition applies to each layer by
    // itself. Layer 0 uses the trigger, while layer 1 reads "hp" and finds 0 below 1.
    a.Update(0.0f);
    EXPECT_TRUE(a.IsInState("Jump", 0));
    EXPECT_TRUE(a.IsInState("Aiming", 1));
    EXPECT_EQ(a.GetCurrentStateInfo(1).Layer, 1);
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsItsState) {
    Animator& a = Make(HeroController());
    engine.Step(kDt);
    a.SetEnabled(false);
    engine.Step(kDt);
    EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.25f);
    a.SetEnabled(true);
    engine.Step(kDt);
    // Resumes from 0.25 and adds one frame; the frame spent disabled is not made up for, or the
    // time would be 0.75.
    EXPECT_FLOAT_EQ(a.GetNormalizedTime(), 0.5f);
}

}  // namespace
}  // namespace platform::anim
