#pragma once
// Small text helpers for UI labels and identifiers.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

class StringUtils {
public:
    static constexpr float C_THOUSAND = 1000.0f;
    static constexpr float C_MILLION = 1000000.0f;

    // 999 -> "999", 1500 -> "1.50K", 2345678 -> "2.35M". Worked out in single
    // precision, as the labels always were; negative values stay plain integers.
    static std::string ToFormattedValue(int64_t value);
    // Other integer types (int, long long, ...) forward to the int64 form.
    template <std::integral T>
    static std::string ToFormattedValue(T value) {
        return ToFormattedValue(static_cast<int64_t>(value));
    }
    // Truncated toward zero first; NaN, infinities and values outside int64 become
    // INT64_MIN, like the unchecked conversion the labels were written against.
    static std::string ToFormattedValue(double value);

    // Removes [startIndex, endIndex) and puts newString there. Throws std::out_of_range
    // when startIndex > endIndex or endIndex > text.size().
    static std::string ReplaceSubstr(std::string_view text, size_t startIndex, size_t endIndex,
                                     std::string_view newString);

    // Drops the suffix / prefix when present; ordinal, or ASCII case-insensitive.
    static std::string RemoveSuffix(std::string_view text, std::string_view suffix, bool ignoreCase = false);
    static std::string RemovePrefix(std::string_view text, std::string_view prefix, bool ignoreCase = false);

    // "PascalCase" -> "pascal-case", "HTTPServer" -> "http-server", "getHTTP" -> "get-http".
    // A capital gets a hyphen before it when it is not the first character and either
    // a lower-case letter follows it or one precedes it; the result is trimmed and
    // lower-cased (ASCII). Trimming comes last, so " Name" gives "-name".
    static std::string PascalToKebabCase(std::string_view text);
};

}  // namespace core
