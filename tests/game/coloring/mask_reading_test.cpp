/*
 * Checks how a mask sample becomes a slot number: a channel value in 0..1 is spread over the
 * slots, rounded to the nearest and kept within the region. The same rule is tested on plain
 * colours, on raw image bytes and through texture coordinates, each step building on the one
 * before. Bad input such as an unknown channel, an empty view or a value that is not a number has
 * to end in slot 0. Rows of these images count from the top, whereas the texture in the part tests
 * has row 0 at the bottom.
 */
#include "game/coloring/mask_reading.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace game::coloring {
namespace {

struct ReadCase {
    const char* Name;
    glm::vec3 Color;
    int Channel;  // ColoringChannelMask, possibly out of range
    int Parts;
    int Slot;
};

// The slot is value * (parts - 1) rounded to the nearest. With 3 slots 0.25 gives 0.5 and goes
// down to 0, 0.2501 gives 0.5002 and goes up to 1. The tie cases use 0.25 and 0.75 because a float
// holds them exactly.
TEST(MaskReading, MapsASampleToTheNearestSlotWithHalvesRoundingDown) {
    // Turning NaN or a value like 1e30 into an int is undefined in C++, so those rows depend on
    // the value being bounded before the conversion.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ReadCase cases[] = {
        {"one slot reads 0 whatever the value", {0.9f, 0.9f, 0.9f}, 0, 1, 0},
        {"no slots read 0", {1.0f, 1.0f, 1.0f}, 0, 0, 0},
        {"negative count reads 0", {1.0f, 1.0f, 1.0f}, 0, -3, 0},
        {"level 0 is the first slot", {0.0f, 0.0f, 0.0f}, 0, 5, 0},
        {"level 1/4 of 5 slots", {0.25f, 0.0f, 0.0f}, 0, 5, 1},
        {"level 1/2 of 5 slots", {0.5f, 0.0f, 0.0f}, 0, 5, 2},
        {"level 3/4 of 5 slots", {0.75f, 0.0f, 0.0f}, 0, 5, 3},
        {"level 1 is the last slot", {1.0f, 0.0f, 0.0f}, 0, 5, 4},
        {"exact half between 0 and 1 rounds down", {0.25f, 0.0f, 0.0f}, 0, 3, 0},
        {"exact half between 1 and 2 rounds down", {0.75f, 0.0f, 0.0f}, 0, 3, 1},
        {"just above the half rounds up", {0.2501f, 0.0f, 0.0f}, 0, 3, 1},
        {"just below a level rounds up to it", {0.49f, 0.0f, 0.0f}, 0, 3, 1},
        {"channel R of a mixed texel", {1.0f, 0.0f, 0.5f}, 0, 3, 2},
        {"channel G of a mixed texel", {1.0f, 0.0f, 0.5f}, 1, 3, 0},
        {"channel B of a mixed texel", {1.0f, 0.0f, 0.5f}, 2, 3, 1},
        {"an unknown channel reads 0", {1.0f, 1.0f, 1.0f}, 7, 3, 0},
        {"a value past 1 stays in the region", {2.0f, 0.0f, 0.0f}, 0, 4, 3},
        {"a huge value stays in the region", {1e30f, 0.0f, 0.0f}, 0, 4, 3},
        {"a negative value stays in the region", {-1.0f, 0.0f, 0.0f}, 0, 4, 0},
        {"not a number reads 0", {nan, 0.0f, 0.0f}, 0, 4, 0},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(ReadMaskSlot(c.Color, static_cast<ColoringChannelMask>(c.Channel), c.Parts), c.Slot) << c.Name;
}

TEST(MaskReading, SelectorsPickOneChannel) {
    EXPECT_EQ(ToVector(ColoringChannelMask::R), glm::vec3(1, 0, 0));
    EXPECT_EQ(ToVector(ColoringChannelMask::G), glm::vec3(0, 1, 0));
    EXPECT_EQ(ToVector(ColoringChannelMask::B), glm::vec3(0, 0, 1));
    // A selector outside the three channels is all zeros, in line with the unknown channel that
    // reads slot 0 above.
    EXPECT_EQ(ToVector(static_cast<ColoringChannelMask>(3)), glm::vec3(0, 0, 0));
}

TEST(MaskReading, ReadsTexelsOfEveryChannelLayoutAndClampsCoordinates) {
    // 2x2 grey image: levels of a 3-slot region (0, 1/2, 1) and a level between.
    const std::vector<std::uint8_t> grey{0, 128, 255, 200};
    // One byte per texel, so every channel selector reads that same byte. The final 0 stands for
    // rows without padding: texel (0, 1) is byte 2.
    MaskImageView greyView{grey.data(), 2, 2, 1, 0};
    EXPECT_EQ(ReadMaskSlot(greyView, 0, 0, ColoringChannelMask::B, 3), 0);
    EXPECT_EQ(ReadMaskSlot(greyView, 1, 0, ColoringChannelMask::G, 3), 1);
    EXPECT_EQ(ReadMaskSlot(greyView, 0, 1, ColoringChannelMask::R, 3), 2);
    EXPECT_EQ(ReadMaskSlot(greyView, 5, -4, ColoringChannelMask::R, 3), 1) << "clamped to (1, 0)";

    // RGBA rows padded to 12 bytes; each channel holds another slot.
    std::vector<std::uint8_t> rgba(24, 0);
    // The offset is row * 12 + column * 4 + channel, here byte 16. If the 4 bytes of padding were
    // ignored, the texel would be read from byte 12, which is 0, and R would give slot 0 instead
    // of 2.
    rgba[12 + 4 + 0] = 255;  // texel (1, 1): R = 1, G = 0, B = 1/2
    rgba[12 + 4 + 2] = 128;
    rgba[12 + 4 + 3] = 255;
    MaskImageView rgbaView{rgba.data(), 2, 2, 4, 12};
    EXPECT_EQ(ReadMaskSlot(rgbaView, 1, 1, ColoringChannelMask::R, 3), 2);
    EXPECT_EQ(ReadMaskSlot(rgbaView, 1, 1, ColoringChannelMask::G, 3), 0);
    EXPECT_EQ(ReadMaskSlot(rgbaView, 1, 1, ColoringChannelMask::B, 3), 1);

    EXPECT_EQ(ReadMaskSlot(MaskImageView{}, 0, 0, ColoringChannelMask::R, 3), 0) << "an empty view reads slot 0";
}

TEST(MaskReading, TextureCoordinatesHaveVUpAndRowZeroAtTheTop) {
    EXPECT_EQ(TexelAtUv({0.0f, 1.0f}, 4, 8), glm::ivec2(0, 0));
    // v is flipped before scaling: (1 - 0.001) * 8 = 7.992 is row 7, and 0.999 * 4 = 3.996 is
    // column 3.
    EXPECT_EQ(TexelAtUv({0.999f, 0.001f}, 4, 8), glm::ivec2(3, 7));
    EXPECT_EQ(TexelAtUv({1.0f, 0.0f}, 4, 8), glm::ivec2(3, 7)) << "the far edge stays inside";
    EXPECT_EQ(TexelAtUv({-2.0f, 3.0f}, 4, 8), glm::ivec2(0, 0));
    // All 32 texels must survive the way to a coordinate and back, so the two functions have to
    // agree on the flip.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(TexelAtUv(UvOfTexel(x, y, 4, 8), 4, 8), glm::ivec2(x, y));

    const std::vector<std::uint8_t> grey{0, 0, 255, 255};  // top row slot 0, bottom row slot 1
    MaskImageView view{grey.data(), 2, 2, 1, 0};
    // v = 0.9 gives (1 - 0.9) * 2 = 0.2, the top row with slot 0; v = 0.1 gives 1.8, the bottom
    // row, where 255 is slot 1 of 2.
    EXPECT_EQ(ReadMaskSlotAtUv(view, {0.5f, 0.9f}, ColoringChannelMask::R, 2), 0);
    EXPECT_EQ(ReadMaskSlotAtUv(view, {0.5f, 0.1f}, ColoringChannelMask::R, 2), 1);
}

}  // namespace
}  // namespace game::coloring
