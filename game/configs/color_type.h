#pragma once
// The colour of pencils and of picture parts. The numbers are saved and authored in
// content, so they never change.

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class ColorType { None = 0, Red = 1, Green = 2, Blue = 3, Orange = 4, Pink = 5, Yellow = 6, Violet = 7, White = 8, Grey = 9, Count = 10 };

inline constexpr std::array<std::string_view, 11> kColorTypeNames{
    "None", "Red", "Green", "Blue", "Orange", "Pink", "Yellow", "Violet", "White", "Grey", "Count"};

inline std::string_view ToString(ColorType type) {
    const auto index = static_cast<size_t>(type);
    return index < kColorTypeNames.size() ? kColorTypeNames[index] : std::string_view("None");
}

inline std::optional<ColorType> ColorTypeFromString(std::string_view name) {
    for (size_t i = 0; i < kColorTypeNames.size(); ++i)
        if (kColorTypeNames[i] == name) return static_cast<ColorType>(i);
    return std::nullopt;
}

}  // namespace game
