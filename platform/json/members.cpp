/*
 * Reads single JSON values with kind and range checks, and wraps those checks in a member reader
 * that collects errors. Each typed read looks the member up with Find, tries the matching free
 * function and falls through to Fail, so the output is written only after every check has passed.
 */
#include "platform/json/members.h"

#include <cmath>

#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace platform::json {

bool ReadBool(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ReadString(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

bool ReadInt(const nlohmann::json& value, int& out, int min, int max) {
    if (!value.is_number()) return false;
    // Compared as a double first: a huge number must not be converted to int.
    const double d = value.get<double>();
    // Accepts 3.0 as 3 and refuses 3.5. The bounds are ints, so a whole number that passes
    // converts exactly.
    if (!std::isfinite(d) || d != std::floor(d) || d < double(min) || d > double(max)) return false;
    out = int(d);
    return true;
}

bool ReadFloat(const nlohmann::json& value, float& out, float min, float max) {
    if (!value.is_number()) return false;
    const double d = value.get<double>();
    // The range is tested on the unrounded double, before narrowing to float.
    if (!std::isfinite(d) || d < double(min) || d > double(max)) return false;
    out = float(d);
    return true;
}

Members::Members(const nlohmann::json& object, std::vector<std::string>& errors, std::string prefix)
    : m_object(object), m_errors(errors), m_prefix(std::move(prefix)) {}

// On a document that is not an object, every member looks absent, so the typed reads succeed and
// change nothing. Use IsObject or Require to notice that.
const nlohmann::json* Members::Find(std::string_view name) const {
    if (!m_object.is_object()) return nullptr;
    const auto it = m_object.find(name);
    if (it == m_object.end() || it->is_null()) return nullptr;
    return &*it;
}

// The result is false in every case, so it can end the || chains below.
bool Members::Fail(std::string_view name, std::string_view expected, const nlohmann::json* value) {
    ++m_refused;
    m_errors.push_back(value ? Str(m_prefix, "\"", name, "\" must be ", expected, ", not ", detail::KindOf(*value))
                             : Str(m_prefix, "\"", name, "\" must be ", expected));
    return false;
}

bool Members::Bool(std::string_view name, bool& out) {
    const nlohmann::json* value = Find(name);
    return !value || ReadBool(*value, out) || Fail(name, "true or false", value);
}

bool Members::String(std::string_view name, std::string& out) {
    const nlohmann::json* value = Find(name);
    return !value || ReadString(*value, out) || Fail(name, "a string", value);
}

bool Members::Int(std::string_view name, int& out, int min, int max) {
    const nlohmann::json* value = Find(name);
    return !value || ReadInt(*value, out, min, max) || Fail(name, Str("a whole number from ", min, " to ", max), value);
}

bool Members::Float(std::string_view name, float& out, float min, float max) {
    const nlohmann::json* value = Find(name);
    return !value || ReadFloat(*value, out, min, max) || Fail(name, Str("a number from ", min, " to ", max), value);
}

bool Members::Require(std::string_view name) {
    if (Has(name)) return true;
    ++m_refused;
    m_errors.push_back(Str(m_prefix, "\"", name, "\" is missing"));
    return false;
}

// Counts towards this reader's Ok(), which is kept apart from the error list because several
// readers may share that list.
void Members::Refuse(std::string_view name, std::string_view why) {
    ++m_refused;
    m_errors.push_back(Str(m_prefix, "\"", name, "\" ", why));
}

}  // namespace platform::json
