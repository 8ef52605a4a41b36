/*
 * Builds label text from numbers and edits identifiers, returning new strings and leaving the
 * input as it was. The double form of ToFormattedValue only brings its value into int64 range and
 * leaves the choice of unit to the integer form. Suffix and prefix removal share one comparison,
 * and case handling throughout covers ASCII letters only.
 */
#include "core/utils/string_utils.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/text/format.h"

namespace core {

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Unequal lengths end the comparison early, so the loop can index both views with one counter.
// Bytes outside A-Z are compared unchanged.
bool Same(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    if (!ignoreCase) return a == b;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToLower(a[i]) != ToLower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string StringUtils::ToFormattedValue(int64_t value) {
    const float x = static_cast<float>(value);
    // The unit is chosen before rounding: 999999 is below one million, so it goes on to the next
    // test and prints as "1000.00K". Negative values fail both tests.
    if (x / C_MILLION >= 1.0f) return platform::text::Format("{0:0.00}M", x / C_MILLION);
    if (x / C_THOUSAND >= 1.0f) return platform::text::Format("{0:0.00}K", x / C_THOUSAND);
    return std::to_string(value);
}

std::string StringUtils::ToFormattedValue(double value) {
    // 2^63 is exact in double; anything at or past it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // -2^63 itself fits int64, hence < on that side and >= on the other. Casting a value outside
    // the range would be undefined behaviour.
    if (!std::isfinite(value) || value >= limit || value < -limit) {
        return ToFormattedValue(std::numeric_limits<int64_t>::min());
    }
    return ToFormattedValue(static_cast<int64_t>(std::trunc(value)));
}

std::string StringUtils::ReplaceSubstr(std::string_view text, size_t startIndex, size_t endIndex,
                                       std::string_view newString) {
    // Once this passes, the unsigned subtraction in reserve cannot wrap and both substr calls
    // start inside the text. Equal indexes insert without removing: "abc" with 1, 1 and "X" gives
    // "aXbc".
    if (startIndex > endIndex || endIndex > text.size()) {
        throw std::out_of_range("StringUtils::ReplaceSubstr: range outside the text");
    }
    std::string out;
    out.reserve(text.size() - (endIndex - startIndex) + newString.size());
    out.append(text.substr(0, startIndex));
    out.append(newString);
    out.append(text.substr(endIndex));
    return out;
}

std::string StringUtils::RemoveSuffix(std::string_view text, std::string_view suffix, bool ignoreCase) {
    // The size test comes first because the subtraction after it would wrap for a suffix longer
    // than the text. An empty suffix matches and removes nothing.
    if (suffix.size() <= text.size() && Same(text.substr(text.size() - suffix.size()), suffix, ignoreCase)) {
        text.remove_suffix(suffix.size());
    }
    return std::string(text);
}

std::string StringUtils::RemovePrefix(std::string_view text, std::string_view prefix, bool ignoreCase) {
    if (prefix.size() <= text.size() && Same(text.substr(0, prefix.size()), prefix, ignoreCase)) {
        text.remove_prefix(prefix.size());
    }
    return std::string(text);
}

std::string StringUtils::PascalToKebabCase(std::string_view text) {
    if (text.empty()) return {};
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // In "HTTPServer" the S gets a hyphen because e follows it, while the second T has
        // capitals on both sides and gets none. In "getHTTP" the H gets one because of the t
        // before it.
        if (i > 0 && IsUpper(c)) {
            const bool lowerAfter = i + 1 < text.size() && IsLower(text[i + 1]);
            const bool lowerBefore = IsLower(text[i - 1]);
            if (lowerAfter || lowerBefore) out.push_back('-');
        }
        out.push_back(c);
    }
    size_t begin = 0;
    size_t end = out.size();
    while (begin < end && IsSpace(out[begin])) ++begin;
    while (end > begin && IsSpace(out[end - 1])) --end;
    std::string trimmed = out.substr(begin, end - begin);
    for (char& c : trimmed) c = ToLower(c);
    return trimmed;
}

}  // namespace core
