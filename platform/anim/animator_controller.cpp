/*
 * Converts animator controller descriptions between JSON and the in-memory structs, and checks
 * that the names inside a description refer to things that exist. Reading goes from
 * ParseController to ControllerFromJson and down through one reader per struct; the first problem
 * throws a ReadError, which ControllerFromJson turns into an error text and an empty result.
 * Writing mirrors this from ToJson down through one writer per struct. Reading checks only shape
 * and types, so a controller that loads may still name an unknown state or parameter; Validate is
 * the separate step that reports those. Both directions share the same two name tables for enum
 * values.
 */
#include "platform/anim/animator_controller.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace platform::anim {

using nlohmann::json;

namespace {

// These strings are the file format: ReadEnum matches them exactly, including case, and ToString
// writes them. Changing one makes files that hold the old spelling fail to load.
constexpr std::array<std::pair<ParameterType, std::string_view>, 4> kParameterTypes{{
    {ParameterType::Bool, "Bool"},
    {ParameterType::Int, "Int"},
    {ParameterType::Float, "Float"},
    {ParameterType::Trigger, "Trigger"},
}};

// A mode left out of this table could not be read from a file, and would be written as "?", which
// ReadEnum rejects. The array size is spelled out, so it has to grow with the entries.
constexpr std::array<std::pair<ConditionMode, std::string_view>, 8> kConditionModes{{
    {ConditionMode::Trigger, "Trigger"},
    {ConditionMode::BoolEquals, "BoolEquals"},
    {ConditionMode::IntGreater, "IntGreater"},
    {ConditionMode::IntLess, "IntLess"},
    {ConditionMode::IntEquals, "IntEquals"},
    {ConditionMode::IntNotEqual, "IntNotEqual"},
    {ConditionMode::FloatGreater, "FloatGreater"},
    {ConditionMode::FloatLess, "FloatLess"},
}};


// Reading: every problem throws with the path to the bad member.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets Member and ReadEnum end in a call to this without returning a value, and
// makes it certain that code after a failed check does not run.
[[noreturn]] void Fail(const std::string& path, const std::string& what) { throw ReadError(path + ": " + what); }

// The path reported here is that of the enclosing object, since the member has none: a state
// without a name gives controller.layers[0].states[2]: missing "name". The returned reference
// points into obj and lives only as long as it does.
const json& Member(const json& obj, const std::string& path, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(path, Str("missing \"", key, "\""));
    return *it;
}

// find() on a JSON value that is not an object just returns end(), so without this check a string
// or array in an object's place would look like an object with all its members absent.
void ExpectObject(const json& j, const std::string& path) {
    if (!j.is_object()) Fail(path, "expected an object");
}

// The type is tested before get() so that a mismatch surfaces as a ReadError with a path; an
// exception from the JSON library would not be caught by ControllerFromJson. A type other than
// bool, int or float ends up in the string branch.
template <class T>
T Read(const json& j, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "expected true or false");
        return j.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does
        // not.
        if (!j.is_number_integer()) Fail(path, "expected an integer");
        return j.get<int>();
    } else if constexpr (std::is_same_v<T, float>) {
        // Integers are accepted here too, so a speed may be written as 1 or 1.0.
        if (!j.is_number()) Fail(path, "expected a number");
        return j.get<float>();
    } else {
        if (!j.is_string()) Fail(path, "expected a string");
        return j.get<std::string>();
    }
}

// An absent key leaves out untouched, so the default is whatever the struct's own initializer put
// there. A key that is present must have the right type; an explicit null is an error, not a way
// to ask for the default.
template <class T>
void ReadOptional(const json& obj, const std::string& path, const char* key, T& out) {
    auto it = obj.find(key);
    if (it != obj.end()) out = Read<T>(*it, path + "." + key);
}

template <class T>
T ReadRequired(const json& obj, const std::string& path, const char* key) {
    return Read<T>(Member(obj, path, key), path + "." + key);
}

// An absent key adds nothing to out, while a present value that is not an array is an error. Items
// are appended in file order, which matters for transitions because the animator tries them in
// declaration order.
template <class Item, class ReadItem>
void ReadArray(const json& obj, const std::string& path, const char* key, std::vector<Item>& out, ReadItem&& readItem) {
    auto it = obj.find(key);
    if (it == obj.end()) return;
    const std::string arrayPath = path + "." + key;
    if (!it->is_array()) Fail(arrayPath, "expected an array");
    for (size_t i = 0; i < it->size(); ++i) {
        // Paths grow as the readers nest: "controller" becomes controller.layers[0], then
        // controller.layers[0].states[2], and a wrongly typed name in that state is reported at
        // controller.layers[0].states[2].name.
        const std::string itemPath = Str(arrayPath, "[", i, "]");
        ExpectObject((*it)[i], itemPath);
        out.push_back(readItem((*it)[i], itemPath));
    }
}

template <class Enum, size_t N>
Enum ReadEnum(const json& obj, const std::string& path, const char* key,
              const std::array<std::pair<Enum, std::string_view>, N>& names) {
    const std::string text = ReadRequired<std::string>(obj, path, key);
    for (const auto& [value, name] : names)
        if (name == text) return value;
    Fail(path + "." + key, Str("unknown value \"", text, "\""));
}

ClipEvent ReadEvent(const json& j, const std::string& path) {
    ClipEvent e;
    e.Time = ReadRequired<float>(j, path, "time");
    e.Method = ReadRequired<std::string>(j, path, "method");
    ReadOptional(j, path, "string", e.Arg.String);
    ReadOptional(j, path, "int", e.Arg.Int);
    ReadOptional(j, path, "float", e.Arg.Float);
    return e;
}

State ReadState(const json& j, const std::string& path) {
    State s;
    s.Name = ReadRequired<std::string>(j, path, "name");
    ReadOptional(j, path, "speed", s.Speed);
    ReadOptional(j, path, "speedParameter", s.SpeedParameter);
    // ClipLength is an optional, so ReadOptional would deduce the wrong type for it. Testing for
    // the key first keeps "no clip" distinct from a clip of some length, a difference Validate
    // relies on.
    if (j.contains("clipLength")) s.ClipLength = ReadRequired<float>(j, path, "clipLength");
    ReadOptional(j, path, "loop", s.Loop);
    ReadArray(j, path, "events", s.Events, ReadEvent);
    return s;
}

// The mode has to be read first because it decides which type "value" must have and which field
// receives it.
Condition ReadCondition(const json& j, const std::string& path) {
    Condition c;
    c.Mode = ReadEnum(j, path, "mode", kConditionModes);
    c.Parameter = ReadRequired<std::string>(j, path, "parameter");
    switch (ParameterTypeFor(c.Mode)) {
        // A BoolEquals condition may omit its value and keep the struct's default, whereas the
        // numeric modes have no sensible default threshold and demand one.
        case ParameterType::Bool: ReadOptional(j, path, "value", c.BoolValue); break;
        case ParameterType::Int: c.IntValue = ReadRequired<int>(j, path, "value"); break;
        case ParameterType::Float: c.FloatValue = ReadRequired<float>(j, path, "value"); break;
        case ParameterType::Trigger: break;
    }
    return c;
}

// The from and to names are stored as plain text and not looked up here, so a transition may be
// read whether or not its states exist.
Transition ReadTransition(const json& j, const std::string& path) {
    Transition t;
    t.From = ReadRequired<std::string>(j, path, "from");
    t.To = ReadRequired<std::string>(j, path, "to");
    ReadArray(j, path, "conditions", t.Conditions, ReadCondition);
    ReadOptional(j, path, "hasExitTime", t.HasExitTime);
    ReadOptional(j, path, "exitTime", t.ExitTime);
    ReadOptional(j, path, "duration", t.Duration);
    ReadOptional(j, path, "canTransitionToSelf", t.CanTransitionToSelf);
    return t;
}

Layer ReadLayer(const json& j, const std::string& path) {
    Layer l;
    ReadOptional(j, path, "name", l.Name);
    ReadOptional(j, path, "defaultState", l.DefaultState);
    ReadArray(j, path, "states", l.States, ReadState);
    ReadArray(j, path, "transitions", l.Transitions, ReadTransition);
    return l;
}

// As with conditions, the type is read before the value it governs. A "default" given for a
// trigger is ignored, and so it does not come back when the controller is written.
Parameter ReadParameter(const json& j, const std::string& path) {
    Parameter p;
    p.Name = ReadRequired<std::string>(j, path, "name");
    p.Type = ReadEnum(j, path, "type", kParameterTypes);
    switch (p.Type) {
        case ParameterType::Bool: ReadOptional(j, path, "default", p.DefaultBool); break;
        case ParameterType::Int: ReadOptional(j, path, "default", p.DefaultInt); break;
        case ParameterType::Float: ReadOptional(j, path, "default", p.DefaultFloat); break;
        case ParameterType::Trigger: break;
    }
    return p;
}

// Floats are written as the shortest decimal that reads back as the same float, so
// files say 0.8 rather than 0.800000011920929.
json Number(float value) {
    // The shortest form of a float fits well within 32 characters, so the result's error code is
    // not examined. to_chars adds no terminating zero, hence the std::string built from the exact
    // range before strtod. The double returned is the one nearest the short decimal: 0.8f becomes
    // "0.8" and then the double 0.8, which prints as 0.8 and narrows back to 0.8f.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

// Writing leaves defaults out so files stay short and readable.
template <class T>
void WriteIfChanged(json& out, const char* key, const T& value, const T& defaultValue) {
    // The comparison is exact. Leaving a member out is lossless only while defaultValue equals the
    // initializer of the struct field that ReadOptional leaves alone, so the two must change
    // together.
    if (value == defaultValue) return;
    if constexpr (std::is_same_v<T, float>)
        out[key] = Number(value);
    else
        out[key] = value;
}

// The value is written even when it equals the default, as the reader requires it for numeric
// modes.
json WriteCondition(const Condition& c) {
    json out{{"mode", ToString(c.Mode)}, {"parameter", c.Parameter}};
    switch (ParameterTypeFor(c.Mode)) {
        case ParameterType::Bool: out["value"] = c.BoolValue; break;
        case ParameterType::Int: out["value"] = c.IntValue; break;
        case ParameterType::Float: out["value"] = Number(c.FloatValue); break;
        case ParameterType::Trigger: break;
    }
    return out;
}

json WriteState(const State& s) {
    json out{{"name", s.Name}};
    WriteIfChanged(out, "speed", s.Speed, 1.0f);
    WriteIfChanged(out, "speedParameter", s.SpeedParameter, std::string());
    // Written whenever a length is present, whatever its value, because absence means that the
    // state has no clip.
    if (s.ClipLength) out["clipLength"] = Number(*s.ClipLength);
    WriteIfChanged(out, "loop", s.Loop, false);
    // An empty list is dropped entirely; ReadArray treats the absent key as no events, so the
    // result reads back the same.
    if (!s.Events.empty()) {
        json events = json::array();
        for (const ClipEvent& e : s.Events) {
            json je{{"time", Number(e.Time)}, {"method", e.Method}};
            WriteIfChanged(je, "string", e.Arg.String, std::string());
            WriteIfChanged(je, "int", e.Arg.Int, 0);
            WriteIfChanged(je, "float", e.Arg.Float, 0.0f);
            events.push_back(std::move(je));
        }
        out["events"] = std::move(events);
    }
    return out;
}

json WriteTransition(const Transition& t) {
    json out{{"from", t.From}, {"to", t.To}};
    if (!t.Conditions.empty()) {
        json conditions = json::array();
        for (const Condition& c : t.Conditions) conditions.push_back(WriteCondition(c));
        out["conditions"] = std::move(conditions);
    }
    WriteIfChanged(out, "hasExitTime", t.HasExitTime, false);
    WriteIfChanged(out, "exitTime", t.ExitTime, 1.0f);
    WriteIfChanged(out, "duration", t.Duration, 0.0f);
    WriteIfChanged(out, "canTransitionToSelf", t.CanTransitionToSelf, false);
    return out;
}

}  // namespace

std::string_view ToString(ParameterType type) {
    for (const auto& [value, name] : kParameterTypes)
        if (value == type) return name;
    return "?";
}

std::string_view ToString(ConditionMode mode) {
    for (const auto& [value, name] : kConditionModes)
        if (value == mode) return name;
    return "?";
}

// Names match exactly and the first match wins, so a later state with a duplicate name cannot be
// reached through this lookup. The pointer refers into States and becomes invalid when that vector
// reallocates or the layer is destroyed.
const State* Layer::FindState(std::string_view name) const {
    for (const State& s : States)
        if (s.Name == name) return &s;
    return nullptr;
}

const Parameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const Parameter& p : Parameters)
        if (p.Name == name) return &p;
    return nullptr;
}

// Collects problems instead of stopping at the first, and changes nothing; an empty result means
// none of these checks failed. Messages identify layers by index as well as by name, because layer
// names need not be unique.
std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    std::set<std::string> names;
    for (const Parameter& p : Parameters)
        if (!names.insert(p.Name).second) problems.push_back(Str("parameter \"", p.Name, "\" is declared twice"));
    if (Layers.empty()) problems.push_back("no layers");
    for (size_t li = 0; li < Layers.size(); ++li) {
        const Layer& layer = Layers[li];
        const std::string where = Str("layer ", li, " (", layer.Name, ")");
        if (layer.States.empty()) problems.push_back(where + " has no states");
        // An empty default state name is accepted as "not specified"; only a name that is given
        // has to exist.
        if (!layer.DefaultState.empty() && !layer.FindState(layer.DefaultState))
            problems.push_back(Str(where, ": default state \"", layer.DefaultState, "\" does not exist"));
        std::set<std::string> stateNames;
        for (const State& s : layer.States) {
            // insert() reports false for a name already seen, so a state declared three times
            // yields two messages.
            if (!stateNames.insert(s.Name).second) problems.push_back(Str(where, ": state \"", s.Name, "\" is declared twice"));
            if (s.Name == kAnyState) problems.push_back(Str(where, ": \"", kAnyState, "\" is not a state name"));
            // Written as a negated greater-than so that NaN is caught along with zero and negative
            // lengths; a plain <= 0 test would let NaN through.
            if (s.ClipLength && !(*s.ClipLength > 0.0f))
                problems.push_back(Str(where, ": state \"", s.Name, "\" has a clip length that is not positive"));
            if (!s.SpeedParameter.empty()) {
                const Parameter* p = FindParameter(s.SpeedParameter);
                if (!p || p->Type != ParameterType::Float)
                    problems.push_back(Str(where, ": speed parameter \"", s.SpeedParameter, "\" of state \"", s.Name,
                                           "\" is not a float parameter"));
            }
            if (!s.Events.empty() && !s.ClipLength)
                problems.push_back(Str(where, ": state \"", s.Name, "\" has events but no clip"));
        }
        for (const Transition& t : layer.Transitions) {
            const std::string tw = Str(where, ": transition \"", t.From, "\" -> \"", t.To, "\"");
            // kAnyState is valid as a source without being declared as a state. It gets no such
            // exemption as a target, where it must pass FindState like other names.
            if (t.From != kAnyState && !layer.FindState(t.From)) problems.push_back(tw + ": unknown source state");
            if (!layer.FindState(t.To)) problems.push_back(tw + ": unknown target state");
            for (const Condition& c : t.Conditions) {
                const Parameter* p = FindParameter(c.Parameter);
                if (!p) {
                    problems.push_back(Str(tw, ": unknown parameter \"", c.Parameter, "\""));
                } else if (p->Type != ParameterTypeFor(c.Mode)) {
                    problems.push_back(Str(tw, ": condition ", ToString(c.Mode), " needs a ", ToString(ParameterTypeFor(c.Mode)),
                                           " parameter but \"", c.Parameter, "\" is ", ToString(p->Type)));
                }
            }
        }
    }
    return problems;
}

// The parameters, layers, states and transitions arrays are written even when empty, unlike events
// and conditions. The controller is not validated first, so one with broken references can still
// be saved.
json ToJson(const AnimatorController& controller) {
    json out = json::object();
    WriteIfChanged(out, "name", controller.Name, std::string());
    json parameters = json::array();
    for (const Parameter& p : controller.Parameters) {
        json jp{{"name", p.Name}, {"type", ToString(p.Type)}};
        switch (p.Type) {
            case ParameterType::Bool: WriteIfChanged(jp, "default", p.DefaultBool, false); break;
            case ParameterType::Int: WriteIfChanged(jp, "default", p.DefaultInt, 0); break;
            case ParameterType::Float: WriteIfChanged(jp, "default", p.DefaultFloat, 0.0f); break;
            case ParameterType::Trigger: break;
        }
        parameters.push_back(std::move(jp));
    }
    out["parameters"] = std::move(parameters);
    json layers = json::array();
    for (const Layer& layer : controller.Layers) {
        json jl = json::object();
        // Takes the default from a fresh Layer, the same starting point ReadLayer uses, so this
        // comparison follows the struct if its initial name changes.
        WriteIfChanged(jl, "name", layer.Name, Layer{}.Name);
        WriteIfChanged(jl, "defaultState", layer.DefaultState, std::string());
        json states = json::array();
        for (const State& s : layer.States) states.push_back(WriteState(s));
        jl["states"] = std::move(states);
        json transitions = json::array();
        for (const Transition& t : layer.Transitions) transitions.push_back(WriteTransition(t));
        jl["transitions"] = std::move(transitions);
        layers.push_back(std::move(jl));
    }
    out["layers"] = std::move(layers);
    return out;
}

std::optional<AnimatorController> ControllerFromJson(const json& j, std::string* error) {
    try {
        // The lookups below are all optional, so without this check a document such as [] would
        // load as an empty controller.
        ExpectObject(j, "controller");
        AnimatorController c;
        ReadOptional(j, "controller", "name", c.Name);
        ReadArray(j, "controller", "parameters", c.Parameters, ReadParameter);
        ReadArray(j, "controller", "layers", c.Layers, ReadLayer);
        return c;
    } catch (const ReadError& e) {
        // The error text is set only on failure and left as it was on success, so callers should
        // test the returned optional. A partly filled controller is discarded.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Syntax errors get the "not valid JSON" prefix, while errors in the content carry a member path
// from ControllerFromJson, so the two kinds can be told apart.
std::optional<AnimatorController> ParseController(std::string_view text, std::string* error) {
    std::string why;
    const std::optional<json> document = platform::json::ParseText(text, &why);
    if (!document) {
        if (error) *error = "not valid JSON: " + why;
        return std::nullopt;
    }
    return ControllerFromJson(*document, error);
}

// Links a condition to the parameter type it can test; reading, writing and Validate all depend on
// it.
ParameterType ParameterTypeFor(ConditionMode mode) {
    switch (mode) {
        case ConditionMode::Trigger: return ParameterType::Trigger;
        case ConditionMode::BoolEquals: return ParameterType::Bool;
        case ConditionMode::FloatGreater:
        case ConditionMode::FloatLess: return ParameterType::Float;
        // Covers the four integer comparisons. A new mode for another type needs its own case
        // above, or its value would be handled as an integer.
        default: return ParameterType::Int;
    }
}

}  // namespace platform::anim
