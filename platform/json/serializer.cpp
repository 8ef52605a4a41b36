#include "platform/json/serializer.h"

#include <charconv>

#include "platform/log/log.h"

namespace platform::json {

namespace {
constexpr size_t kMaxErrors = 32;
}

std::string Result::Message() const {
    std::string out;
    for (const std::string& e : m_errors) {
        if (!out.empty()) out += "; ";
        out += e;
    }
    if (m_dropped > 0) out += Str("; and ", m_dropped, " more");
    return out;
}

void Result::AddError(std::string error) {
    if (m_errors.size() < kMaxErrors)
        m_errors.push_back(std::move(error));
    else
        ++m_dropped;
}

namespace detail {

std::string Path::Text() const {
    if (m_segments.empty()) return "(root)";
    std::string out;
    for (const std::string& s : m_segments) out += s;
    if (out.front() == '.') out.erase(0, 1);
    return out;
}

nlohmann::json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

std::string KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return Str("the number ", value.dump());
        default: return "something else";
    }
}

}  // namespace detail

void LogWriteErrors(const Result& result) {
    if (!result.Ok()) Log::Error(Str("json: while writing: ", result.Message()));
}

std::string Dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Parse(std::string_view text, nlohmann::json& out, Result& result) {
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        result.AddError(Str("malformed JSON: ", e.what()));
        return false;
    }
}

}  // namespace platform::json
