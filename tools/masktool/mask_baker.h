#pragma once
// Slot masks for the regions of a picture: which texels of a region belong to which
// slot, written as the grey level slot/(n-1), and one anchor per slot. A region is
// given as an image; its texels are found in scan order (rows from the top, each row
// left to right), and that order decides the sector seeds and the anchors.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/coloring/picture_data.h"
#include "tools/masktool/image.h"

namespace tools::masktool {

// An 8-bit channel tells at most 256 levels apart.
inline constexpr int kMaxSlots = 256;

enum class MaskType { Horizontal = 0, Vertical = 1, HorizontalBlocks = 2, VerticalBlocks = 3, Sectors = 4 };

// "horizontal", "vertical", "horizontal-blocks", "vertical-blocks", "sectors", or the number.
std::optional<MaskType> ParseMaskType(std::string_view text);
std::string_view ToString(MaskType type);

struct Texel {
    int X = 0;
    int Y = 0;
    bool operator==(const Texel&) const = default;
};

// Which texels of a region image are the region: those whose first channel equals
// `Value` when it is set (a map of several regions), else the dark opaque ones (first
// channel below 128, alpha at least 128).
struct RegionSelect {
    std::optional<int> Value;
    bool Selects(Color color) const;
};

// The region's texels in scan order: rows from y = 0 down, each from x = 0 right.
std::vector<Texel> ScanRegion(const Image& region, const RegionSelect& select);

// Band of a fraction a = offset / range among n bands: clamp(ceil(a n) - 1, 0, n - 1),
// in integers so a texel on a band edge never lands in the next band; a = 0 when the
// range is 0. n must be at least 1.
int BandSlot(int offset, int range, int n);

// The near-square grid of the block types: C columns and R rows grown alternately
// (rows first) until C x R >= n; the last `Excess` rows hold C - 1 cells.
struct BlockGrid {
    int Columns = 0;
    int Rows = 0;
    int Excess = 0;
    int CellsInRow(int row) const { return row < Rows - Excess ? Columns : Columns - 1; }
    int FirstSlotOfRow(int row) const;
};
BlockGrid MakeBlockGrid(int n);
// Slot of a texel in the grid: the row from (rowOffset / rowRange), the cell within the
// row from (cellOffset / cellRange), both like BandSlot.
int BlockSlot(const BlockGrid& grid, int cellOffset, int cellRange, int rowOffset, int rowRange);

// The grey level of slot k of n: round(255 k / (n - 1)); 0 when n is 1.
std::uint8_t SlotLevel(int slot, int n);

struct BakeResult {
    bool Ok = false;
    std::string Error;
    std::vector<std::string> Warnings;
    std::vector<std::vector<Texel>> Slots;                   // each slot's texels, in assignment order
    std::vector<game::coloring::PicturePoint> Anchors;       // "part_" + k, one per slot
};

// The slots of the region texels `hits` (in scan order), without painting.
BakeResult AssignSlots(const std::vector<Texel>& hits, MaskType type, int n);

// "Change mask": assigns the slots, paints each assigned texel with its slot's grey and
// places the anchors. Texels outside the hits are left as they are. Nothing is painted
// when the input is refused (no hits, n below 1, a hit outside the mask).
BakeResult ChangeMask(Image& mask, const std::vector<Texel>& hits, MaskType type, int n);
// "Create mask": paints the hits black first (sector texels that no slot reaches keep
// it, which reads as slot 0), then runs ChangeMask.
BakeResult CreateMask(Image& mask, const std::vector<Texel>& hits, MaskType type, int n);
// "Clear": paints the hits white.
void ClearMask(Image& mask, const std::vector<Texel>& hits);

// One anchor per slot at the middle texel (index count/2) of the slot's list. A slot
// without texels gets the middle hit of the whole region and a warning.
std::vector<game::coloring::PicturePoint> PlaceAnchors(const std::vector<std::vector<Texel>>& slots,
                                                       const std::vector<Texel>& hits,
                                                       std::vector<std::string>* warnings = nullptr);

// "Merge": (red of r, green of g, blue of b, 1) for every texel. The three masks must
// have one size; null with `error` set otherwise.
std::optional<Image> MergeMaskChannels(const Image& r, const Image& g, const Image& b, std::string& error);

}  // namespace tools::masktool
