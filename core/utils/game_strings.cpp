/*
 * Shortens large amounts to a cut-off number and a short name. Both overloads find the power of
 * 1000 with NameIndex, scale the value down by it, cut it to two decimals and let Compose join
 * number and name. Whatever gets index 0 is printed whole with the default format.
 */
#include "core/utils/game_strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/format.h"

namespace core {

namespace {

// Index of the name for a positive value: floor of log base 1000, taken through
// single precision (so 999999999 counts as 1000^3). 0 when the value has no name.
int NameIndex(double value) {
    // The comparison is negated so that NaN, which fails every ordering test, is turned away along
    // with zero and negatives.
    if (!(value > 0.0) || !std::isfinite(value)) return 0;
    // For 999999999 the quotient is about 2.9999999998, which rounds to 3 as a float, so the floor
    // gives 3 and not 2.
    const float power = static_cast<float>(std::log(value) / std::log(1000.0));
    const int n = static_cast<int>(std::floor(power));
    // Capped at the table size, so larger values keep the last name and Compose stays within the
    // array.
    return std::min(n, static_cast<int>(GameStrings::NUMBERS_NAMES.size()));
}

// "#.##" drops the zero before the point; labels keep it (".99" -> "0.99").
std::string WithLeadingZero(const std::string& text) {
    // Only a point at the very start or right after a minus sign needs the zero: "-.5" becomes
    // "-0.5", while "1.5" is returned as it is.
    const size_t point = text.find('.');
    const bool bare = point != std::string::npos && (point == 0 || (point == 1 && text[0] == '-'));
    if (!bare) return text;
    return text.substr(0, point) + "0" + text.substr(point);
}

std::string Compose(const std::string& shown, int n, std::string_view postfixFormat) {
    // n counts from 1, so callers must have dealt with 0 before this. The cut to three characters
    // below also accepts shorter names such as "k".
    const std::string_view name = GameStrings::NUMBERS_NAMES[static_cast<size_t>(n - 1)];
    return platform::text::Format(postfixFormat, WithLeadingZero(shown), name.substr(0, 3));
}

}  // namespace

std::string GameStrings::GetMoneyShortVariant(double value, std::string_view defaultFormat,
                                              std::string_view moneyFormat, std::string_view postfixFormat) {
    if (std::fabs(value) < std::numeric_limits<float>::denorm_min()) {
        return platform::text::FormatNumber(value, defaultFormat);
    }
    const int n = NameIndex(value);
    if (n <= 0) return platform::text::FormatNumber(value, defaultFormat);
    // For 2345678 n is 2: 2.345678 * 100 is cut to 234, then scaled back to 2.34. Truncating keeps
    // the label from showing more than the real amount.
    const double shown = std::trunc(value / std::pow(1000.0, n) * 100.0) * 0.01;
    return Compose(platform::text::FormatNumber(shown, moneyFormat), n, postfixFormat);
}

std::string GameStrings::GetMoneyShortVariant(int value, std::string_view defaultFormat, std::string_view moneyFormat,
                                              std::string_view postfixFormat) {
    if (value == 0) return platform::text::FormatNumber(value, defaultFormat);
    const int n = NameIndex(static_cast<double>(value));
    if (n <= 0) return platform::text::FormatNumber(value, defaultFormat);
    const float scale = std::pow(1000.0f, static_cast<float>(n));
    // All in float: 2147483647 has n = 3 and gives about 2.147, cut to 214 and shown as 2.14.
    const float shown = std::trunc(static_cast<float>(value) / scale * 100.0f) / 100.0f;
    return Compose(platform::text::FormatNumber(shown, moneyFormat), n, postfixFormat);
}

}  // namespace core
