/*
 * Holds the parts of the JSON layer that need no template: error collection, document paths, float
 * and kind formatting, and parsing of text. Parsing measures the nesting before the parser sees
 * the text, then turns parser exceptions into a reason string. Readers and writers report through
 * Fail, which puts the current path before the message and hands it to the shared Result.
 */
#include "platform/json/serializer.h"

#include <algorithm>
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
    // With 40 errors, 32 are listed and the text ends in "; and 8 more".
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

// Segments bring their own punctuation: ".Items", "[2]" and ".Amount" give "Items[2].Amount" once
// the leading dot is removed.
std::string Path::Text() const {
    if (m_segments.empty()) return "(root)";
    std::string out;
    for (const std::string& s : m_segments) out += s;
    if (out.front() == '.') out.erase(0, 1);
    return out;
}

nlohmann::json FloatToJson(float value) {
    // JSON has no infinity or NaN; as null, such a member is left out by WriteMember.
    if (!std::isfinite(value)) return nullptr;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    // strtod needs the terminator set above, since to_chars writes none. For 0.1f the text is
    // "0.1", so the double is 0.1 and not 0.10000000149.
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

void Writer::Fail(std::string_view message) { m_result.AddError(m_path.Text() + ": " + std::string(message)); }

void Reader::Fail(std::string_view message) { m_result.AddError(m_path.Text() + ": " + std::string(message)); }

bool Reader::Mismatch(std::string_view expected, const nlohmann::json& in) {
    Fail(Str("expected ", expected, ", found ", detail::KindOf(in)));
    return false;
}

#define PS_JSON_COMMON_MEMBER(X)                                                     \
    template nlohmann::json Writer::Write<X>(const X&);                              \
    template void Writer::WriteMember<X>(std::string_view, const X&, nlohmann::json&); \
    template bool Reader::Read<X>(const nlohmann::json&, X&);                         \
    template void Reader::ReadMember<X>(std::string_view, const nlohmann::json&, X&);
// These definitions match the extern templates in the header; both expand the same type list, so a
// type added there is covered in both places.
PS_JSON_FOR_EACH_COMMON_MEMBER(PS_JSON_COMMON_MEMBER)
#undef PS_JSON_COMMON_MEMBER
template bool Reader::ReadInteger<int>(const nlohmann::json&, int&);

void LogWriteErrors(const Result& result) {
    if (!result.Ok()) Log::Error(Str("json: while writing: ", result.Message()));
}

std::string Dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace {

// The deepest nesting of arrays and objects in the text, counted without building
// anything (brackets inside strings do not count); stops once past `limit`.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            // Stray closers can take the depth below zero, but the parser then fails at that
            // bracket and never reaches what follows.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<nlohmann::json> ParseText(std::string_view text, std::string* why) {
    // Must run before parsing: 128 levels pass, and counting stops at the 129th.
    if (NestingDepth(text, kMaxDocumentDepth) > kMaxDocumentDepth) {
        if (why) *why = Str("nested too deeply (more than ", kMaxDocumentDepth, " levels)");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
}

bool Parse(std::string_view text, nlohmann::json& out, Result& result) {
    std::string why;
    std::optional<nlohmann::json> parsed = ParseText(text, &why);
    if (!parsed) {
        result.AddError(Str("malformed JSON: ", why));
        return false;
    }
    // Reached only on success, so malformed text leaves `out` as it was.
    out = std::move(*parsed);
    return true;
}

}  // namespace platform::json
