/*
 * Checks how regions are divided into slots, how slots are painted as greys and whether the game's
 * reader gets the same slots back. The tests cover the arithmetic of bands, grids and levels by
 * tables, and whole bakes on small images in memory. The order of the hits is part of the input:
 * it decides the sector seeds, the order of texels within a slot and so the anchors.
 */
#include "tools/masktool/mask_baker.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/coloring/mask_reading.h"

namespace tools::masktool {
namespace {

using game::coloring::ColoringChannelMask;
using game::coloring::ReadMaskSlot;

// Lists texels row by row from the top, the order ScanRegion gives, so the expected slot lists
// below can be read as rows of the rectangle.
std::vector<Texel> Rectangle(int width, int height) {
    std::vector<Texel> hits;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) hits.push_back({x, y});
    return hits;
}

// The slot of every hit as the game reads it back from the mask.
std::vector<int> ReadBack(const Image& mask, const std::vector<Texel>& hits, int n,
                          ColoringChannelMask channel = ColoringChannelMask::R) {
    std::vector<int> slots;
    for (const Texel& t : hits) slots.push_back(ReadMaskSlot(mask.View(), t.X, t.Y, channel, n));
    return slots;
}

TEST(MaskBaker, BandsPutTheFarEdgeInTheLastSlotAndEdgesInTheLowerBand) {
    struct Case {
        int Offset, Range, Parts, Slot;
    };
    // The expected slots equal ceil(a * n) - 1, but at least 0, with a = offset / range. For 3 of
    // 10 in 5 parts, a * n is 1.5, which rounds up to 2 and gives slot 1; for 4 of 10 it is
    // exactly 2, which also gives slot 1.
    const Case cases[] = {
        {1, 10, 5, 0}, {3, 10, 5, 1}, {5, 10, 5, 2}, {7, 10, 5, 3}, {10, 10, 5, 4},  // a = 0.1 .. 1.0
        {0, 10, 5, 0},                                                             // a = 0
        {2, 10, 5, 0}, {4, 10, 5, 1}, {8, 10, 5, 3},                               // on a band edge: the lower band
        {0, 0, 5, 0}, {7, 0, 5, 0},                                                // max equals min: a = 0
        {9, 10, 1, 0},                                                             // one band
        {99, 99, 7, 6}, {255, 255, 256, 255},                                      // far edges
    };
    for (const Case& c : cases)
        EXPECT_EQ(BandSlot(c.Offset, c.Range, c.Parts), c.Slot) << c.Offset << "/" << c.Range << " of " << c.Parts;

    // Over many ranges and counts, bands never leave 0..n-1, never go back, and the far
    // edge is always in the last band (accumulated steps of 1/n could push it past).
    for (int n = 1; n <= 40; ++n)
        for (int range = 1; range <= 300; range += 7) {
            // Starting at 0 makes the first comparison also prove that no slot is negative.
            int previous = 0;
            for (int offset = 0; offset <= range; ++offset) {
                const int slot = BandSlot(offset, range, n);
                ASSERT_GE(slot, previous);
                ASSERT_LT(slot, n);
                previous = slot;
            }
            ASSERT_EQ(BandSlot(range, range, n), n - 1) << "range " << range << ", n " << n;
        }
}

TEST(MaskBaker, BlockGridsGrowRowsFirstAndTakeTheExcessFromTheLastRows) {
    struct Case {
        int Parts, Columns, Rows, Excess;
        std::vector<int> Cells;
    };
    // Excess is Columns * Rows - Parts, and each excess cell comes off a different row, starting
    // at the last. For 7 parts a 3 by 3 grid has 9 cells, so the last two rows lose one each: 3,
    // 2, 2.
    const Case cases[] = {
        {1, 1, 1, 0, {1}},       {2, 1, 2, 0, {1, 1}},       {3, 2, 2, 1, {2, 1}},
        {4, 2, 2, 0, {2, 2}},    {5, 2, 3, 1, {2, 2, 1}},    {6, 2, 3, 0, {2, 2, 2}},
        {7, 3, 3, 2, {3, 2, 2}}, {10, 3, 4, 2, {3, 3, 2, 2}},
    };
    for (const Case& c : cases) {
        const BlockGrid grid = MakeBlockGrid(c.Parts);
        EXPECT_EQ(grid.Columns, c.Columns) << c.Parts;
        EXPECT_EQ(grid.Rows, c.Rows) << c.Parts;
        EXPECT_EQ(grid.Excess, c.Excess) << c.Parts;
        std::vector<int> cells;
        for (int r = 0; r < grid.Rows; ++r) cells.push_back(grid.CellsInRow(r));
        EXPECT_EQ(cells, c.Cells) << c.Parts;
    }
}

TEST(MaskBaker, EachMaskTypeAssignsItsSlotsAndTheGameReadsThemBack) {
    struct Case {
        const char* Name;
        MaskType Type;
        int Parts;
        std::vector<Texel> Hits;
        std::vector<int> Slots;  // per hit, in scan order
    };
    const std::vector<Texel> row{{0, 0}, {1, 0}, {3, 0}, {5, 0}, {7, 0}, {10, 0}};  // a = 0, .1, .3, .5, .7, 1
    const std::vector<Texel> column{{0, 0}, {0, 1}, {0, 3}, {0, 5}, {0, 7}, {0, 10}};
    // Five slots make a grid of 2 columns and 3 rows with one excess cell, so slot 4 fills the
    // whole last row of the horizontal blocks. In the turned case the rows become columns: slots 0
    // and 1 lie one above the other, and slot 4 fills the last column.
    const Case cases[] = {
        {"horizontal bands", MaskType::Horizontal, 5, row, {0, 0, 1, 2, 3, 4}},
        {"vertical bands", MaskType::Vertical, 5, column, {0, 0, 1, 2, 3, 4}},
        {"horizontal ignores y", MaskType::Horizontal, 5, column, {0, 0, 0, 0, 0, 0}},
        {"horizontal blocks, 5 slots on 4x6",
         MaskType::HorizontalBlocks,
         5,
         Rectangle(4, 6),
         {0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4}},
        {"vertical blocks, 5 slots on 6x4 (the same grid turned)",
         MaskType::VerticalBlocks,
         5,
         Rectangle(6, 4),
         {0, 0, 2, 2, 4, 4, 0, 0, 2, 2, 4, 4, 1, 1, 3, 3, 4, 4, 1, 1, 3, 3, 4, 4}},
        // Seeds at hits 0 and 2; hit 1 is reached by both fronts in one wave and stays
        // with the lower slot.
        {"sectors", MaskType::Sectors, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {0, 0, 1, 1, 1}},
        {"one slot", MaskType::HorizontalBlocks, 1, Rectangle(3, 3), std::vector<int>(9, 0)},
    };
    for (const Case& c : cases) {
        // Large enough for the farthest hit, at coordinate 10; a hit outside the mask would make
        // the bake fail.
        Image mask = Image::Filled(12, 12, kWhite);
        const BakeResult result = CreateMask(mask, c.Hits, c.Type, c.Parts);
        ASSERT_TRUE(result.Ok) << c.Name << ": " << result.Error;
        EXPECT_EQ(ReadBack(mask, c.Hits, c.Parts), c.Slots) << c.Name;
        // Stops the case on a wrong size, because the loop below uses the index in Slots as the
        // slot number.
        ASSERT_EQ(result.Slots.size(), static_cast<size_t>(c.Parts)) << c.Name;
        // Compares the reported texel lists with the raw greys, so the two results of a bake
        // cannot drift apart even where the reader would tolerate a slightly different grey.
        for (size_t k = 0; k < result.Slots.size(); ++k)
            for (const Texel& t : result.Slots[k])
                EXPECT_EQ(mask.Get(t.X, t.Y), Grey(SlotLevel(static_cast<int>(k), c.Parts))) << c.Name << " slot " << k;
    }
}

TEST(MaskBaker, FiveBandsHaveTheGreysOfTheirLevels) {
    Image mask = Image::Filled(11, 1, kWhite);
    const std::vector<Texel> hits{{0, 0}, {1, 0}, {3, 0}, {5, 0}, {7, 0}, {10, 0}};
    ASSERT_TRUE(ChangeMask(mask, hits, MaskType::Horizontal, 5).Ok);
    // The grey is the level times 255, rounded: 0.25 gives 63.75 and so 64, 0.5 gives 127.5 and so
    // 128, 0.75 gives 191.25 and so 191.
    const std::vector<int> greys{0, 0, 64, 128, 191, 255};  // 0, 0.25, 0.5, 0.75, 1 in 8 bits
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(mask.Get(hits[i].X, hits[i].Y).R, greys[i]) << i;
    // x = 2 lies between two hits, so this also shows that the bake paints the listed texels and
    // not their bounding box.
    EXPECT_EQ(mask.Get(2, 0), kWhite) << "texels outside the region are left alone";
}

TEST(MaskBaker, EveryLevelReadsBackAsItsSlot) {
    // Includes both ends: one slot, where there is no step between levels, and 256 slots, where
    // each 8-bit grey is a slot of its own.
    for (int n : {1, 2, 3, 5, 7, 16, 100, 255, 256})
        for (int k = 0; k < n; ++k) {
            // Eight bits shift a level slightly: slot 1 of 5 is stored as 64, which reads as 0.251
            // and not 0.25, and must still come back as slot 1.
            const float level = static_cast<float>(SlotLevel(k, n)) / 255.0f;
            ASSERT_EQ(ReadMaskSlot(glm::vec3(level), ColoringChannelMask::G, n), k) << k << " of " << n;
        }
}

TEST(MaskBaker, SectorsGrowInWavesAndLeaveUnreachedTexelsBlack) {
    // A strip of 6 texels and one apart from it; the seeds (hits 0 and 3) lie on the strip.
    const std::vector<Texel> hits{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {9, 3}};
    Image mask = Image::Filled(10, 4, kWhite);
    // Seven hits for two slots put the second seed at index 7 / 2 = 3, rounded down.
    const BakeResult result = CreateMask(mask, hits, MaskType::Sectors, 2);
    ASSERT_TRUE(result.Ok);
    // Wave 1: slot 0 takes (0,0), slot 1 takes (3,0). Wave 2: slot 0 takes (1,0), then
    // slot 1 takes (2,0) and (4,0). Wave 3: slot 1 takes (5,0).
    EXPECT_EQ(result.Slots[0], (std::vector<Texel>{{0, 0}, {1, 0}}));
    // The texels stand in the order in which the front took them, so the seed comes first and not
    // the leftmost texel.
    EXPECT_EQ(result.Slots[1], (std::vector<Texel>{{3, 0}, {2, 0}, {4, 0}, {5, 0}}));
    EXPECT_EQ(mask.Get(9, 3), kBlack) << "reached by no front";
    // Black is also the grey of slot 0, so the game takes this texel for slot 0 although Slots[0]
    // does not list it.
    EXPECT_EQ(ReadMaskSlot(mask.View(), 9, 3, ColoringChannelMask::R, 2), 0);
    ASSERT_EQ(result.Anchors.size(), 2u);
    // Four texels give index 4 / 2 = 2 in 3, 2, 4, 5, which is x = 4.
    EXPECT_EQ(result.Anchors[1].X, 4) << "the middle of the slot's texels in the order it took them";
}

TEST(MaskBaker, PlacesOneNamedAnchorPerSlotAtItsMiddleTexel) {
    Image mask = Image::Filled(9, 1, kWhite);
    const BakeResult result = ChangeMask(mask, Rectangle(9, 1), MaskType::Horizontal, 3);
    ASSERT_TRUE(result.Ok);
    ASSERT_EQ(result.Anchors.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(result.Anchors[static_cast<size_t>(k)].Name, "part_" + std::to_string(k));
        EXPECT_EQ(result.Anchors[static_cast<size_t>(k)].Y, 0);
        // The anchor lies in its own slot as the game reads it.
        EXPECT_EQ(ReadMaskSlot(mask.View(), result.Anchors[static_cast<size_t>(k)].X, 0, ColoringChannelMask::R, 3), k);
    }
    // Slots: x 0..2, 3..5, 6..8 (a = x/8); middle texels at index count/2.
    EXPECT_EQ(result.Anchors[0].X, 1);
    EXPECT_EQ(result.Anchors[1].X, 4);
    EXPECT_EQ(result.Anchors[2].X, 7);

    // Bakes over the result of the first run, where (8, 0) was white as the last of three slots,
    // so the black found below must come from this run.
    const BakeResult one = ChangeMask(mask, Rectangle(9, 1), MaskType::Sectors, 1);
    ASSERT_EQ(one.Anchors.size(), 1u);
    EXPECT_EQ(one.Anchors[0].Name, "part_0");
    EXPECT_EQ(mask.Get(8, 0), kBlack) << "one slot is grey 0";
}

TEST(MaskBaker, ASlotWithoutTexelsGetsTheRegionsMiddleAndAWarning) {
    Image mask = Image::Filled(11, 1, kWhite);
    const std::vector<Texel> hits{{0, 0}, {10, 0}};  // nothing in the middle band
    // The two hits lie at positions 0 and 1, so they fall into slots 0 and 2.
    const BakeResult result = ChangeMask(mask, hits, MaskType::Horizontal, 3);
    ASSERT_TRUE(result.Ok);
    EXPECT_TRUE(result.Slots[1].empty());
    ASSERT_EQ(result.Anchors.size(), 3u);
    // The region's middle is the middle hit of the list, index 2 / 2 = 1, and not the point
    // halfway between the two, which would be x = 5.
    EXPECT_EQ(result.Anchors[1].X, 10);
    ASSERT_EQ(result.Warnings.size(), 1u);
    EXPECT_NE(result.Warnings[0].find("slot 1"), std::string::npos);
}

TEST(MaskBaker, RefusedInputLeavesTheMaskAsItWas) {
    struct Case {
        const char* Name;
        std::vector<Texel> Hits;
        int Parts;
        const char* Error;
    };
    // 256 is the largest count that can work, since an 8-bit grey has no more distinct values. The
    // last case begins with a valid texel, so painting before all hits are checked would leave a
    // trace.
    const Case cases[] = {
        {"no slots", Rectangle(2, 2), 0, "Exception! Please, change PartsCount and try again"},
        {"negative slots", Rectangle(2, 2), -1, "Exception! Please, change PartsCount and try again"},
        {"more slots than 8-bit levels", Rectangle(2, 2), 257, "8-bit"},
        {"no texels", {}, 3, "no texels"},
        {"a texel outside the mask", {{0, 0}, {4, 0}}, 2, "outside"},
    };
    for (const Case& c : cases) {
        // One banded type and one that grows from seeds, so a refusal is tested on both ways of
        // assigning slots.
        for (MaskType type : {MaskType::Horizontal, MaskType::Sectors}) {
            // Grey 77 is neither white nor a level these cases would paint, so both clearing and
            // baking would change the bytes compared below.
            Image mask = Image::Filled(4, 4, Grey(77));
            const Image before = mask;
            const BakeResult result = CreateMask(mask, c.Hits, type, c.Parts);
            EXPECT_FALSE(result.Ok) << c.Name;
            EXPECT_NE(result.Error.find(c.Error), std::string::npos) << c.Name << ": " << result.Error;
            EXPECT_EQ(mask.Rgba, before.Rgba) << c.Name;
        }
    }
}

TEST(MaskBaker, ClearPaintsTheRegionWhite) {
    Image mask = Image::Filled(3, 1, kBlack);
    // The texel between the two hits is left out, to show that clearing touches only the listed
    // ones.
    ClearMask(mask, {{0, 0}, {2, 0}});
    EXPECT_EQ(mask.Get(0, 0), kWhite);
    EXPECT_EQ(mask.Get(1, 0), kBlack);
    EXPECT_EQ(mask.Get(2, 0), kWhite);
}

TEST(MaskBaker, RegionsAreScannedRowByRowFromTheTop) {
    Image region = Image::Filled(3, 2, kWhite);
    region.Set(2, 0, kBlack);
    region.Set(0, 1, kBlack);
    region.Set(1, 1, Color{0, 0, 0, 0});  // transparent: not part of the region
    // (2, 0) comes before (0, 1) although its x is greater: the row decides first.
    EXPECT_EQ(ScanRegion(region, {}), (std::vector<Texel>{{2, 0}, {0, 1}}));

    Image map = Image::Filled(2, 2, kBlack);
    map.Set(1, 0, Grey(40));
    map.Set(0, 1, Grey(40));
    // With a value set, only texels of that grey belong to the region, so the black ones, which
    // the default selection would take, are left out.
    RegionSelect select;
    select.Value = 40;
    EXPECT_EQ(ScanRegion(map, select), (std::vector<Texel>{{1, 0}, {0, 1}}));
}

TEST(MaskBaker, MergedChannelsReadBackAsTheirSourceMasks) {
    // Three regions of one 8x8 picture, each baked alone into its own grey mask.
    const std::vector<Texel> hits = Rectangle(8, 8);
    // Each mask has its own type and part count, so a channel taken from the wrong source would
    // read back as different slots.
    Image masks[3] = {Image::Filled(8, 8, kWhite), Image::Filled(8, 8, kWhite), Image::Filled(8, 8, kWhite)};
    const int parts[3] = {4, 3, 6};
    ASSERT_TRUE(CreateMask(masks[0], hits, MaskType::Horizontal, parts[0]).Ok);
    ASSERT_TRUE(CreateMask(masks[1], hits, MaskType::Vertical, parts[1]).Ok);
    ASSERT_TRUE(CreateMask(masks[2], hits, MaskType::Sectors, parts[2]).Ok);

    std::string error;
    const auto merged = MergeMaskChannels(masks[0], masks[1], masks[2], error);
    ASSERT_TRUE(merged) << error;
    const ColoringChannelMask channels[3] = {ColoringChannelMask::R, ColoringChannelMask::G, ColoringChannelMask::B};
    // The sources are read through R, the default, which works because a baked mask has the same
    // value in all three colour channels.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(ReadBack(*merged, hits, parts[c], channels[c]), ReadBack(masks[c], hits, parts[c])) << "channel " << c;
    EXPECT_EQ(merged->Get(3, 3).A, 255);

    // Only the width differs, which is already enough for the merge to be refused.
    const Image small = Image::Filled(4, 8, kWhite);
    EXPECT_FALSE(MergeMaskChannels(masks[0], small, masks[2], error));
    EXPECT_NE(error.find("differ in size"), std::string::npos);
}

TEST(MaskBaker, MaskTypesParseByNameOrNumber) {
    EXPECT_EQ(ParseMaskType("horizontal-blocks"), MaskType::HorizontalBlocks);
    // Numbers stop at 4, so "5" is as unknown as a wrong name, and both give nullopt instead of
    // falling back to some type.
    EXPECT_EQ(ParseMaskType("4"), MaskType::Sectors);
    EXPECT_EQ(ParseMaskType("diagonal"), std::nullopt);
    EXPECT_EQ(ParseMaskType("5"), std::nullopt);
}

}  // namespace
}  // namespace tools::masktool
