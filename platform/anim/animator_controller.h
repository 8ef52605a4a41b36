#pragma once
// The description of an animator state machine: parameters and layers of states
// joined by transitions. Plain data with defaults; build it in code or read it from
// JSON (see README.md for the format). One controller is shared, read-only, by
// every Animator that plays it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::anim {

// The pseudo state whose transitions are checked from whatever state a layer is in.
inline constexpr std::string_view kAnyState = "Any State";

enum class ParameterType { Bool, Int, Float, Trigger };

struct Parameter {
    std::string Name;
    ParameterType Type = ParameterType::Bool;
    bool DefaultBool = false;  // Bool (a trigger always starts unset)
    int DefaultInt = 0;
    float DefaultFloat = 0.0f;
};

// Argument handed to the receiver of a clip event; unset parts keep their defaults.
struct EventArg {
    std::string String;
    int Int = 0;
    float Float = 0.0f;
    bool operator==(const EventArg&) const = default;
};

struct ClipEvent {
    float Time = 0.0f;  // seconds into the clip
    std::string Method;
    EventArg Arg;
};

struct State {
    std::string Name;
    float Speed = 1.0f;           // multiplier on the animator's speed; negative counts as 0
    std::string SpeedParameter;   // optional float parameter multiplied in as well
    // Seconds. Without a clip the normalized time counts seconds (as if the clip were 1 s
    // long) and the state has no events.
    std::optional<float> ClipLength;
    bool Loop = false;            // looping clips fire their events again every loop
    std::vector<ClipEvent> Events;
};

enum class ConditionMode { Trigger, BoolEquals, IntGreater, IntLess, IntEquals, IntNotEqual, FloatGreater, FloatLess };

// The parameter kind a condition mode reads.
ParameterType ParameterTypeFor(ConditionMode mode);

struct Condition {
    ConditionMode Mode = ConditionMode::Trigger;
    std::string Parameter;
    bool BoolValue = true;     // BoolEquals
    int IntValue = 0;          // Int*
    float FloatValue = 0.0f;   // Float*
};

struct Transition {
    std::string From;  // a state name or kAnyState
    std::string To;
    std::vector<Condition> Conditions;  // all must hold
    // With an exit time the transition also waits for the state's normalized time: a
    // fraction below 1 is reached once per loop (when the time crosses n + ExitTime), a
    // value of 1 or more once the time got there and from then on.
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    float Duration = 0.0f;  // cross-fades come later; anything but 0 is treated as 0
    // Only for Any State transitions: may they restart the state the layer is already in?
    bool CanTransitionToSelf = false;
};

struct Layer {
    std::string Name = "Base Layer";
    std::string DefaultState;  // empty: the first state
    std::vector<State> States;
    std::vector<Transition> Transitions;

    const State* FindState(std::string_view name) const;
};

struct AnimatorController {
    std::string Name;
    std::vector<Parameter> Parameters;
    std::vector<Layer> Layers;

    const Parameter* FindParameter(std::string_view name) const;
    // Problems that make parts of the description unusable (unknown states, parameters of
    // the wrong type, no layer...). The Animator logs these and skips the broken parts.
    std::vector<std::string> Validate() const;
};

std::string_view ToString(ParameterType type);
std::string_view ToString(ConditionMode mode);

// Defaults are left out when writing; reading fills them back in.
nlohmann::json ToJson(const AnimatorController& controller);
// Null on malformed input, with the reason in *error.
std::optional<AnimatorController> ControllerFromJson(const nlohmann::json& json, std::string* error = nullptr);
std::optional<AnimatorController> ParseController(std::string_view text, std::string* error = nullptr);

}  // namespace platform::anim
