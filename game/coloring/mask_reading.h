#pragma once
// How the game reads a region's slot mask. Slot k of n is stored as the level k/(n-1) in
// the picture's channel; a sample reads as the nearest level, an exact half rounding
// down. The mask tool writes with the same levels, so what it assigns reads back
// unchanged.

#include <cstddef>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/coloring/coloring_channel_mask.h"

namespace game::coloring {

// A raw 8-bit image in memory, row 0 at the top (as stored in a PNG). Channels: 1 (grey,
// read as r = g = b), 2 (grey and alpha), 3 (RGB) or 4 (RGBA). Stride 0 means tightly
// packed rows.
struct MaskImageView {
    const std::uint8_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    int Channels = 4;
    std::size_t RowStride = 0;

    bool Empty() const { return Pixels == nullptr || Width <= 0 || Height <= 0 || Channels < 1 || Channels > 4; }
    // The texel's colour in 0..1; coordinates outside the image are clamped to its edge.
    glm::vec3 ColorAt(int x, int y) const;
};

// The slot of a sample with colour `color` (components 0..1) for a region of
// `partCount` slots, reading the channel that `selector` picks. With one slot or fewer
// every sample is slot 0; the result always lies in 0 .. partCount-1.
int ReadMaskSlot(glm::vec3 color, glm::vec3 selector, int partCount);
int ReadMaskSlot(glm::vec3 color, ColoringChannelMask channel, int partCount);

// The slot at texel (x, y) of a mask (clamped to the image; an empty view reads 0).
int ReadMaskSlot(const MaskImageView& mask, int x, int y, ColoringChannelMask channel, int partCount);

// Texture coordinates run left to right (u) and bottom to top (v), so v = 1 is the top
// row of the PNG. Texel of a coordinate, clamped to the image.
glm::ivec2 TexelAtUv(glm::vec2 uv, int width, int height);
// The coordinate of a texel's centre (for anchors given in texels).
glm::vec2 UvOfTexel(int x, int y, int width, int height);

int ReadMaskSlotAtUv(const MaskImageView& mask, glm::vec2 uv, ColoringChannelMask channel, int partCount);

}  // namespace game::coloring
