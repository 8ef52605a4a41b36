/*
 * Pins how money amounts are shortened to a number and a name for the power of 1000. The double
 * and int overloads share the format but find the power differently, so they disagree just below a
 * boundary, and each has its own table.
 */
#include "core/utils/game_strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace core {
namespace {

TEST(GameStrings, NameTable) {
    EXPECT_EQ(GameStrings::NUMBERS_NAMES.front(), "k");
    // Index i names 1000 to the power i + 1, so index 2 stands for 1e9.
    EXPECT_EQ(GameStrings::NUMBERS_NAMES[2], "billion");
    EXPECT_EQ(GameStrings::NUMBERS_NAMES[19], "new million");
    EXPECT_EQ(GameStrings::NUMBERS_NAMES.back(), "centillion");
    for (std::string_view name : GameStrings::NUMBERS_NAMES) EXPECT_FALSE(name.empty());
}

TEST(GameStrings, MoneyShortVariantOfDouble) {
    // 2345678 is divided by 1000 twice to 2.345678 and cut to 2.34. Longer names are shortened to
    // three letters, such as bil for billion. Negative values and values below 1000 get no name.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},
        {-5.0, "-5"},
        {999.0, "999"},
        {1000.0, "1 k"},
        {1500.0, "1.5 k"},
        {2345678.0, "2.34 m"},  // cut, not rounded
        {3e9, "3 bil"},
        {1e15, "1 qua"},
        {999999.0, "999.99 k"},
        {999999999.0, "0.99 bil"},  // log base 1000 rounds up to 3 in single precision
        {2.5e42, "2.5 tre"},
        {1e303, "1 cen"},
        {1e306, "1000 cen"},  // past the last name: stays on it
        {1e-50, "0"},
        {0.4, "0"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(GameStrings::GetMoneyShortVariant(value), expected) << value;
    // Neither infinity nor NaN has a power of 1000, so they come back as words without a name.
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(std::nan("")), "NaN");
}

TEST(GameStrings, MoneyShortVariantOfInt) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {-5, "-5"},
        {999, "999"},
        {1000, "1 k"},
        {1500, "1.5 k"},
        {2345678, "2.34 m"},
        {999999, "999.99 k"},
        {999999999, "1 bil"},  // 999999999 is 1e9 once in single precision
        {std::numeric_limits<int>::max(), "2.14 bil"},
        {std::numeric_limits<int>::min(), "-2147483648"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(GameStrings::GetMoneyShortVariant(value), expected) << value;
}

// The second argument formats amounts too small for a name, the third formats shortened ones, and
// the fourth joins the number {0} and the name {1}. In the third case 5e8 becomes 500 and "#.#"
// drops the empty decimal.
TEST(GameStrings, CustomFormats) {
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(1234.0, "0", "0.00", "{0}{1}"), "1.23k");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(12.0, "0.0"), "12.0");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(500000000.0, "0", "#.#", "{1}:{0}"), "m:500");
    EXPECT_EQ(GameStrings::GetMoneyShortVariant(10, "00"), "10");
}

}  // namespace
}  // namespace core
