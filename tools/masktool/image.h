#pragma once
// The tools' own CPU image: RGBA8, row 0 at the top, read from and written to PNG with
// stb. Private to the tools (the game has its own texture type).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/coloring/mask_reading.h"

namespace tools::masktool {

struct Color {
    std::uint8_t R = 0, G = 0, B = 0, A = 255;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color Grey(std::uint8_t level) { return {level, level, level, 255}; }

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;  // Width * Height * 4

    static Image Filled(int width, int height, Color color);

    bool Empty() const { return Width <= 0 || Height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    Color Get(int x, int y) const;
    void Set(int x, int y, Color color);
    game::coloring::MaskImageView View() const;
};

// Null with `error` set when the file cannot be read or is not an image.
std::optional<Image> LoadPng(const std::string& path, std::string& error);
// Writes the smallest PNG form that keeps every value: grey when every texel is an opaque
// grey, RGB when all are opaque, RGBA otherwise. False with `error` set on failure.
bool SavePng(const std::string& path, const Image& image, std::string& error);

}  // namespace tools::masktool
