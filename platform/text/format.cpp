/*
 * Fills positional placeholders and formats numbers by custom patterns. FormatArgs scans the
 * format string and passes each well-formed placeholder to FormatOne, which returns the argument's
 * plain text or picks a FormatNumber overload. Finite values become a DecimalNumber, a digit
 * string with a decimal scale; FormatDecimal then parses the pattern, rounds the digits to its
 * fraction places and writes them token by token. ToText for floating-point values takes a
 * separate path, where ShortestText lays out round-trip digits itself.
 */
#include "platform/text/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform::text {

namespace {

// A finite number as decimal digits: value = 0.D1D2D3... * 10^Scale, no trailing zeros
// in Digits; zero is empty Digits.
struct DecimalNumber {
    bool Negative = false;
    std::string Digits;
    // Number of digits before the decimal point, negative for zeros right after it: 123.4 is
    // "1234" with Scale 3, 0.05 is "5" with Scale -1.
    int Scale = 0;
};

// Dropping trailing zeros keeps the value, since Scale places the point from the left. Empty
// digits get Scale 0, so zero has one form.
void StripTrailingZeros(DecimalNumber& n) {
    while (!n.Digits.empty() && n.Digits.back() == '0') n.Digits.pop_back();
    if (n.Digits.empty()) n.Scale = 0;
}

// Keeps `significant` digits, rounded to nearest (ties to even, as printf does on the
// exact binary value), which is what the runtime hands its custom formatter.
DecimalNumber FromFloating(double value, int significant) {
    DecimalNumber n;
    n.Negative = std::signbit(value);
    char buffer[64];
    // The value must be finite. 1234.5 at 7 digits prints as 1.234500e+03, which ends up as
    // "12345" with Scale 4.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    const char* p = buffer;
    // Taking digits alone skips the decimal point, whichever character the C locale uses for it.
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') n.Digits.push_back(*p);
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // %e puts one digit before the point and this form puts none, hence the extra one.
    n.Scale = exponent + 1;
    const size_t first = n.Digits.find_first_not_of('0');
    if (first == std::string::npos) {
        n.Digits.clear();
    } else if (first > 0) {
        n.Digits.erase(0, first);
        n.Scale -= static_cast<int>(first);
    }
    StripTrailingZeros(n);
    return n;
}

DecimalNumber FromInteger(int64_t value) {
    DecimalNumber n;
    n.Negative = value < 0;
    // Negating as unsigned also works for INT64_MIN, whose magnitude does not fit in int64_t.
    const uint64_t magnitude = n.Negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (magnitude != 0) {
        n.Digits = std::to_string(magnitude);
        // Set before stripping: 1200 becomes "12" but keeps Scale 4.
        n.Scale = static_cast<int>(n.Digits.size());
    }
    StripTrailingZeros(n);
    return n;
}

// Rounds half away from zero so that `decimals` fraction digits remain.
void RoundTo(DecimalNumber& n, int decimals) {
    if (n.Digits.empty()) return;
    // Count of leading digits that survive: 12.345 has Scale 2, so two decimals keep 4. A negative
    // count means the value is below a tenth of the last place and rounds to zero.
    const int keep = n.Scale + decimals;
    if (keep < 0) {
        n.Digits.clear();
        n.Scale = 0;
        return;
    }
    if (keep >= static_cast<int>(n.Digits.size())) return;
    // keep may be 0: 0.7 with no decimals looks at '7', keeps no digits, and the carry below
    // inserts a '1', giving 1.
    const bool up = n.Digits[static_cast<size_t>(keep)] >= '5';
    n.Digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        // Carries through nines: 9.99 to one decimal keeps "99", turns it into "00", then gets a
        // leading '1' and a larger Scale, giving 10.
        while (i >= 0 && n.Digits[static_cast<size_t>(i)] == '9') {
            n.Digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            n.Digits.insert(n.Digits.begin(), '1');
            ++n.Scale;
        } else {
            ++n.Digits[static_cast<size_t>(i)];
        }
    }
    StripTrailingZeros(n);
}

// '0' and '#' give the same token; what sets them apart is held in the pattern's MinIntDigits and
// MinFracDigits.
struct PatternToken {
    enum class Kind { IntDigit, Point, FracDigit, Literal };
    Kind Type;
    std::string Literal;
};

struct Pattern {
    std::vector<PatternToken> Tokens;
    int IntPlaceholders = 0;
    int MinIntDigits = 0;
    int FracPlaceholders = 0;
    int MinFracDigits = 0;
    bool Grouping = false;
    int Scale = 0;  // power of ten applied to the value (% and scaling commas)
};

Pattern ParsePattern(std::string_view text) {
    Pattern p;
    bool inFraction = false;
    bool sawZero = false;
    int firstZero = -1;
    int pendingCommas = 0;
    auto literal = [&](std::string_view s) {
        if (!p.Tokens.empty() && p.Tokens.back().Type == PatternToken::Kind::Literal) {
            p.Tokens.back().Literal += s;
        } else {
            p.Tokens.push_back({PatternToken::Kind::Literal, std::string(s)});
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '0':
            case '#':
                if (inFraction) {
                    ++p.FracPlaceholders;
                    // The last '0' sets the minimum, so a '#' before it is forced too: ".#0" shows
                    // at least two digits.
                    if (c == '0') p.MinFracDigits = p.FracPlaceholders;
                    p.Tokens.push_back({PatternToken::Kind::FracDigit, {}});
                } else {
                    // A comma turns out to be a group separator only when another integer digit
                    // follows; until then it stays pending as a possible divisor.
                    if (pendingCommas > 0) p.Grouping = true;
                    pendingCommas = 0;
                    if (c == '0' && !sawZero) {
                        sawZero = true;
                        firstZero = p.IntPlaceholders;
                    }
                    ++p.IntPlaceholders;
                    p.Tokens.push_back({PatternToken::Kind::IntDigit, {}});
                }
                break;
            case '.':
                if (inFraction) {
                    literal(".");  // only the first point counts; later ones print as text
                } else {
                    inFraction = true;
                    p.Scale -= 3 * pendingCommas;
                    pendingCommas = 0;
                    p.Tokens.push_back({PatternToken::Kind::Point, {}});
                }
                break;
            case ',':
                // Commas before the first integer digit or after the point have no effect.
                if (!inFraction && p.IntPlaceholders > 0) ++pendingCommas;
                break;
            case '%':
                p.Scale += 2;
                literal("%");
                break;
            case '\'':
            case '"': {
                const size_t end = text.find(c, i + 1);
                // An unclosed quote takes the rest of the pattern as literal text.
                const size_t stop = end == std::string_view::npos ? text.size() : end;
                literal(text.substr(i + 1, stop - i - 1));
                i = stop;
                break;
            }
            case '\\':
                if (i + 1 < text.size()) literal(text.substr(++i, 1));
                break;
            default:
                literal(text.substr(i, 1));
                break;
        }
    }
    // Handles commas that end a pattern without a point: "#,##0,," sets Grouping and gives Scale
    // -6.
    if (!inFraction) p.Scale -= 3 * pendingCommas;
    // Counts placeholders from the first '0' onwards: "#,##0" has four with the zero last, so 1;
    // "0###" gives 4.
    p.MinIntDigits = sawZero ? p.IntPlaceholders - firstZero : 0;
    return p;
}

std::string FormatDecimal(DecimalNumber n, std::string_view patternText) {
    const Pattern pattern = ParsePattern(patternText);
    // Zero must keep Scale 0, or "0%" would print it as "00%". Scaling comes before rounding, so
    // 0.1256 with "0.0%" becomes 12.56 and then 12.6%.
    if (!n.Digits.empty()) n.Scale += pattern.Scale;
    RoundTo(n, pattern.FracPlaceholders);

    std::string intDigits;
    std::string fracDigits;
    // Positions past the stored digits are zeros removed earlier: "12" with Scale 4 gives 1200.
    for (int pos = 0; pos < n.Scale; ++pos) {
        intDigits.push_back(pos < static_cast<int>(n.Digits.size()) ? n.Digits[static_cast<size_t>(pos)] : '0');
    }
    // Starts at a negative Scale to restore zeros after the point: 0.05 ("5", Scale -1) yields '0'
    // and then '5'.
    for (int pos = std::min(n.Scale, 0); pos < static_cast<int>(n.Digits.size()); ++pos) {
        if (pos >= n.Scale) fracDigits.push_back(pos < 0 ? '0' : n.Digits[static_cast<size_t>(pos)]);
    }
    if (static_cast<int>(intDigits.size()) < pattern.MinIntDigits) {
        intDigits.insert(0, static_cast<size_t>(pattern.MinIntDigits) - intDigits.size(), '0');
    }
    if (static_cast<int>(fracDigits.size()) < pattern.MinFracDigits) {
        fracDigits.append(static_cast<size_t>(pattern.MinFracDigits) - fracDigits.size(), '0');
    }

    std::string out;
    // Tested after rounding, when a value that became zero has no digits. The sign precedes
    // literals too: -5 with "$0" gives "-$5".
    if (n.Negative && !n.Digits.empty()) out.push_back('-');

    const int length = static_cast<int>(intDigits.size());
    auto emitDigit = [&](int position) {  // position counted from the units digit
        out.push_back(intDigits[static_cast<size_t>(length - 1 - position)]);
        // A comma follows a digit with a multiple of three digits still to its right: in 1234567,
        // those at positions 6 and 3.
        if (pattern.Grouping && position > 0 && position % 3 == 0) out.push_back(',');
    };
    bool intDone = false;
    auto emitAllInt = [&]() {
        if (intDone) return;
        intDone = true;
        for (int q = length - 1; q >= 0; --q) emitDigit(q);
    };

    int intIndex = 0;
    int fracIndex = 0;
    for (const PatternToken& token : pattern.Tokens) {
        switch (token.Type) {
            case PatternToken::Kind::IntDigit: {
                // Placeholders line up with the digits from the right, and the first one also
                // prints the surplus: 12345 with "#-###" gives "12-345".
                const int position = pattern.IntPlaceholders - 1 - intIndex;
                if (intIndex == 0) {
                    for (int q = length - 1; q > position; --q) emitDigit(q);
                }
                // A placeholder beyond the available digits prints nothing; zeros required by the
                // pattern are already in intDigits.
                if (position < length) emitDigit(position);
                ++intIndex;
                if (intIndex == pattern.IntPlaceholders) intDone = true;
                break;
            }
            case PatternToken::Kind::Point:
                // Prints the integer digits of a pattern that has no integer placeholders: 12.5
                // with ".00" gives "12.50".
                emitAllInt();
                if (!fracDigits.empty()) out.push_back('.');
                break;
            case PatternToken::Kind::FracDigit:
                if (fracIndex < static_cast<int>(fracDigits.size())) out.push_back(fracDigits[static_cast<size_t>(fracIndex)]);
                ++fracIndex;
                break;
            case PatternToken::Kind::Literal:
                out += token.Literal;
                break;
        }
    }
    if (pattern.IntPlaceholders == 0 && pattern.FracPlaceholders == 0) return out;
    emitAllInt();
    return out;
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Shortest round-trip digits, shown plainly while the decimal point sits within
// `maxDigits` places (and no further than 4 zeros behind it), else as d.dddE+XX.
template <class T>
std::string ShortestText(T value, int maxDigits) {
    if (!std::isfinite(value)) return NonFinite(static_cast<double>(value));
    char buffer[64];
    // The shortest digits depend on T, so a float must not be widened first: 0.1f would then show
    // its binary error.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits;
    bool negative = false;
    for (char c : text.substr(0, e)) {
        if (c == '-') negative = true;
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    // Copied to a string because atoi needs a terminator, which to_chars does not write.
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const int digPos = exponent + 1;

    std::string out = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    // digPos is the number of places before the point. For double, 1e14 has 15 and stays plain,
    // while 1e15 has 16 and becomes "1E+15"; 0.0001 has -3 and stays plain, 0.00001 becomes
    // "1E-05".
    if (digPos > maxDigits || digPos < -3) {
        out += digits[0];
        if (count > 1) out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (digPos <= 0) {
        out += "0." + std::string(static_cast<size_t>(-digPos), '0') + digits;
    } else if (digPos >= count) {
        out += digits + std::string(static_cast<size_t>(digPos - count), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(digPos)) + "." + digits.substr(static_cast<size_t>(digPos));
    }
    return out;
}

bool ParseInt(std::string_view s, int& value) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    if (s.empty()) return false;
    // The whole trimmed text must be one number in range, so "1x" fails, and so does "+1", because
    // from_chars takes no plus sign.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string FormatOne(const FormatArg& arg, std::string_view pattern) {
    if (pattern.empty()) return arg.Text;
    switch (arg.Type) {
        case FormatArg::Kind::Integer:
            return FormatNumber(arg.Integer, pattern);
        case FormatArg::Kind::Single:
            // The cast back to float selects the 7-digit overload; 15 digits of 0.1f would expose
            // its binary error.
            return FormatNumber(static_cast<float>(arg.Number), pattern);
        case FormatArg::Kind::Double:
            return FormatNumber(arg.Number, pattern);
        case FormatArg::Kind::Text:
            break;
    }
    return arg.Text;
}

}  // namespace

std::string ToText(double value) { return ShortestText(value, 15); }
std::string ToText(float value) { return ShortestText(value, 7); }

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    return FormatDecimal(FromFloating(value, 15), pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFinite(value);
    return FormatDecimal(FromFloating(value, 7), pattern);
}

std::string FormatNumber(int64_t value, std::string_view pattern) { return FormatDecimal(FromInteger(value), pattern); }

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A lone '}' is copied as it is, and a pair collapses to one.
        if (c == '}') {
            out.push_back('}');
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // The first '}' ends the placeholder, so a pattern cannot contain one, even in quotes.
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        const std::string_view head = inside.substr(0, colon);
        const std::string_view pattern = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        // Searched in the part before the colon alone, so the comma in "{0:#,##0}" belongs to the
        // pattern and is not read as a width.
        const size_t comma = head.find(',');
        int index = -1;
        int width = 0;
        // The sign of index is checked before the cast, which would turn a negative index into a
        // huge one. An empty width, as in "{0,}", makes the placeholder malformed.
        const bool ok = ParseInt(head.substr(0, comma), index) &&
                        (comma == std::string_view::npos || ParseInt(head.substr(comma + 1), width)) && index >= 0 &&
                        static_cast<size_t>(index) < args.size();
        if (!ok) {
            out.append(format.substr(i, close - i + 1));
        } else {
            std::string field = FormatOne(args[static_cast<size_t>(index)], pattern);
            // Width is a minimum counted in bytes: longer fields are not cut, a positive width
            // aligns right and a negative one left.
            const size_t pad = static_cast<size_t>(std::abs(width));
            if (field.size() < pad) {
                if (width > 0) {
                    field.insert(0, pad - field.size(), ' ');
                } else {
                    field.append(pad - field.size(), ' ');
                }
            }
            out += field;
        }
        i = close + 1;
    }
    return out;
}

}  // namespace platform::text
