/*
 * Turns a mask colour into a slot number, and converts between texture coordinates and texels.
 * ReadMaskSlotAtUv chains the steps: TexelAtUv picks the texel, ColorAt reads it, and the vector
 * form of ReadMaskSlot rounds the selected channel to a slot. The functions keep no state.
 */
#include "game/coloring/mask_reading.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace game::coloring {

glm::vec3 MaskImageView::ColorAt(int x, int y) const {
    if (Empty()) return {0.0f, 0.0f, 0.0f};
    x = std::clamp(x, 0, Width - 1);
    y = std::clamp(y, 0, Height - 1);
    const std::size_t stride = RowStride != 0 ? RowStride : static_cast<std::size_t>(Width) * static_cast<std::size_t>(Channels);
    const std::uint8_t* texel = Pixels + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * static_cast<std::size_t>(Channels);
    const auto unit = [](std::uint8_t value) { return static_cast<float>(value) / 255.0f; };
    // With two channels the second byte is alpha, so it must not be read as green.
    if (Channels <= 2) return glm::vec3(unit(texel[0]));
    return {unit(texel[0]), unit(texel[1]), unit(texel[2])};
}

int ReadMaskSlot(glm::vec3 color, glm::vec3 selector, int partCount) {
    if (partCount <= 1) return 0;
    const float value = glm::dot(color, selector);
    const float x = value * static_cast<float>(partCount - 1);
    if (!std::isfinite(x) || x <= 0.0f) return 0;
    // A colour outside 0..1 must not name a slot the region does not have.
    if (x >= static_cast<float>(partCount - 1)) return partCount - 1;
    const float whole = std::trunc(x);
    int slot = static_cast<int>(whole);
    // Rounds to the nearest level with halves going down: with 3 slots, 0.25 gives x = 0.5 and
    // slot 0, while 0.3 gives 0.6 and slot 1.
    if (2.0f * (x - whole) > 1.0f) slot += 1;
    return std::min(slot, partCount - 1);
}

int ReadMaskSlot(glm::vec3 color, ColoringChannelMask channel, int partCount) {
    return ReadMaskSlot(color, ToVector(channel), partCount);
}

int ReadMaskSlot(const MaskImageView& mask, int x, int y, ColoringChannelMask channel, int partCount) {
    if (mask.Empty()) return 0;
    return ReadMaskSlot(mask.ColorAt(x, y), channel, partCount);
}

glm::ivec2 TexelAtUv(glm::vec2 uv, int width, int height) {
    if (width <= 0 || height <= 0) return {0, 0};
    const auto texel = [](float coordinate, int size) {
        if (!std::isfinite(coordinate)) return 0;
        const float scaled = std::floor(coordinate * static_cast<float>(size));
        // Clamped while still a float, because converting a float beyond the int range is
        // undefined.
        return static_cast<int>(std::clamp(scaled, 0.0f, static_cast<float>(size - 1)));
    };
    // Rows count from the top but v from the bottom, hence the flip: v = 1 gives row 0, and v = 0
    // gives height, clamped to the last row.
    return {texel(uv.x, width), texel(1.0f - uv.y, height)};
}

// The half texel aims at the centre, so TexelAtUv leads back to the same texel: (0, 0) of a 4x4
// image gives (0.125, 0.875).
glm::vec2 UvOfTexel(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return {0.0f, 0.0f};
    return {(static_cast<float>(x) + 0.5f) / static_cast<float>(width),
            1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(height)};
}

int ReadMaskSlotAtUv(const MaskImageView& mask, glm::vec2 uv, ColoringChannelMask channel, int partCount) {
    if (mask.Empty()) return 0;
    const glm::ivec2 texel = TexelAtUv(uv, mask.Width, mask.Height);
    return ReadMaskSlot(mask, texel.x, texel.y, channel, partCount);
}

}  // namespace game::coloring
