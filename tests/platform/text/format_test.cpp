/*
 * Pins the exact text that FormatNumber, ToText and Format produce. FormatNumber applies a digit
 * pattern to a number, ToText gives the shortest text that still identifies the value, and Format
 * places arguments into numbered placeholders, with an optional pattern or width. Strings are
 * compared whole, so a change in rounding, digit count or exponent style fails here.
 */
#include "platform/text/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform::text {

struct NumberCase {
    double Value;
    const char* Pattern;
    const char* Expected;
};

TEST(FormatNumber, CustomPatternTable) {
    // Halves round away from zero: 0.5 gives 1, -0.5 gives -1 and 2.5 gives 3. A # leaves out a
    // digit that is not needed, even the zero before the point, so 0.99 becomes .99 and 0.0
    // becomes an empty string.
    const NumberCase cases[] = {
        {1.5, "#.##", "1.5"},
        {0.99, "#.##", ".99"},
        {0.0, "#.##", ""},
        {2.0, "0.00", "2.00"},
        {999.0, "0", "999"},
        {0.0, "0", "0"},
        {0.5, "0", "1"},
        {-0.5, "0", "-1"},
        {2.5, "0", "3"},
        {1.005, "0.00", "1.01"},  // rounded on 15 significant digits, not on the binary value
        {99.999, "0.00", "100.00"},
        {0.999, "#.##", "1"},
        {-1.5, "#.##", "-1.5"},
        {-0.001, "0.00", "0.00"},  // rounds to zero: no minus sign
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1234567.0, "#,##0,", "1,235"},  // trailing comma divides by 1000
        {0.256, "0.0%", "25.6%"},
        {12.5, ".00", "12.50"},
        {5.0, "000", "005"},
        {5.0, "0#", "05"},
        {123.0, "'#'0", "#123"},
        {7.0, "\\#0", "#7"},
        {1e20, "0", "100000000000000000000"},
        {0.000123, "0.0000", "0.0001"},
        {12.0, "0.0#", "12.0"},
        {12.345, "0.0#", "12.35"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.Value, c.Pattern), c.Expected) << c.Value << " with " << c.Pattern;
    }
}

TEST(FormatNumber, IntegersAreExactAndFloatsKeepSevenDigits) {
    // This value has 19 digits, so sending integers through the 15-digit rounding used for doubles
    // would change its tail.
    EXPECT_EQ(FormatNumber(std::numeric_limits<int64_t>::min(), "0"), "-9223372036854775808");
    EXPECT_EQ(FormatNumber(int64_t{1234567}, "#,#"), "1,234,567");
    EXPECT_EQ(FormatNumber(42, "0.00"), "42.00");
    // 1.005f is 1.00499999523...: single precision reads it as 1.005000, double does not.
    EXPECT_EQ(FormatNumber(1.005f, "0.00"), "1.01");
    EXPECT_EQ(FormatNumber(static_cast<double>(1.005f), "0.00"), "1.00");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0"), "Infinity");
    EXPECT_EQ(FormatNumber(std::nan(""), "0.00"), "NaN");
}

TEST(ToText, ShortestRoundTripForms) {
    EXPECT_EQ(ToText(1.0), "1");
    EXPECT_EQ(ToText(0.1), "0.1");
    EXPECT_EQ(ToText(-2.5), "-2.5");
    EXPECT_EQ(ToText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(ToText(1e14), "100000000000000");
    // Doubles are still plain at 1e14 and at 0.0001; one power of ten further the exponent form
    // starts, with at least two exponent digits.
    EXPECT_EQ(ToText(1e15), "1E+15");
    EXPECT_EQ(ToText(0.0001), "0.0001");
    EXPECT_EQ(ToText(0.00001), "1E-05");
    EXPECT_EQ(ToText(1.5e-300), "1.5E-300");
    // A float must be shortened as a float: widened to double first, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(0.5f), "0.5");
    EXPECT_EQ(ToText(1234567.0f), "1234567");
    EXPECT_EQ(ToText(1e7f), "1E+07");
    EXPECT_EQ(ToText(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
    EXPECT_EQ(ToText(-17), "-17");
    EXPECT_EQ(ToText(uint64_t{18446744073709551615u}), "18446744073709551615");
}

TEST(Format, PositionalArgumentsAndPatterns) {
    EXPECT_EQ(Format("{0} {1}", "a", 2), "a 2");
    EXPECT_EQ(Format("{1}-{0}-{1}", std::string("x"), true), "True-x-True");
    EXPECT_EQ(Format("{0:0.00}M", 1.5f), "1.50M");
    EXPECT_EQ(Format("{0:#.##} {1}", 0.5, "k"), ".5 k");
    EXPECT_EQ(Format("{0:0.00}", 3), "3.00");
    EXPECT_EQ(Format("{0:0.00}", "text"), "text");  // patterns apply to numbers only
    // Doubled braces stand for literal ones, so the inner {0} is still replaced.
    EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
    EXPECT_EQ(Format("no arguments"), "no arguments");
}

TEST(Format, BadPlaceholdersStayVisible) {
    // With one argument, index 1 has no match and is copied as written, while {0} is still filled
    // in.
    EXPECT_EQ(Format("{1} {0}", 5), "{1} 5");
    EXPECT_EQ(Format("{x} {-1} {0", 5), "{x} {-1} {0");
}

}  // namespace platform::text
