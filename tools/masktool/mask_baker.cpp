/*
 * Splits a region's texels into numbered slots and paints each slot as a grey level into a mask.
 * ScanRegion turns an image into a list of hits; AssignSlots checks them, sorts them into slots by
 * bands, a block grid or GrowSectors, and has PlaceAnchors pick a point per slot. ChangeMask and
 * CreateMask paint that result, and MergeMaskChannels packs three masks into one image. No state
 * outlives a call: the hit list is passed from step to step, and its order shapes the sectors and
 * the anchors.
 */
#include "tools/masktool/mask_baker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/log/log.h"

namespace tools::masktool {

namespace {

// Indexed by the MaskType value, so the order must match the enum. ParseMaskType and ToString both
// carry the length 5 as a plain number.
constexpr const char* kTypeNames[] = {"horizontal", "vertical", "horizontal-blocks", "vertical-blocks", "sectors"};
constexpr const char* kBadPartsCount = "Exception! Please, change PartsCount and try again";

struct Bounds {
    int MinX = std::numeric_limits<int>::max(), MaxX = std::numeric_limits<int>::min();
    int MinY = std::numeric_limits<int>::max(), MaxY = std::numeric_limits<int>::min();
};

// An empty list leaves each minimum above its maximum, which no size can be worked out from;
// AssignSlots turns empty hits away before this is called.
Bounds FindBounds(const std::vector<Texel>& hits) {
    Bounds b;
    for (const Texel& t : hits) {
        b.MinX = std::min(b.MinX, t.X);
        b.MaxX = std::max(b.MaxX, t.X);
        b.MinY = std::min(b.MinY, t.Y);
        b.MaxY = std::max(b.MaxY, t.Y);
    }
    return b;
}

// Flood fill from one seed per slot, in waves; a texel stays with the first slot that
// takes it. Texels no front reaches are left out of every list.
std::vector<std::vector<Texel>> GrowSectors(const std::vector<Texel>& hits, int n) {
    std::vector<std::vector<Texel>> slots(static_cast<size_t>(n));
    const Bounds b = FindBounds(hits);
    const int width = b.MaxX - b.MinX + 1;
    const int height = b.MaxY - b.MinY + 1;
    // -1 not a region texel, -2 unassigned, otherwise the slot.
    std::vector<int> owner(static_cast<size_t>(width) * static_cast<size_t>(height), -1);
    const auto at = [&](int x, int y) -> int& {
        return owner[static_cast<size_t>(y - b.MinY) * static_cast<size_t>(width) + static_cast<size_t>(x - b.MinX)];
    };
    const auto isUnassigned = [&](int x, int y) {
        return x >= b.MinX && x <= b.MaxX && y >= b.MinY && y <= b.MaxY && at(x, y) == -2;
    };
    for (const Texel& t : hits) at(t.X, t.Y) = -2;

    std::vector<std::vector<Texel>> fronts(static_cast<size_t>(n));
    const size_t count = hits.size();
    // Seeds are spread evenly through the scan order: 10 hits and 3 slots start at hits 0, 3 and
    // 6. With fewer hits than slots some coincide: 2 hits and 4 slots give 0, 0, 1, 1, so slots 1
    // and 3 stay empty.
    for (int k = 0; k < n; ++k) fronts[static_cast<size_t>(k)].push_back(hits[count * static_cast<size_t>(k) / static_cast<size_t>(n)]);

    size_t unassigned = count;
    bool anyFront = true;
    while (anyFront && unassigned > 0) {
        anyFront = false;
        // Slots advance one step per wave in index order, so a texel that two fronts reach in the
        // same wave goes to the lower slot.
        for (int k = 0; k < n; ++k) {
            std::vector<Texel> next;
            for (const Texel& t : fronts[static_cast<size_t>(k)]) {
                // A texel can be queued more than once, by two neighbours or two fronts, so it is
                // tested again when it is taken.
                if (!isUnassigned(t.X, t.Y)) continue;
                at(t.X, t.Y) = k;
                --unassigned;
                slots[static_cast<size_t>(k)].push_back(t);
                const Texel neighbours[] = {{t.X, t.Y - 1}, {t.X, t.Y + 1}, {t.X - 1, t.Y}, {t.X + 1, t.Y}};
                for (const Texel& nb : neighbours)
                    if (isUnassigned(nb.X, nb.Y)) next.push_back(nb);
            }
            fronts[static_cast<size_t>(k)] = std::move(next);
            // When a separate piece of the region holds no seed, the fronts run out with texels
            // still unassigned; this flag ends the loop then.
            if (!fronts[static_cast<size_t>(k)].empty()) anyFront = true;
        }
    }
    return slots;
}

}  // namespace

std::optional<MaskType> ParseMaskType(std::string_view text) {
    for (int i = 0; i < 5; ++i)
        if (text == kTypeNames[i] || text == std::to_string(i)) return static_cast<MaskType>(i);
    return std::nullopt;
}

std::string_view ToString(MaskType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 5 ? kTypeNames[i] : "unknown";
}

// A set Value is compared with red alone: alpha plays no part, and a Value outside 0 to 255
// selects nothing.
bool RegionSelect::Selects(Color color) const {
    if (Value) return color.R == *Value;
    return color.R < 128 && color.A >= 128;
}

std::vector<Texel> ScanRegion(const Image& region, const RegionSelect& select) {
    std::vector<Texel> hits;
    for (int y = 0; y < region.Height; ++y)
        for (int x = 0; x < region.Width; ++x)
            if (select.Selects(region.Get(x, y))) hits.push_back({x, y});
    return hits;
}

int BandSlot(int offset, int range, int n) {
    // A range of 0, from a region one texel wide or high, has to leave here, before the division
    // by it.
    if (n <= 1 || range <= 0 || offset <= 0) return 0;
    // ceil(offset * n / range) - 1 without floating steps.
    const long long scaled = static_cast<long long>(offset) * n;
    // Adding range - 1 before dividing rounds up. With range 10 and 5 bands, offset 2 gives 19 /
    // 10 - 1 = 0 and offset 3 gives 24 / 10 - 1 = 1, so the texel on the edge stays in the lower
    // band.
    const long long band = (scaled + range - 1) / range - 1;
    return static_cast<int>(std::clamp<long long>(band, 0, n - 1));
}

int BlockGrid::FirstSlotOfRow(int row) const {
    int slot = 0;
    for (int r = 0; r < row && r < Rows; ++r) slot += CellsInRow(r);
    return slot;
}

BlockGrid MakeBlockGrid(int n) {
    BlockGrid grid;
    if (n < 1) return grid;
    bool growRows = true;
    // For n = 5 the grid grows as 1x0, 1x1, 2x1, 2x2, 3x2 (rows x columns) and stops with Excess
    // 1, so its rows hold 2, 2 and 1 cells.
    while (grid.Columns * grid.Rows < n) {
        if (growRows)
            ++grid.Rows;
        else
            ++grid.Columns;
        growRows = !growRows;
    }
    grid.Excess = grid.Columns * grid.Rows - n;
    return grid;
}

// The cells of a row always share the full range, so a row with fewer cells has wider ones. With 5
// slots the rows start at slots 0, 2 and 4.
int BlockSlot(const BlockGrid& grid, int cellOffset, int cellRange, int rowOffset, int rowRange) {
    if (grid.Rows < 1) return 0;
    const int row = BandSlot(rowOffset, rowRange, grid.Rows);
    const int cells = std::max(grid.CellsInRow(row), 1);
    return grid.FirstSlotOfRow(row) + BandSlot(cellOffset, cellRange, cells);
}

std::uint8_t SlotLevel(int slot, int n) {
    if (n <= 1) return 0;
    const int clamped = std::clamp(slot, 0, n - 1);
    // Adding half the divisor rounds to the nearest level. Slot 1 of 5 is (510 + 4) / 8 = 64, and
    // the five levels are 0, 64, 128, 191 and 255.
    return static_cast<std::uint8_t>((clamped * 255 * 2 + (n - 1)) / (2 * (n - 1)));
}

BakeResult AssignSlots(const std::vector<Texel>& hits, MaskType type, int n) {
    BakeResult result;
    if (n < 1) {
        result.Error = kBadPartsCount;
        return result;
    }
    if (n > kMaxSlots) {
        result.Error = platform::Str(n, " slots do not fit the ", kMaxSlots, " levels of an 8-bit mask");
        return result;
    }
    if (hits.empty()) {
        result.Error = "the region has no texels";
        return result;
    }
    const int typeIndex = static_cast<int>(type);
    if (typeIndex < 0 || typeIndex > 4) {
        result.Error = platform::Str("unknown mask type ", typeIndex);
        return result;
    }
    result.Slots.assign(static_cast<size_t>(n), {});
    if (type == MaskType::Sectors) {
        result.Slots = GrowSectors(hits, n);
    } else {
        const Bounds b = FindBounds(hits);
        const int rangeX = b.MaxX - b.MinX, rangeY = b.MaxY - b.MinY;
        const BlockGrid grid = MakeBlockGrid(n);
        for (const Texel& t : hits) {
            const int ax = t.X - b.MinX, by = t.Y - b.MinY;
            int slot = 0;
            switch (type) {
                case MaskType::Horizontal: slot = BandSlot(ax, rangeX, n); break;
                case MaskType::Vertical: slot = BandSlot(by, rangeY, n); break;
                case MaskType::HorizontalBlocks: slot = BlockSlot(grid, ax, rangeX, by, rangeY); break;
                // The axes are swapped here: the grid's rows are laid out along x and the cells
                // within them along y.
                case MaskType::VerticalBlocks: slot = BlockSlot(grid, by, rangeY, ax, rangeX); break;
                case MaskType::Sectors: break;
            }
            if (slot < 0 || slot >= n) {
                result.Slots.clear();
                result.Error = kBadPartsCount;
                return result;
            }
            result.Slots[static_cast<size_t>(slot)].push_back(t);
        }
    }
    result.Anchors = PlaceAnchors(result.Slots, hits, &result.Warnings);
    result.Ok = true;
    return result;
}

BakeResult ChangeMask(Image& mask, const std::vector<Texel>& hits, MaskType type, int n) {
    for (const Texel& t : hits) {
        if (!mask.Contains(t.X, t.Y)) {
            BakeResult refused;
            refused.Error = platform::Str("region texel (", t.X, ", ", t.Y, ") lies outside the ", mask.Width, "x",
                                          mask.Height, " mask");
            return refused;
        }
    }
    BakeResult result = AssignSlots(hits, type, n);
    if (!result.Ok) return result;
    for (size_t k = 0; k < result.Slots.size(); ++k)
        for (const Texel& t : result.Slots[k]) mask.Set(t.X, t.Y, Grey(SlotLevel(static_cast<int>(k), n)));
    return result;
}

BakeResult CreateMask(Image& mask, const std::vector<Texel>& hits, MaskType type, int n) {
    // Refuse before painting, so a refused command leaves the mask as it was.
    BakeResult check = AssignSlots(hits, type, n);
    if (!check.Ok) return check;
    // ChangeMask is called here only for its refusal: it meets the same outside texel and returns
    // before painting.
    for (const Texel& t : hits)
        if (!mask.Contains(t.X, t.Y)) return ChangeMask(mask, hits, type, n);
    for (const Texel& t : hits) mask.Set(t.X, t.Y, kBlack);
    // Sorting again gives the same slots as the check above, since AssignSlots never looks at the
    // mask.
    return ChangeMask(mask, hits, type, n);
}

void ClearMask(Image& mask, const std::vector<Texel>& hits) {
    for (const Texel& t : hits) mask.Set(t.X, t.Y, kWhite);
}

std::vector<game::coloring::PicturePoint> PlaceAnchors(const std::vector<std::vector<Texel>>& slots,
                                                       const std::vector<Texel>& hits,
                                                       std::vector<std::string>* warnings) {
    std::vector<game::coloring::PicturePoint> anchors;
    anchors.reserve(slots.size());
    for (size_t k = 0; k < slots.size(); ++k) {
        game::coloring::PicturePoint point;
        point.Name = "part_" + std::to_string(k);
        const std::vector<Texel>& texels = slots[k];
        if (!texels.empty()) {
            // A listed texel, unlike an average position, lies in the slot whatever its shape.
            // Sector lists are in wave order, so there it is the texel taken halfway through the
            // growth.
            point.X = texels[texels.size() / 2].X;
            point.Y = texels[texels.size() / 2].Y;
        } else if (!hits.empty()) {
            point.X = hits[hits.size() / 2].X;
            point.Y = hits[hits.size() / 2].Y;
            if (warnings) warnings->push_back(platform::Str("slot ", k, " has no texels; its anchor is the region's middle texel"));
        }
        anchors.push_back(std::move(point));
    }
    return anchors;
}

std::optional<Image> MergeMaskChannels(const Image& r, const Image& g, const Image& b, std::string& error) {
    if (r.Empty() || r.Width != g.Width || r.Width != b.Width || r.Height != g.Height || r.Height != b.Height) {
        error = platform::Str("the masks to merge differ in size (", r.Width, "x", r.Height, ", ", g.Width, "x", g.Height,
                              ", ", b.Width, "x", b.Height, ")");
        return std::nullopt;
    }
    Image result = Image::Filled(r.Width, r.Height, kBlack);
    for (int y = 0; y < r.Height; ++y)
        for (int x = 0; x < r.Width; ++x) result.Set(x, y, {r.Get(x, y).R, g.Get(x, y).G, b.Get(x, y).B, 255});
    return result;
}

}  // namespace tools::masktool
