#pragma once
// The in-memory side of a preference store: keys to a string, an int or a float,
// with the kind kept, and the JSON form prefs.json uses. Shared by FilePreferences
// and the in-memory fake the tests use.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "platform/prefs/i_preferences.h"

namespace platform::prefs {

// Unreadable values are kept aside as text under the key + this suffix.
inline constexpr std::string_view kKeptAsideSuffix = ".corrupt";

// The name to keep an unreadable text of `key` under: key + ".corrupt", else the first of
// key + ".corrupt-2", "-3" ... that is free, so nothing kept earlier is overwritten; a
// name that already holds exactly `text` is given back as it is. `held(name)` is what a
// name holds now as a string (nullopt when it is free; another kind counts as "").
std::string KeptAsideName(std::string_view key, std::string_view text,
                          const std::function<std::optional<std::string>(const std::string&)>& held);
// The n-th of those names (1: key + ".corrupt").
std::string KeptAsideName(std::string_view key, int n);

class PreferenceValues {
public:
    using Value = std::variant<std::string, int, float>;

    bool Has(std::string_view key) const { return m_values.find(key) != m_values.end(); }
    PreferenceKind KindOf(std::string_view key) const;
    void Delete(std::string_view key);
    void Clear() { m_values.clear(); }
    size_t Count() const { return m_values.size(); }

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    // A NaN or infinity has no JSON form; it is refused with a warning.
    void SetFloat(std::string_view key, float value);

    // Strings as JSON strings, ints as JSON integers, floats as JSON numbers that always
    // carry a fraction or exponent ("1.0", "0.25", "1e+20"), written in their shortest
    // form that reads back to the same float.
    nlohmann::json ToJson() const;
    // Replaces the content with the members of `object`. A value of any other kind (bool,
    // null, array, object, a number outside int or float) is not taken: its JSON text is
    // kept aside as a string under the key + ".corrupt" (see KeptAsideName), with a
    // warning naming `source`. `object` must be a JSON object.
    void FromJson(const nlohmann::json& object, std::string_view source);

    bool operator==(const PreferenceValues& other) const { return m_values == other.m_values; }

private:
    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace platform::prefs
