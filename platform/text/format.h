#pragma once
// Positional text formatting in the invariant culture: Format("{0} of {1:0.00}", a, b).
//
// Placeholders are "{index[,width][:pattern]}"; "{{" and "}}" give literal braces. A
// numeric argument with a pattern goes through FormatNumber; other arguments ignore
// the pattern. A placeholder whose index has no argument, or that is malformed, is
// copied to the output unchanged so a bad string shows up on screen instead of crashing.
//
// Arguments become text through the ToText overload set; add a ToText overload next to
// your own type (found by argument-dependent lookup) to make it formattable.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::text {

// --- Text forms of plain values ------------------------------------------------------

inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(const char* value) { return value ? std::string(value) : std::string(); }
inline std::string ToText(char value) { return std::string(1, value); }
// "True" / "False", as the original scripts print them.
inline std::string ToText(bool value) { return value ? "True" : "False"; }

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToText(T value) {
    return std::to_string(value);
}

// Shortest text that reads back to the same value; plain digits for moderate
// magnitudes, "1E+15" / "1E-05" style outside them ("NaN", "Infinity", "-Infinity").
std::string ToText(double value);
// Same for single precision: 0.1f -> "0.1", 1.0f -> "1".
std::string ToText(float value);

// --- Custom numeric patterns --------------------------------------------------------

// Formats a number with a custom pattern built from:
//   '0'  digit, shown even when it is a leading or trailing zero
//   '#'  digit, shown only when significant ("#.##" of 0.5 is ".5", of 0 is "")
//   '.'  decimal point (shown only when fraction digits follow)
//   ','  between digit placeholders: thousands groups; right before the point or the
//        end of the digits: divides by 1000 per comma
//   '%'  multiplies by 100 and shows '%'
//   'x' / "x" quoted literals, '\' escapes the next character, anything else is literal.
// The last shown digit is rounded half away from zero, working on the same number of
// significant digits the runtime keeps (15 for double, 7 for float, exact for integers),
// so 1.005 with "0.00" gives "1.01". A value that rounds to zero loses its minus sign.
// Sections (';') and exponent patterns are not supported; they are copied as literals.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(int64_t value, std::string_view pattern);
inline std::string FormatNumber(int value, std::string_view pattern) {
    return FormatNumber(static_cast<int64_t>(value), pattern);
}

// --- Format ------------------------------------------------------------------------

// One argument of Format: its plain text plus, for numbers, the value for patterns.
struct FormatArg {
    enum class Kind { Text, Integer, Single, Double };
    Kind Type = Kind::Text;
    std::string Text;
    int64_t Integer = 0;
    double Number = 0.0;
};

template <class T>
FormatArg MakeFormatArg(const T& value) {
    FormatArg arg;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, char>) {
        arg.Text = ToText(value);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
            // Values above INT64_MAX only keep their plain text exact.
            arg.Type = value <= static_cast<T>(INT64_MAX) ? FormatArg::Kind::Integer : FormatArg::Kind::Double;
            arg.Number = static_cast<double>(value);
        } else {
            arg.Type = FormatArg::Kind::Integer;
        }
        arg.Integer = static_cast<int64_t>(value);
        arg.Text = ToText(value);
    } else if constexpr (std::is_same_v<T, float>) {
        arg.Type = FormatArg::Kind::Single;
        arg.Number = value;
        arg.Text = ToText(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        arg.Type = FormatArg::Kind::Double;
        arg.Number = static_cast<double>(value);
        arg.Text = ToText(static_cast<double>(value));
    } else {
        arg.Text = ToText(value);
    }
    return arg;
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {MakeFormatArg(args)...};
        return FormatArgs(format, list);
    }
}

}  // namespace platform::text
