/*
 * Pins the text helpers with tables and edge cases: short number formats, replacing a range,
 * trimming prefixes and suffixes, and turning Pascal case into kebab case. The functions are
 * static and keep nothing between calls that a test would have to reset. Bad ranges throw, while a
 * prefix or suffix that does not match leaves the text as it was.
 */
#include "core/utils/string_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace core {
namespace {

TEST(StringUtils, ToFormattedValueTable) {
    // The suffix is chosen before rounding, which is why 999999 stays in thousands. 2345678 gives
    // 2.345678 and is rounded to 2.35.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.00K"},
        {1500, "1.50K"},
        {999999, "1000.00K"},  // 999.999 rounds at the second decimal
        {1000000, "1.00M"},
        {2345678, "2.35M"},
        {-5000, "-5000"},  // negatives stay plain
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(StringUtils::ToFormattedValue(value), expected) << value;
    // Both an int and a long long literal must pick the integer version without being ambiguous
    // with the double one.
    EXPECT_EQ(StringUtils::ToFormattedValue(1500), "1.50K");
    EXPECT_EQ(StringUtils::ToFormattedValue(1500LL), "1.50K");
}

TEST(StringUtils, ToFormattedValueOfDoubleTruncates) {
    EXPECT_EQ(StringUtils::ToFormattedValue(999.9), "999");
    // The fraction is cut towards zero; rounding down would give -1000.
    EXPECT_EQ(StringUtils::ToFormattedValue(-999.9), "-999");
    EXPECT_EQ(StringUtils::ToFormattedValue(1500.7), "1.50K");
    // NaN, infinity and 1e19 do not fit in int64_t, and a plain cast of them is undefined in C++.
    // They all give this one fixed text. The last case, -2 to the power 63, fits exactly and
    // reaches the same text by normal conversion.
    const std::string minimum = "-9223372036854775808";
    EXPECT_EQ(StringUtils::ToFormattedValue(std::nan("")), minimum);
    EXPECT_EQ(StringUtils::ToFormattedValue(std::numeric_limits<double>::infinity()), minimum);
    EXPECT_EQ(StringUtils::ToFormattedValue(1e19), minimum);
    EXPECT_EQ(StringUtils::ToFormattedValue(-9223372036854775808.0), minimum);
}

// The range is start inclusive and end exclusive. Equal positions therefore insert without
// removing: (1, 1) puts the text before b, and (3, 3) appends it.
TEST(StringUtils, ReplaceSubstr) {
    EXPECT_EQ(StringUtils::ReplaceSubstr("hello world", 0, 5, "goodbye"), "goodbye world");
    EXPECT_EQ(StringUtils::ReplaceSubstr("abc", 1, 1, "XY"), "aXYbc");
    EXPECT_EQ(StringUtils::ReplaceSubstr("abc", 0, 3, ""), "");
    EXPECT_EQ(StringUtils::ReplaceSubstr("abc", 3, 3, "!"), "abc!");
    // An end before the start throws, and so does an end past the length of 3.
    EXPECT_THROW(StringUtils::ReplaceSubstr("abc", 2, 1, ""), std::out_of_range);
    EXPECT_THROW(StringUtils::ReplaceSubstr("abc", 1, 4, ""), std::out_of_range);
}

TEST(StringUtils, RemovePrefixAndSuffix) {
    EXPECT_EQ(StringUtils::RemoveSuffix("PlayerView", "View"), "Player");
    EXPECT_EQ(StringUtils::RemoveSuffix("PlayerView", "view"), "PlayerView");
    EXPECT_EQ(StringUtils::RemoveSuffix("PlayerView", "view", true), "Player");
    // A suffix longer than the text cannot match, so the text must come back whole instead of
    // being cut at a negative position.
    EXPECT_EQ(StringUtils::RemoveSuffix("View", "PlayerView"), "View");
    EXPECT_EQ(StringUtils::RemoveSuffix("abc", ""), "abc");
    EXPECT_EQ(StringUtils::RemovePrefix("ui_button", "ui_"), "button");
    EXPECT_EQ(StringUtils::RemovePrefix("UI_button", "ui_"), "UI_button");
    EXPECT_EQ(StringUtils::RemovePrefix("UI_button", "ui_", true), "button");
    EXPECT_EQ(StringUtils::RemovePrefix("ab", "ab"), "");
}

// A run of capitals counts as one word, and its last capital starts the next word when a small
// letter follows: HTTPServer splits before the S. A digit stays with the letter before it, so X2
// becomes x2, and a capital after it opens a new word.
TEST(StringUtils, PascalToKebabCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"PascalCase", "pascal-case"},
        {"HTTPServer", "http-server"},
        {"getHTTP", "get-http"},
        {"A", "a"},
        {"already-kebab", "already-kebab"},
        {"ABCDef", "abc-def"},
        {"ScoreX2Bonus", "score-x2-bonus"},
        {"  PaddedName ", "-padded-name"},  // only index 0 is exempt; trimming comes after
        {"aB", "a-b"},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(StringUtils::PascalToKebabCase(input), expected) << input;
}

}  // namespace
}  // namespace core
