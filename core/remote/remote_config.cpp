/*
 * Turns text from remote values into typed config fields and back. A config registers its fields,
 * each as a name with one function that tries to set it from text and one that reads it as JSON;
 * the public calls build that list afresh, match names and run those functions. A value that does
 * not parse leaves its field untouched and is not counted. The functions hold references into the
 * config, so a field list must not outlive the config it was built from.
 */
#include "core/remote/remote_config.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/text/format.h"
#include "platform/text/utf8.h"

namespace core {

namespace {

std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// The loop stops at the end of the shorter text, so the last test is needed to refuse a mere
// prefix such as "tru".
bool EqualsIgnoreCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return i == a.size() && !b[i];
}

// Shortest text of a float, as a JSON number.
nlohmann::json FloatJson(float value) {
    // Going through text keeps 0.1f as 0.1; widened to double it would be written as
    // 0.10000000149011612. Text that is not valid JSON gives null instead of an exception.
    nlohmann::json parsed = nlohmann::json::parse(platform::text::ToText(value), nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(nullptr) : parsed;
}

bool StripPrefix(std::string& text, const std::string& prefix) {
    // Searching backwards from position 0 can only match at the start.
    if (text.rfind(prefix, 0) != 0) return false;
    text.erase(0, prefix.size());
    return true;
}
bool StripSuffix(std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    text.erase(text.size() - suffix.size());
    return true;
}

}  // namespace

std::optional<bool> RemoteFieldParsers::ParseBool(const std::string& text) {
    const std::string t = Trim(text);
    if (EqualsIgnoreCase(t, "true")) return true;
    if (EqualsIgnoreCase(t, "false")) return false;
    return std::nullopt;
}

std::optional<int> RemoteFieldParsers::ParseInt(const std::string& text) {
    std::string t = Trim(text);
    // One sign at most: from_chars reads a minus itself, so after a plus only a digit may follow.
    if (!t.empty() && t[0] == '+') {
        t.erase(0, 1);
        if (t.empty() || !std::isdigit(static_cast<unsigned char>(t[0]))) return std::nullopt;
    }
    if (t.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be used up, so "12abc" is refused, as is a number too large for int.
    if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

std::optional<float> RemoteFieldParsers::ParseFloat(const std::string& text) {
    // Culture-neutral: a point for decimals, commas between thousands; blanks, a sign
    // in front or behind, parentheses for a negative value, an exponent and the
    // neutral currency sign are allowed.
    std::string t = Trim(text);
    bool negative = false;
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') {
        negative = true;
        t = Trim(t.substr(1, t.size() - 2));
    }
    const std::string currency = "\xC2\xA4";
    // A currency sign may stand outside the plus or minus or, by the second strip below, inside
    // it. Trimming again removes blanks that stood between it and the number.
    if (StripPrefix(t, currency) || StripSuffix(t, currency)) t = Trim(t);
    int signs = 0;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        // Comparing with != makes a minus flip the result: "5-" gives -5, as does "(5)".
        negative = negative != (t.front() == '-');
        t.erase(0, 1);
        ++signs;
    }
    if (!t.empty() && (t.back() == '-' || t.back() == '+')) {
        negative = negative != (t.back() == '-');
        t.pop_back();
        ++signs;
    }
    // One sign in front or one behind, not both: "-5-" is refused.
    if (signs > 1) return std::nullopt;
    if (StripPrefix(t, currency) || StripSuffix(t, currency)) t = Trim(t);
    // Commas group the integer part only.
    const auto mark = t.find_first_of(".eE");
    std::string digits;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == ',') {
            // In "1,234.5" the mark is at 5 and the comma at 1 is dropped, giving 1234.5. A
            // leading comma, as in ",5", or one after the mark, as in "1.2,5", refuses the text.
            if (i == 0 || (mark != std::string::npos && i > mark)) return std::nullopt;
            continue;
        }
        digits += t[i];
    }
    // The signs are already taken, so a digit or a point must come first. This also keeps out
    // "inf" and "nan", which from_chars would accept.
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.')) return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses leftover characters, and values outside the range of float such as "1e99".
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::string> RemoteFieldParsers::ParseString(const std::string& text) {
    // Empty text means no value, so the field keeps what it has. Text made only of quotes gives an
    // empty string, which is how a field is cleared.
    if (text.empty()) return std::nullopt;
    const auto begin = text.find_first_not_of('"');
    if (begin == std::string::npos) return std::string();
    const auto end = text.find_last_not_of('"');
    // Strips whole runs of quotes at both ends; quotes inside stay.
    return text.substr(begin, end - begin + 1);
}

std::optional<std::vector<int>> RemoteFieldParsers::ParseIntList(const std::string& text) {
    const std::optional<nlohmann::json> parsed = platform::json::ParseText(text);
    if (!parsed || !parsed->is_array()) return std::nullopt;
    const nlohmann::json& document = *parsed;
    std::vector<int> values;
    for (const auto& item : document) {
        // One unsuitable element refuses the whole list, so "[1, 2.5]" changes nothing.
        if (!item.is_number_integer()) return std::nullopt;
        // Read wide before the range check, so 3000000000 is refused instead of being cut to fit
        // an int.
        const auto v = item.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        values.push_back(static_cast<int>(v));
    }
    return values;
}

nlohmann::json RemoteField::CurrentValue() const { return m_current(); }

// The caller supplies the parsing, since the enum type is unknown here; the current value goes out
// as a number.
void RemoteFields::AddEnum(std::string name, bool applySuffix, std::function<bool(const std::string&)> trySet,
                           std::function<long long()> current) {
    Add(RemoteFieldKind::Enum, std::move(name), applySuffix, std::move(trySet),
        [current = std::move(current)] { return nlohmann::json(current()); });
}

std::string RemoteField::Name() const {
    // The suffix is asked for on each call, so the name follows a change in the provider: "speed"
    // becomes "speed_b" while the suffix is "b".
    if (m_applySuffix && m_suffix) return m_name + "_" + m_suffix->RemoteFieldSuffix();
    return m_name;
}

void RemoteFields::Bool(std::string name, bool& field, bool applySuffix) {
    // Both functions capture the field by reference. The setter writes only after a successful
    // parse and reports whether it did.
    Add(RemoteFieldKind::Bool, std::move(name), applySuffix,
        [&field](const std::string& text) {
            auto v = RemoteFieldParsers::ParseBool(text);
            if (v) field = *v;
            return v.has_value();
        },
        [&field] { return nlohmann::json(field); });
}

void RemoteFields::Int(std::string name, int& field, bool applySuffix) {
    Add(RemoteFieldKind::Int, std::move(name), applySuffix,
        [&field](const std::string& text) {
            auto v = RemoteFieldParsers::ParseInt(text);
            if (v) field = *v;
            return v.has_value();
        },
        [&field] { return nlohmann::json(field); });
}

void RemoteFields::Float(std::string name, float& field, bool applySuffix) {
    Add(RemoteFieldKind::Float, std::move(name), applySuffix,
        [&field](const std::string& text) {
            auto v = RemoteFieldParsers::ParseFloat(text);
            if (v) field = *v;
            return v.has_value();
        },
        [&field] { return FloatJson(field); });
}

void RemoteFields::String(std::string name, std::string& field, bool applySuffix) {
    // The name is copied, not moved, because the setter beside it captures it too and the order in
    // which arguments are evaluated is not fixed.
    Add(RemoteFieldKind::String, name, applySuffix,
        [&field, name](const std::string& text) {
            // Such a value could not be written back to JSON, nor drawn.
            if (!platform::text::IsValidUtf8(text)) {
                platform::Log::Error(platform::Str("Remote value for '", name, "' is not valid UTF-8; the field keeps its value"));
                return false;
            }
            auto v = RemoteFieldParsers::ParseString(text);
            if (v) field = *v;
            return v.has_value();
        },
        [&field] { return nlohmann::json(field); });
}

void RemoteFields::IntList(std::string name, std::vector<int>& field, bool applySuffix) {
    Add(RemoteFieldKind::IntList, std::move(name), applySuffix,
        [&field](const std::string& text) {
            auto v = RemoteFieldParsers::ParseIntList(text);
            if (v) field = *v;
            return v.has_value();
        },
        [&field] { return nlohmann::json(field); });
}

RemoteFields RemoteConfigExtensions::MarkedFields(RemoteConfig& config) {
    RemoteFields fields;
    config.RegisterRemoteFields(fields);
    // Only a config that also implements IAttributeSuffix gets suffixed names. The provider is the
    // config itself, so the pointer lasts as long as the field references do.
    if (const auto* provider = dynamic_cast<const IAttributeSuffix*>(&config))
        for (auto& field : fields.All()) field.SetNameSuffix(provider);
    return fields;
}

std::vector<std::pair<std::string, std::string>> RemoteConfigExtensions::GetRemappedData(RemoteConfig& config) {
    std::vector<std::pair<std::string, std::string>> data;
    const RemoteFields fields = MarkedFields(config);
    for (const auto& field : fields.All()) {
        const std::string key = field.Name();
        // Two fields can end up under one key, and the result must have unique keys, so this
        // throws. The linear search leaves the pairs in the order of registration.
        for (const auto& [existing, value] : data)
            if (existing == key) throw std::invalid_argument("An item with the same key has already been added: " + key);
        // The dumped text is JSON, so a string field comes out in quotes; ParseString strips them
        // when such text is read back.
        data.emplace_back(key, field.CurrentValue().dump());
    }
    return data;
}

int RemoteConfigExtensions::SetJson(RemoteConfig& config, const std::string& fieldName, const std::string& value) {
    // Counts the fields that took the value. Fields sharing the name are each tried, and 0 means
    // that none matched or none could read the text.
    int taken = 0;
    const RemoteFields fields = MarkedFields(config);
    for (const auto& field : fields.All())
        if (field.Name() == fieldName && field.TrySet(value)) ++taken;
    return taken;
}

int RemoteConfigExtensions::MapOntoLoaded(const std::vector<std::pair<std::string, std::string>>& values) {
    int taken = 0;
    const std::vector<RemoteConfig*> configs = RemoteConfig::Loaded();
    for (RemoteConfig* config : configs) {
        const RemoteFields fields = MarkedFields(*config);
        // Values are applied in the given order, so a later pair with the same key overwrites an
        // earlier one and is counted again.
        for (const auto& [key, value] : values)
            for (const auto& field : fields.All())
                if (field.Name() == key && field.TrySet(value)) ++taken;
    }
    return taken;
}

// Writes one line for each field, such as "speed - 1.5", for reading rather than parsing. Throws
// on a repeated key, as GetRemappedData does.
std::string RemoteConfig::GetConfigJson() {
    std::string text;
    for (const auto& [key, value] : RemoteConfigExtensions::GetRemappedData(*this)) text += key + " - " + value + " \n";
    return text;
}

void RemoteConfig::SetJsonToConfig(const std::string& fieldName, const std::string& value) {
    // The count is dropped here; call SetJson directly to learn whether a field took the value.
    RemoteConfigExtensions::SetJson(*this, fieldName, value);
}

}  // namespace core
