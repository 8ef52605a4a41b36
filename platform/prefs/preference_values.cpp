/*
 * Holds the typed values of a store in a sorted map and converts them to and from JSON. The
 * getters share Lookup, which treats a missing key and a key of another kind alike. FromJson sorts
 * members into string, int or float by JSON type and range; what fits none is collected and, in a
 * second pass, stored as text under a name that KeptAsideName picks. ToJson writes the whole map
 * back, those texts included, so an unreadable value survives the next save.
 */
#include "platform/prefs/preference_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace platform::prefs {

namespace {

// The shortest decimal that reads back to the same float, as a double, so the JSON
// text shows 0.1 and not 0.10000000149011612.
double ShortestDouble(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // Should either conversion fail, the plain widening still reads back to the same float and
    // merely shows more digits.
    if (ec != std::errc()) return static_cast<double>(value);
    double result = 0.0;
    auto parsed = std::from_chars(buffer, end, result);
    return parsed.ec == std::errc() ? result : static_cast<double>(value);
}

// The pointer leads into the map and holds only until that entry is changed or erased; the getters
// copy from it at once.
template <class T>
const T* Lookup(const std::map<std::string, PreferenceValues::Value, std::less<>>& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

void PreferenceValues::Delete(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end()) m_values.erase(it);
}

std::string PreferenceValues::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Lookup<std::string>(m_values, key);
    return v ? *v : std::string(defaultValue);
}

int PreferenceValues::GetInt(std::string_view key, int defaultValue) const {
    const int* v = Lookup<int>(m_values, key);
    return v ? *v : defaultValue;
}

float PreferenceValues::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = Lookup<float>(m_values, key);
    return v ? *v : defaultValue;
}

void PreferenceValues::SetString(std::string_view key, std::string_view value) {
    // Replaces the kind along with the value: after SetInt("a", 1) and SetString("a", "x"),
    // GetInt("a", 5) gives 5.
    m_values.insert_or_assign(std::string(key), Value(std::string(value)));
}

void PreferenceValues::SetInt(std::string_view key, int value) {
    m_values.insert_or_assign(std::string(key), Value(value));
}

void PreferenceValues::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning(Str("Preferences: ", key, ": a float that is not finite cannot be stored; kept the old value"));
        return;
    }
    m_values.insert_or_assign(std::string(key), Value(value));
}

nlohmann::json PreferenceValues::ToJson() const {
    // Starts as an object because a default json is null, and an empty store saved as null would
    // be refused on load as a non-object.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : m_values) {
        if (const auto* s = std::get_if<std::string>(&value))
            out[key] = *s;
        else if (const auto* i = std::get_if<int>(&value))
            out[key] = *i;
        else
            out[key] = ShortestDouble(std::get<float>(value));  // nlohmann writes "1.0" for 1
    }
    return out;
}

void PreferenceValues::FromJson(const nlohmann::json& object, std::string_view source) {
    // Cleared before the type check, so a non-object leaves the store empty.
    m_values.clear();
    if (!object.is_object()) return;
    struct Unreadable {
        std::string Key;
        std::string Why;
        std::string Text;
    };
    std::vector<Unreadable> unreadable;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            m_values.emplace(key, Value(value.get<std::string>()));
        } else if (value.is_number_integer()) {
            // Unsigned or signed 64-bit in the document; only what fits an int is ours.
            bool fits = false;
            int asInt = 0;
            // The parser stores 5 as unsigned and -5 as signed, so each is compared in its own
            // type. 3000000000 exceeds 2147483647, so fits is false and the narrowed asInt goes
            // unused.
            if (value.is_number_unsigned()) {
                const auto u = value.get<uint64_t>();
                fits = u <= static_cast<uint64_t>(std::numeric_limits<int>::max());
                asInt = static_cast<int>(u);
            } else {
                const auto s = value.get<int64_t>();
                fits = s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max();
                asInt = static_cast<int>(s);
            }
            if (fits)
                m_values.emplace(key, Value(asInt));
            else
                unreadable.push_back({key, "an integer outside int", value.dump()});
        } else if (value.is_number_float()) {
            // The shortest text of the largest float reads as a double a little above it;
            // anything below the midpoint to the next power of two still rounds to it.
            constexpr double kRoundsToFloatMax = 0x1.ffffffp127;
            const double d = value.get<double>();
            constexpr double kFloatMax = std::numeric_limits<float>::max();
            // 3.4028235e+38, the shortest text of the largest float, reads as slightly more than
            // that float and is clamped to it; 3.5e+38 lies past the midpoint and is kept aside as
            // text.
            if (std::isfinite(d) && std::fabs(d) < kRoundsToFloatMax)
                m_values.emplace(key, Value(static_cast<float>(std::clamp(d, -kFloatMax, kFloatMax))));
            else
                unreadable.push_back({key, "a number outside float", value.dump()});
        } else {
            const std::string kind = value.type_name();
            const char* article = kind == "object" || kind == "array" ? "an " : "a ";
            unreadable.push_back({key, Str(article, kind, ", not a string or number"), value.dump(2)});
        }
    }
    // After everything readable is in, so a name kept aside by an earlier run is known
    // and never overwritten.
    for (const Unreadable& bad : unreadable) {
        // A name that already holds this very text is reused, so loading the same value again adds
        // no further copy.
        const std::string aside = KeptAsideName(bad.Key, bad.Text, [this](const std::string& name) {
            return Has(name) ? std::optional<std::string>(GetString(name)) : std::nullopt;
        });
        SetString(aside, bad.Text);
        Log::Warning(Str("Preferences: ", source, ": \"", bad.Key, "\" holds ", bad.Why, "; not read, its text is kept as \"",
                         aside, "\""));
    }
}

PreferenceKind PreferenceValues::KindOf(std::string_view key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return PreferenceKind::None;
    if (std::holds_alternative<std::string>(it->second)) return PreferenceKind::String;
    if (std::holds_alternative<int>(it->second)) return PreferenceKind::Int;
    // Value has three alternatives, so float is what remains; a fourth would need its own test
    // here and in ToJson.
    return PreferenceKind::Float;
}

std::string KeptAsideName(std::string_view key, int n) {
    return n <= 1 ? Str(key, kKeptAsideSuffix) : Str(key, kKeptAsideSuffix, "-", n);
}

std::string KeptAsideName(std::string_view key, std::string_view text,
                          const std::function<std::optional<std::string>(const std::string&)>& held) {
    // If vol.corrupt holds "true" and the new text is "null", n moves on to 2 and vol.corrupt-2 is
    // tried. The loop ends once a name is free, and a store holds finitely many names.
    for (int n = 1;; ++n) {
        std::string name = KeptAsideName(key, n);
        const std::optional<std::string> there = held(name);
        if (!there || *there == text) return name;
    }
}

}  // namespace platform::prefs
