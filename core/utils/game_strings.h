#pragma once
// Short money labels for big numbers: 1500 -> "1.5 k", 3e9 -> "3 bil".

#include <array>
#include <string>
#include <string_view>

namespace core {

class GameStrings {
public:
    // Entry n (counted from 1) names 1000^n; labels use its first three characters.
    static constexpr std::array<std::string_view, 101> NUMBERS_NAMES = {
        "k", "m", "billion", "trillion", "quadrillion", "quintillion", "sextillion", "septillion", "octillion",
        "nonillion", "decillion", "undecillion", "dodecillion", "tredecillion", "Quattuordecillion",
        "quindecillion", "seksdetsillionion", "septemdecillion", "octodecillion", "new million",
        "vigintillion", "unvigintillion", "duovigintillion", "trevigintillion", "quattuorvigintillion",
        "quinvigintillion", "sexvigintillion", "septenvigintillion", "octovigintillion", "novemvigintillion",
        "trigintillion", "untrigintillion", "duotrigintillion", "trestrigintillion", "quattuortrigintillion",
        "quintrigintillion", "sextrigintillion", "septentrigintillion", "octotrigintillion",
        "novemtrigintillion", "quadragintillion", "unquadragintillion", "duoquadragintillion",
        "trequadragintillion", "quattuorquadragintillion", "quinquadragintillion", "sexquadragintillion",
        "septenquadragintillion", "octoquadragintillion", "novemquadragintillion", "quinquagintillion",
        "unquinquagintillion", "duoquinquagintillion", "trequinquagintillion", "quattuorquinquagintillion",
        "quinquinquagintillion", "sexquinquagintillion", "septenquinquagintillion", "octoquinquagintillion",
        "novemquinquagintillion", "sexagintillion", "unsexagintillion", "duosexagintillion",
        "tresexagintillion", "quattuorsexagintillion", "quinsexagintillion", "sexsexagintillion",
        "septensexagintillion", "octosexagintillion", "novemsexagintillion", "septuagintillion",
        "unseptuagintillion", "duoseptuagintillion", "treseptuagintillion", "quattuorseptuagintillion",
        "quinseptuagintillion", "sexseptuagintillion", "septenseptuagintillion", "octoseptuagintillion",
        "novemseptuagintillion", "octogintillion", "unoctogintillion", "duooctogintillion",
        "treoctogintillion", "quattuoroctogintillion", "quinoctogintillion", "sexoctogintillion",
        "septoctogintillion", "octooctogintillion", "novemoctogintillion", "nonagintillion",
        "unnonagintillion", "duononagintillion", "trenonagintillion", "quattuornonagintillion",
        "quinnonagintillion", "sexnonagintillion", "septennonagintillion", "octononagintillion",
        "novemnonagintillion", "centillion"};

    // value / 1000^n cut (not rounded) to two decimals and shown with moneyFormat,
    // then postfixFormat with {0} = that text and {1} = the short name:
    //   999 -> "999", 1000 -> "1 k", 2345678 -> "2.34 m", 999999999 -> "0.99 bil".
    // Values below 1000, negative values, zero, NaN and infinities use defaultFormat.
    // The shown part always keeps a leading zero ("0.99", even though "#.##" alone
    // gives ".99"). Values of 1000^102 and more stay on the last name ("cen").
    static std::string GetMoneyShortVariant(double value, std::string_view defaultFormat = "0",
                                            std::string_view moneyFormat = "#.##",
                                            std::string_view postfixFormat = "{0} {1}");
    // Same in single precision, as the int labels always were: 999999999 becomes
    // 1e9f on the way in and shows as "1 bil".
    static std::string GetMoneyShortVariant(int value, std::string_view defaultFormat = "0",
                                            std::string_view moneyFormat = "#.##",
                                            std::string_view postfixFormat = "{0} {1}");
};

}  // namespace core
