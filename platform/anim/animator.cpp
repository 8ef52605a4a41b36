/*
 * Runs a layered state machine over a shared, read-only controller. Compile turns the controller's
 * names into indices, and the parameter and layer values are then reset to match. Each Update
 * walks the layers in order: it enters a pending state, advances its time, fires clip events, runs
 * behaviours and takes at most one transition. Callbacks may call back into the animator, so
 * m_generation is raised by Play and by each layer reset; code that has run a callback compares it
 * and stops when it changed, because its indices and references may no longer be valid.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/anim/animation_event_receiver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/log/log.h"

namespace platform::anim {

namespace {

// A long-lived empty string, so GetCurrentStateName can return a reference even when there is no
// state.
const std::string kNoState;

// A huge frame step over a tiny looping clip would otherwise fire events without end.
constexpr double kMaxLoopsPerUpdate = 64.0;


}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before the swap: exit callbacks look up their state by name through the old
    // controller. Compile then has to precede ResetLayers, which sizes the layers from m_compiled.
    ExitEnteredStates();
    m_controller = std::move(controller);
    Compile();
    ResetParameters();
    ResetLayers();
}

void Animator::Rebind() {
    ExitEnteredStates();
    ResetParameters();
    ResetLayers();
}

std::string Animator::Owner() const { return Str("Animator on '", GetGameObject().Name(), "'"); }

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // insert reports true only for a new key, so a problem met on every frame is logged once.
    // Compile empties the set, so a new controller can warn again.
    if (m_warned.insert(key).second) Log::Warning(Str(Owner(), ": ", text));
}

void Animator::Compile() {
    m_parameterIndex.clear();
    m_compiled.clear();
    m_warned.clear();
    if (!m_controller) return;
    const AnimatorController& c = *m_controller;
    for (const std::string& problem : c.Validate()) Log::Warning(Str(Owner(), ": controller '", c.Name, "': ", problem));

    // emplace keeps the first entry, so with duplicate names the first parameter wins. These
    // indices are also valid for m_parameters, which ResetParameters fills in the same order.
    for (size_t i = 0; i < c.Parameters.size(); ++i) m_parameterIndex.emplace(c.Parameters[i].Name, static_cast<int>(i));
    // A condition on a missing parameter or one of the wrong type never holds (-1).
    auto parameterFor = [&](const Condition& cond) {
        auto it = m_parameterIndex.find(cond.Parameter);
        if (it == m_parameterIndex.end() || c.Parameters[it->second].Type != ParameterTypeFor(cond.Mode)) return -1;
        return it->second;
    };

    for (const Layer& layer : c.Layers) {
        CompiledLayer& out = m_compiled.emplace_back();
        auto stateIndex = [&](std::string_view name) {
            for (size_t i = 0; i < layer.States.size(); ++i)
                if (layer.States[i].Name == name) return static_cast<int>(i);
            // -2 means not found and has to stay distinct from kAny, since the From side of a
            // transition can hold either.
            return -2;
        };
        out.States.resize(layer.States.size());
        for (size_t i = 0; i < layer.States.size(); ++i) {
            const State& s = layer.States[i];
            CompiledState& cs = out.States[i];
            if (!s.SpeedParameter.empty()) {
                auto it = m_parameterIndex.find(s.SpeedParameter);
                if (it != m_parameterIndex.end() && c.Parameters[it->second].Type == ParameterType::Float)
                    cs.SpeedParameter = it->second;
            }
            // Events are compiled only for a clip of positive length. FireEvents relies on this
            // when it reads ClipLength without a check and divides by it.
            if (s.ClipLength && *s.ClipLength > 0.0f) {
                cs.Events = s.Events;
                std::stable_sort(cs.Events.begin(), cs.Events.end(),
                                 [](const ClipEvent& a, const ClipEvent& b) { return a.Time < b.Time; });
            }
        }
        // An unknown default name gives -2, which max turns into 0, the layer's first state.
        if (!layer.DefaultState.empty()) out.DefaultState = std::max(0, stateIndex(layer.DefaultState));
        for (const Transition& t : layer.Transitions) {
            const int from = t.From == kAnyState ? kAny : stateIndex(t.From);
            const int to = stateIndex(t.To);
            if (from == -2 || to < 0) continue;  // reported by Validate
            CompiledTransition ct;
            ct.To = to;
            ct.HasExitTime = t.HasExitTime;
            ct.ExitTime = std::max(0.0f, t.ExitTime);
            ct.CanTransitionToSelf = t.CanTransitionToSelf;
            for (const Condition& cond : t.Conditions)
                ct.Conditions.push_back({cond.Mode, parameterFor(cond), cond.BoolValue, cond.IntValue, cond.FloatValue});
            // Any-state transitions are kept in a list of their own so that FindTransition can try
            // them before those of the current state.
            if (from == kAny)
                out.AnyState.push_back(std::move(ct));
            else
                out.States[from].Transitions.push_back(std::move(ct));
        }
    }
}

void Animator::ResetParameters() {
    m_parameters.clear();
    if (!m_controller) return;
    for (const Parameter& p : m_controller->Parameters) {
        ParameterValue v;
        v.Type = p.Type;
        // Only Bool parameters take DefaultBool; a trigger starts unset whatever its default says.
        v.Bool = p.Type == ParameterType::Bool && p.DefaultBool;
        v.Int = p.DefaultInt;
        v.Float = p.DefaultFloat;
        m_parameters.push_back(v);
    }
}

void Animator::ResetLayers() {
    // Tells a callback loop further up the stack that the layer data it was using has been
    // replaced.
    ++m_generation;
    m_layers.assign(m_compiled.size(), LayerRuntime{});
    // A layer without states keeps the default LayerRuntime, so no state is selected for it.
    for (size_t i = 0; i < m_compiled.size(); ++i)
        if (!m_compiled[i].States.empty()) m_layers[i].State = m_compiled[i].DefaultState;
}

void Animator::ExitEnteredStates() {
    const uint64_t generation = m_generation;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        if (!m_layers[i].Entered) continue;
        // Cleared before the callback, so an exit callback that calls Rebind or Play does not make
        // the same state exit twice.
        m_layers[i].Entered = false;
        // A changed generation means the callback has already reset or redirected the layers, so
        // the remaining ones are left alone.
        if (!RunBehaviours(static_cast<int>(i), Callback::Exit) || generation != m_generation) return;
    }
}

// --- parameters ---

const Animator::ParameterValue* Animator::Find(std::string_view name, ParameterType type) const {
    auto it = m_parameterIndex.find(std::string(name));
    if (it == m_parameterIndex.end()) {
        WarnOnce(Str("param:", name), Str("unknown parameter '", name, "'"));
        return nullptr;
    }
    const ParameterValue& v = m_parameters[it->second];
    if (v.Type != type) {
        // The requested type is part of the key, so reading one parameter as two different wrong
        // types warns once for each.
        WarnOnce(Str("type:", name, ":", ToString(type)),
                 Str("parameter '", name, "' is ", ToString(v.Type), ", not ", ToString(type)));
        return nullptr;
    }
    return &v;
}

Animator::ParameterValue* Animator::Find(std::string_view name, ParameterType type) {
    // Shares the lookup and warnings of the const version. Casting const away is allowed because
    // this object is itself not const here.
    return const_cast<ParameterValue*>(static_cast<const Animator*>(this)->Find(name, type));
}

// Unlike Find, this logs nothing, so it suits probing for optional parameters.
bool Animator::HasParameter(std::string_view name) const { return m_parameterIndex.count(std::string(name)) > 0; }

void Animator::SetTrigger(std::string_view name) {
    if (auto* v = Find(name, ParameterType::Trigger)) v->Bool = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* v = Find(name, ParameterType::Trigger)) v->Bool = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    // A missing or mistyped parameter reads as unset; the other getters likewise fall back to
    // false or 0 after the warning from Find.
    const auto* v = Find(name, ParameterType::Trigger);
    return v && v->Bool;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* v = Find(name, ParameterType::Bool)) v->Bool = value;
}
bool Animator::GetBool(std::string_view name) const {
    const auto* v = Find(name, ParameterType::Bool);
    return v && v->Bool;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* v = Find(name, ParameterType::Int)) v->Int = value;
}
int Animator::GetInteger(std::string_view name) const {
    const auto* v = Find(name, ParameterType::Int);
    return v ? v->Int : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* v = Find(name, ParameterType::Float)) v->Float = value;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* v = Find(name, ParameterType::Float);
    return v ? v->Float : 0.0f;
}

// --- state queries ---

const State* Animator::StateDesc(int layer) const {
    // The one gate for the state queries: a null result covers a missing controller, a layer out
    // of range and a layer without a state. Indexing m_layers or m_compiled is sound only after it
    // has passed.
    if (!m_controller || layer < 0 || layer >= LayerCount() || m_layers[layer].State < 0) return nullptr;
    return &m_controller->Layers[layer].States[m_layers[layer].State];
}

double Animator::Length(int layer) const {
    const State* s = StateDesc(layer);
    // A state without a usable clip counts as 1 second long, so normalized time then equals
    // seconds and the division by length never meets zero.
    return s && s->ClipLength && *s->ClipLength > 0.0f ? *s->ClipLength : 1.0;
}

float Animator::StateSpeed(int layer) const {
    const State* s = StateDesc(layer);
    if (!s) return 0.0f;
    float speed = s->Speed;
    const int p = m_compiled[layer].States[m_layers[layer].State].SpeedParameter;
    if (p >= 0) speed *= m_parameters[p].Float;
    // Negative products stop the state instead of playing it backwards: speed 2 with parameter 0.5
    // gives 1, with parameter -1 it gives 0. The animator's own m_speed is applied separately in
    // Update.
    return speed < 0.0f ? 0.0f : speed;
}

const std::string& Animator::GetCurrentStateName(int layer) const {
    const State* s = StateDesc(layer);
    return s ? s->Name : kNoState;
}

bool Animator::IsInState(std::string_view name, int layer) const {
    const State* s = StateDesc(layer);
    return s && s->Name == name;
}

bool Animator::HasState(std::string_view name, int layer) const {
    return m_controller && layer >= 0 && layer < LayerCount() && m_controller->Layers[layer].FindState(name);
}

float Animator::GetNormalizedTime(int layer) const {
    if (!StateDesc(layer)) return 0.0f;
    // Time is neither wrapped nor clamped, so this passes 1 even for a state that does not loop: 3
    // seconds into a 2-second clip is 1.5.
    return static_cast<float>(m_layers[layer].Time / Length(layer));
}

StateInfo Animator::GetCurrentStateInfo(int layer) const {
    StateInfo info;
    info.Layer = layer;
    const State* s = StateDesc(layer);
    if (!s) return info;
    info.Name = s->Name;
    info.NormalizedTime = GetNormalizedTime(layer);
    info.Length = static_cast<float>(Length(layer));
    // This is the state's own speed, without the factor from its speed parameter.
    info.Speed = s->Speed;
    info.Loop = s->Loop;
    return info;
}

// --- behaviours ---

void Animator::AddBehaviour(std::string state, std::shared_ptr<StateMachineBehaviour> behaviour, int layer) {
    if (!behaviour) return;
    // Only a warning: the entry is kept under its name. Behaviours may therefore be added before a
    // controller is set, and they stay in place when it changes.
    if (m_controller && !HasState(state, layer))
        Log::Warning(Str(Owner(), ": behaviour added to unknown state '", state, "' in layer ", layer));
    m_behaviours.push_back({layer, std::move(state), std::move(behaviour)});
}

// Runs one kind of callback on the behaviours of the layer's current state, in the order they were
// added. False means a callback changed the generation, and the caller must then return without
// touching layer state again.
bool Animator::RunBehaviours(int layer, Callback which) {
    const State* s = StateDesc(layer);
    if (!s || m_behaviours.empty()) return true;
    // The state's behaviours, held while they run (one may change the list); a few fit
    // on the stack, so a frame's update does not allocate.
    constexpr size_t kOnStack = 8;
    std::array<std::shared_ptr<StateMachineBehaviour>, kOnStack> few;
    std::vector<std::shared_ptr<StateMachineBehaviour>> many;
    size_t count = 0;
    for (const BehaviourEntry& e : m_behaviours) {
        if (e.Layer != layer || e.State != s->Name) continue;
        if (count < kOnStack) {
            few[count] = e.Behaviour;
        } else {
            // Reached first by the ninth match: the eight held so far are copied over, so many
            // then holds all of them in order and few is no longer read.
            if (many.empty()) many.assign(few.begin(), few.end());
            many.push_back(e.Behaviour);
        }
        ++count;
    }
    const uint64_t generation = m_generation;
    for (size_t k = 0; k < count; ++k) {
        const std::shared_ptr<StateMachineBehaviour>& b = count > kOnStack ? many[k] : few[k];
        // Fresh info per call: an earlier behaviour may have changed parameters or speed.
        const StateInfo info = GetCurrentStateInfo(layer);
        switch (which) {
            case Callback::Enter: b->OnStateEnter(*this, info); break;
            case Callback::Update: b->OnStateUpdate(*this, info); break;
            case Callback::Exit: b->OnStateExit(*this, info); break;
        }
        // The state these behaviours belong to may have been left or replaced, so the remaining
        // ones are skipped.
        if (generation != m_generation) return false;
    }
    return true;
}

// --- the update ---

void Animator::Update() { Update(GetTime().DeltaTime()); }

void Animator::Update(float deltaTime) {
    if (m_inUpdate) {
        WarnOnce("nested", "Update called from inside an animator callback; ignored");
        return;
    }
    if (!m_controller) return;
    m_inUpdate = true;
    // Clears m_inUpdate on each way out, including the early returns after a callback; a flag left
    // set would block every later Update.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_inUpdate};
    // Callbacks may drop the last other owner of the controller.
    const std::shared_ptr<const AnimatorController> keepAlive = m_controller;
    // A negative delta counts as zero, so it cannot rewind a state.
    const double step = std::max(0.0f, deltaTime) * static_cast<double>(m_speed);

    for (int li = 0; li < LayerCount(); ++li) {
        if (m_layers[li].State < 0) continue;
        // Play and the resets only select a state; its enter callback runs here, on the next
        // Update.
        if (!m_layers[li].Entered) {
            m_layers[li].Entered = true;
            if (!RunBehaviours(li, Callback::Enter)) return;
        }

        const double length = Length(li);
        const double from = m_layers[li].Time;
        const double to = from + step * StateSpeed(li);
        // True on the state's first advance only, so that an event at time 0 fires once and not
        // again at the next step.
        const bool includeStart = !m_layers[li].Advanced;
        // Stored before events and behaviours run, so callbacks that ask for the time see the new
        // value.
        m_layers[li].Time = to;
        m_layers[li].Advanced = true;
        // When a callback changes the generation, the whole update ends here, later layers
        // included; they advance again on the next Update.
        if (!FireEvents(li, from, to, includeStart)) return;
        if (!RunBehaviours(li, Callback::Update)) return;

        // Looked up after events and update behaviours, so a trigger set by one of them can cause
        // a transition in this same update.
        const CompiledTransition* t = FindTransition(li, from / length, to / length);
        if (!t) continue;
        // Only the triggers named by the chosen transition are used up; others stay set until a
        // transition takes them or ResetTrigger clears them.
        for (const CompiledCondition& c : t->Conditions)
            if (c.Mode == ConditionMode::Trigger && c.Parameter >= 0) m_parameters[c.Parameter].Bool = false;
        const int target = t->To;  // t lives in m_compiled, which a callback may rebuild
        // Cleared before the exit callback, so a Play made inside it does not run the exit a
        // second time.
        m_layers[li].Entered = false;
        if (!RunBehaviours(li, Callback::Exit)) return;
        // The new state starts at time 0 and any overshoot of the old one is dropped. It is marked
        // as entered because the next line runs the callback itself, and as not yet advanced so
        // that its events at time 0 fire on the next Update.
        m_layers[li] = LayerRuntime{target, 0.0, true, false};
        if (!RunBehaviours(li, Callback::Enter)) return;
    }
}

bool Animator::FireEvents(int layer, double from, double to, bool includeStart) {
    const CompiledState& cs = m_compiled[layer].States[m_layers[layer].State];
    // On a first advance the check goes on even with a zero step, since an event exactly at the
    // start is still due.
    if (cs.Events.empty() || (to <= from && !includeStart)) return true;
    const State& s = *StateDesc(layer);
    const double length = *s.ClipLength;
    const uint64_t generation = m_generation;
    // Events whose time lies in (from, to], or [from, to] on the state's first advance.
    auto inWindow = [&](double t) { return (includeStart ? t >= from : t > from) && t <= to; };
    // Copy: a handler may swap the controller, which frees the compiled events.
    const std::vector<ClipEvent> events = cs.Events;
    const std::string stateName = s.Name;

    std::vector<const ClipEvent*> due;
    double firstLoop = 0.0, lastLoop = 0.0;
    if (s.Loop) {
        // With length 2, from 1.5 and to 4.5, the loops 0 to 2 are examined; an event at 1 would
        // fall on 1, 3 and 5, and only 3 is in the window. After a huge step only the latest loops
        // are kept. A state that does not loop stays at loop 0, so each event fires once.
        lastLoop = std::floor(to / length);
        firstLoop = std::max(std::floor(from / length), lastLoop - kMaxLoopsPerUpdate);
    }
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        for (const ClipEvent& e : events) {
            // Event times outside the clip are pulled to its nearest end so that they still fire.
            const double t = loop * length + std::clamp(static_cast<double>(e.Time), 0.0, length);
            if (!inWindow(t)) continue;
            bool handled = false;
            // Invoke stands to the left of ||, so each receiver on the object gets the event even
            // after one has handled it.
            for (AnimationEventReceiver* r : GetGameObject().GetComponents<AnimationEventReceiver>())
                handled = r->Invoke(e.Method, e.Arg) || handled;
            // A handler may have called Play or swapped the controller; the remaining events
            // belong to a state that is no longer current.
            if (generation != m_generation) return false;
            if (!handled)
                WarnOnce(Str("event:", e.Method),
                         Str("no receiver for event '", e.Method, "' (state '", stateName, "')"));
        }
    }
    return true;
}

bool Animator::ExitTimeReached(const CompiledTransition& t, double fromNormalized, double toNormalized) const {
    if (!t.HasExitTime) return true;
    // From 1 upwards the exit time is a single threshold: once passed it stays reached, and the
    // transition then waits only for its conditions.
    if (t.ExitTime >= 1.0f) return toNormalized >= t.ExitTime;
    // The first point n + ExitTime after the window start (n >= 0) must lie inside it.
    const double e = t.ExitTime;
    // Below 1 the point comes round once per loop. With ExitTime 0.75, a step from 0.5 to 0.8
    // finds 0.75 and passes; from 0.8 the next point is 1.75, so conditions that come true late
    // wait for the next loop.
    const double point = std::max(0.0, std::floor(fromNormalized - e) + 1.0) + e;
    return point > fromNormalized && point <= toNormalized;
}

bool Animator::ConditionsHold(const CompiledTransition& t) const {
    // All conditions must hold. An empty list holds at once, which leaves the decision to the exit
    // time alone.
    for (const CompiledCondition& c : t.Conditions) {
        if (c.Parameter < 0) return false;
        const ParameterValue& v = m_parameters[c.Parameter];
        bool holds = false;
        switch (c.Mode) {
            case ConditionMode::Trigger: holds = v.Bool; break;
            case ConditionMode::BoolEquals: holds = v.Bool == c.BoolValue; break;
            case ConditionMode::IntGreater: holds = v.Int > c.IntValue; break;
            case ConditionMode::IntLess: holds = v.Int < c.IntValue; break;
            case ConditionMode::IntEquals: holds = v.Int == c.IntValue; break;
            case ConditionMode::IntNotEqual: holds = v.Int != c.IntValue; break;
            case ConditionMode::FloatGreater: holds = v.Float > c.FloatValue; break;
            case ConditionMode::FloatLess: holds = v.Float < c.FloatValue; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Returns the first match, so list order is priority, and any-state transitions come before those
// of the current state. The pointer refers into m_compiled and is valid only until the next
// Compile.
const Animator::CompiledTransition* Animator::FindTransition(int layer, double fromNormalized,
                                                             double toNormalized) const {
    const CompiledLayer& cl = m_compiled[layer];
    const int current = m_layers[layer].State;
    for (const CompiledTransition& t : cl.AnyState) {
        // Without this, an any-state transition whose condition stays true would restart its own
        // target on every update.
        if (t.To == current && !t.CanTransitionToSelf) continue;
        if (ExitTimeReached(t, fromNormalized, toNormalized) && ConditionsHold(t)) return &t;
    }
    for (const CompiledTransition& t : cl.States[current].Transitions)
        if (ExitTimeReached(t, fromNormalized, toNormalized) && ConditionsHold(t)) return &t;
    return nullptr;
}

// Jumps to a state without checking transitions. The old state's exit callback runs inside this
// call, the new state's enter callback on the next Update. Playing the current state restarts it
// from time 0.
bool Animator::Play(std::string_view state, int layer) {
    if (!HasState(state, layer)) {
        Log::Warning(Str(Owner(), ": Play: no state '", state, "' in layer ", layer));
        return false;
    }
    if (m_layers[layer].Entered) {
        m_layers[layer].Entered = false;
        // An exit callback that replaced the controller or jumped elsewhere wins.
        if (!RunBehaviours(layer, Callback::Exit)) return false;
    }
    // Read only after the exit callback has returned true, so it belongs to the controller the
    // layer still uses.
    const auto& states = m_controller->Layers[layer].States;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].Name == state) m_layers[layer] = LayerRuntime{static_cast<int>(i), 0.0, false, false};
    // When Play is called from a callback, this stops the loops running above it, which would
    // otherwise go on with the state just left.
    ++m_generation;
    return true;
}

}  // namespace platform::anim
