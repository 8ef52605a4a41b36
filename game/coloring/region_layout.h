#pragma once
// Where a region's texels lie in its picture's region map, as rectangles: the runs of
// each row, a run carried on upwards while the next row has the same run. Everything
// a picture makes from a region's texels (its centre, its collision mesh, its coloured
// image) comes from these rectangles, so the picture tool bakes them into a text file
// next to the map and a level reads that instead of scanning the map; a region without
// one is scanned from its map, with the same result.
//
// The text (content/pictures/<name>/layout.txt): one line per region,
//   <region value> <map width> <map height> x0 y0 x1 y1 x0 y0 x1 y1 ...
// lines starting with '#' are comments.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace game::coloring {

// Texel edges of a rectangle of texels: [X0, X1) x [Y0, Y1), row 0 at the bottom (the
// game's textures).
struct RegionRect {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    bool operator==(const RegionRect&) const = default;
};

struct RegionLayout {
    int Value = 0;   // the region's value in the map
    int Width = 0;   // the map's size in texels
    int Height = 0;
    std::vector<RegionRect> Rects;
    bool operator==(const RegionLayout&) const = default;
};

// The rectangles over the texels holding `value` in a map of width x height values,
// one per texel, rows from the bottom; in the order they close (by row, then by run).
std::vector<RegionRect> ComputeRegionRects(std::span<const std::uint8_t> values, int width, int height, int value);

std::string FormatRegionLayouts(const std::vector<RegionLayout>& layouts, std::string_view comment = {});
// The layouts of a text; a line that is not whole numbers, whose size is not positive,
// whose rectangles are not in fours or one of them is empty or leaves the map, or
// whose value came before, is left out and named in `problems`.
std::vector<RegionLayout> ReadRegionLayouts(std::string_view text, std::vector<std::string>* problems = nullptr);

// The texture coordinate of the middle of the rectangles' texels on a map of that size;
// the map's middle when there are none.
glm::vec2 RegionRectsCentre(const std::vector<RegionRect>& rects, int width, int height);

}  // namespace game::coloring
