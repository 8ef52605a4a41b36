#pragma once
// Plays an AnimatorController on a game object: keeps the parameter values, the
// current state and its time per layer, follows transitions, runs state behaviours
// and delivers clip events to the object's AnimationEventReceiver.
//
// Each engine frame, Update() advances by Time::DeltaTime() × Speed(). Per layer, in
// order: entry of a state not yet entered, time advance, clip events, OnStateUpdate,
// then at most one transition (Any State transitions first, then those of the current
// state, each list in declaration order). A transition consumes the triggers its
// conditions use, runs the old state's OnStateExit and then the new state's
// OnStateEnter; the new state starts at time 0 and advances from the next update.
// Layers share the parameters, so a trigger consumed in layer 0 is gone for layer 1.
//
// The animator updates in component order: parameters set by a component updated
// after it take effect the next frame (or call Update(0) to apply them at once).
// Disabling the component pauses it; its state is kept.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/anim/state_machine_behaviour.h"
#include "platform/engine/component.h"

namespace platform::anim {

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Exits the current states of the old controller, then starts over in the default
    // states with default parameter values. Problems in the description are logged and
    // the broken parts (e.g. a transition to an unknown state) are ignored.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }

    // Parameters. Unknown names and the wrong type log a warning once per name and
    // otherwise do nothing (getters return false / 0).
    bool HasParameter(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Playback speed multiplier for every layer; negative values count as 0.
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed < 0.0f ? 0.0f : speed; }

    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    // Empty when there is no controller or no such layer.
    const std::string& GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const;
    bool HasState(std::string_view name, int layer = 0) const;
    // Time in the current state over its clip length; the integer part counts loops.
    float GetNormalizedTime(int layer = 0) const;
    StateInfo GetCurrentStateInfo(int layer = 0) const;

    // One animator step of deltaTime seconds (before Speed()). Update(0) evaluates
    // transitions without advancing time. Ignored (with a warning) when called from
    // inside one of the animator's own callbacks.
    void Update(float deltaTime);
    // Exits the current states, then back to the default states and parameter values.
    void Rebind();
    // Jumps to a state without a transition: exits the current one now; the new state
    // is entered, at time 0, on the next update. False when there is no such state.
    bool Play(std::string_view state, int layer = 0);

    // Behaviours of this animator, by state name (several per state run in the order
    // added). A behaviour added to the current, already entered state misses its entry.
    void AddBehaviour(std::string state, std::shared_ptr<StateMachineBehaviour> behaviour, int layer = 0);
    template <class T>
    std::vector<std::shared_ptr<T>> GetBehaviours() const;
    template <class T>
    std::shared_ptr<T> GetBehaviour() const;

protected:
    void Update() override;

private:
    static constexpr int kAny = -1;

    struct ParameterValue {
        ParameterType Type = ParameterType::Bool;
        bool Bool = false;  // Bool and Trigger
        int Int = 0;
        float Float = 0.0f;
    };
    struct CompiledCondition {
        ConditionMode Mode = ConditionMode::Trigger;
        int Parameter = -1;
        bool BoolValue = true;
        int IntValue = 0;
        float FloatValue = 0.0f;
    };
    struct CompiledTransition {
        int To = 0;
        std::vector<CompiledCondition> Conditions;
        bool HasExitTime = false;
        float ExitTime = 1.0f;
        bool CanTransitionToSelf = false;
    };
    struct CompiledState {
        int SpeedParameter = -1;
        std::vector<ClipEvent> Events;  // sorted by time
        std::vector<CompiledTransition> Transitions;
    };
    struct CompiledLayer {
        int DefaultState = 0;
        std::vector<CompiledState> States;
        std::vector<CompiledTransition> AnyState;
    };
    struct LayerRuntime {
        int State = -1;
        double Time = 0.0;  // seconds of clip time in the state
        bool Entered = false;
        bool Advanced = false;  // has the state's time been advanced since its entry?
    };
    struct BehaviourEntry {
        int Layer;
        std::string State;
        std::shared_ptr<StateMachineBehaviour> Behaviour;
    };
    enum class Callback { Enter, Update, Exit };

    void Compile();
    void ResetParameters();
    void ResetLayers();
    void ExitEnteredStates();
    // Run behaviour callbacks; false when a callback replaced the controller or reset
    // the animator, so the caller must stop.
    bool RunBehaviours(int layer, Callback which);
    bool FireEvents(int layer, double from, double to, bool includeStart);
    bool ExitTimeReached(const CompiledTransition& t, double fromNormalized, double toNormalized) const;
    bool ConditionsHold(const CompiledTransition& t) const;
    const CompiledTransition* FindTransition(int layer, double fromNormalized, double toNormalized) const;
    const State* StateDesc(int layer) const;
    double Length(int layer) const;
    float StateSpeed(int layer) const;

    // Parameter lookup for the public accessors; logs and returns null on a bad name/type.
    const ParameterValue* Find(std::string_view name, ParameterType type) const;
    ParameterValue* Find(std::string_view name, ParameterType type);
    void WarnOnce(const std::string& key, const std::string& text) const;
    std::string Owner() const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::unordered_map<std::string, int> m_parameterIndex;
    std::vector<ParameterValue> m_parameters;
    std::vector<CompiledLayer> m_compiled;
    std::vector<LayerRuntime> m_layers;
    std::vector<BehaviourEntry> m_behaviours;
    float m_speed = 1.0f;
    uint64_t m_generation = 0;  // bumped whenever the runtime state is replaced
    bool m_inUpdate = false;
    mutable std::set<std::string, std::less<>> m_warned;
};

template <class T>
std::vector<std::shared_ptr<T>> Animator::GetBehaviours() const {
    std::vector<std::shared_ptr<T>> out;
    for (const BehaviourEntry& e : m_behaviours)
        if (auto t = std::dynamic_pointer_cast<T>(e.Behaviour)) out.push_back(std::move(t));
    return out;
}

template <class T>
std::shared_ptr<T> Animator::GetBehaviour() const {
    for (const BehaviourEntry& e : m_behaviours)
        if (auto t = std::dynamic_pointer_cast<T>(e.Behaviour)) return t;
    return nullptr;
}

}  // namespace platform::anim
