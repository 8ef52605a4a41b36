// Draws the pictures to colour and writes them with their masks into the content
// folder: picturegen CONTENT_DIR. Deterministic: the same build writes the same files.
//
// Each picture is a list of regions drawn in order (a later region covers an earlier
// one); each region is a union of simple shapes with one pencil colour, a mask type and
// a slot count. From that come:
//   <name>/regions.png  the region map (region i holds RegionValue(i), background 0)
//   <name>/lines.png    the line art: the region borders on white paper
//   <name>/paint.png    the picture coloured in (each region's coloured image, and the
//                       gallery's picture)
//   masks/masks_<j>.png the slot masks of three pictures merged into R, G and B
//   <name>/layout.txt   where each region's texels lie (game/coloring/region_layout.h)
//   coloring_config.json the pictures' data (ColoringConfig)
// and the pictures' entries (label "pictures") in CONTENT_DIR/catalogue.json.
//
// It also draws the panels' icons (label "icons") into CONTENT_DIR/icons: the key part,
// the video sign and the pencil case. The key part and the video sign are white on
// transparent, so the panel's image colour tints them; the pencil case keeps its colours.
// And the pencil skins' textures (label "skins") into CONTENT_DIR/skins: grey on white,
// so the skin's colour tints them. And the rewards' icons (label "rewards") into
// CONTENT_DIR/rewards: a pencil of each skin (the epic ones banded in gold) and the coins.
// And the shop's skin icons (label "shop") into CONTENT_DIR/shop: for each look of
// CONTENT_DIR/resources/ShopSkins.json its frame, decoration or column in the look's
// colours ("<name>_icon") and greyed with a padlock ("<name>_locked").

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>

#include "game/coloring/coloring_config.h"
#include "game/coloring/region_layout.h"
#include "platform/json/serializer.h"
#include "tools/masktool/image.h"
#include "tools/masktool/mask_baker.h"

namespace {

using game::ColorType;
using namespace tools::masktool;

// Side of every picture, in texels. The coordinates in Pictures() are given in this space, and the
// slot masks share the size, which MergeMaskChannels requires.
constexpr int kSize = 256;
// UpdateCatalogue finds the lines of an earlier run by these five labels. Changing one would leave
// the old lines in place next to the new ones, and the catalogue would list the same keys twice.
constexpr const char* kLabel = "pictures";
constexpr const char* kIconLabel = "icons";
constexpr const char* kSkinLabel = "skins";
constexpr const char* kRewardLabel = "rewards";
constexpr const char* kShopLabel = "shop";

// One of three forms in the same fields; kind decides how they are read. The field order matters,
// because Circle, Oval, Box and Poly fill it by position.
struct Shape {
    enum Kind { Ellipse, Rect, Polygon } kind = Rect;
    float A = 0, B = 0, C = 0, D = 0;  // ellipse: cx, cy, rx, ry; rect: x0, y0, x1, y1
    std::vector<float> Points;          // polygon: x0, y0, x1, y1, ...

    bool Contains(float x, float y) const {
        switch (kind) {
            case Ellipse: {
                const float dx = (x - A) / C, dy = (y - B) / D;
                return dx * dx + dy * dy <= 1.0f;
            }
            // The upper bounds are left out, so two boxes that share an edge never both hold a
            // point. Draw tests texel centres, so Box(0, 208, 256, 256) covers rows 208 to 255.
            case Rect: return x >= A && x < C && y >= B && y < D;
            case Polygon: {
                // Even-odd rule: each edge that crosses the height y to the right of x flips the
                // answer, and an odd count is inside. In a square from 0 to 10, the point (5, 5)
                // has the right edge ahead of it and the left one behind, one crossing, so it is
                // inside.
                bool inside = false;
                const size_t n = Points.size() / 2;
                for (size_t i = 0, j = n - 1; i < n; j = i++) {
                    const float xi = Points[2 * i], yi = Points[2 * i + 1], xj = Points[2 * j], yj = Points[2 * j + 1];
                    // The first test holds only when the edge's ends lie on different sides of y,
                    // so yj - yi is not zero in the division and level edges are passed over.
                    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
                }
                return inside;
            }
        }
        return false;
    }
};

Shape Circle(float cx, float cy, float r) { return {Shape::Ellipse, cx, cy, r, r, {}}; }
Shape Oval(float cx, float cy, float rx, float ry) { return {Shape::Ellipse, cx, cy, rx, ry, {}}; }
Shape Box(float x0, float y0, float x1, float y1) { return {Shape::Rect, x0, y0, x1, y1, {}}; }
Shape Poly(std::vector<float> points) { return {Shape::Polygon, 0, 0, 0, 0, std::move(points)}; }

// The shapes are joined, so an overlap inside a region draws no line. Parts must leave every slot
// at least one visible texel, because main stops on the warning an empty slot gives.
struct Region {
    std::string Name;
    ColorType Color;
    MaskType Type;
    int Parts;
    std::vector<Shape> Shapes;
};

// Extra strokes of the line art that are no region border (whiskers, a smile).
struct Stroke {
    float X0, Y0, X1, Y1;
};

// A region's place in Regions fixes what it covers, its RegionValue and its position among the
// parts in the config.
struct Picture {
    std::string Name;
    std::vector<Region> Regions;
    std::vector<Stroke> Strokes;
};

// Index 0 gives 20 and index 6 gives 140, so the background's 0 is never used. The map stores the
// value in one byte: index 11 gives 240 and is the last that fits.
int RegionValue(size_t index) { return static_cast<int>(index + 1) * 20; }

// Used for the coloured pictures and for the pencils among the icons, so both show the same shade.
// A colour without a case becomes plain white.
Color Paint(ColorType color) {
    switch (color) {
        case ColorType::Red: return {226, 58, 52, 255};
        case ColorType::Green: return {76, 175, 80, 255};
        case ColorType::Blue: return {66, 133, 244, 255};
        case ColorType::Orange: return {245, 145, 45, 255};
        case ColorType::Pink: return {240, 128, 180, 255};
        case ColorType::Yellow: return {252, 210, 60, 255};
        case ColorType::Violet: return {142, 84, 204, 255};
        case ColorType::White: return {250, 250, 250, 255};
        case ColorType::Grey: return {150, 150, 156, 255};
        default: return {255, 255, 255, 255};
    }
}

// The position in this list ends up in the output: it becomes the item's Id and picks the mask
// sheet and its channel. Adding a picture at the end leaves the ones before it unchanged, while
// inserting or removing one shifts all that follow.
std::vector<Picture> Pictures() {
    using MT = MaskType;
    std::vector<Picture> list;
    list.push_back({"house",
                    {{"grass", ColorType::Green, MT::Horizontal, 5, {Box(0, 208, 256, 256)}},
                     {"chimney", ColorType::Grey, MT::Vertical, 1, {Box(158, 52, 184, 110)}},
                     {"wall", ColorType::Yellow, MT::Horizontal, 4, {Box(52, 120, 204, 214)}},
                     {"roof", ColorType::Red, MT::Sectors, 3, {Poly({36, 124, 128, 46, 220, 124})}},
                     {"door", ColorType::Violet, MT::Vertical, 2, {Box(110, 152, 146, 214)}},
                     {"windows", ColorType::Blue, MT::Horizontal, 2, {Box(66, 138, 98, 170), Box(158, 138, 190, 170)}}},
                    {}});
    // The four apples fill a 2 x 2 grid, one slot each: together they span x 86 to 169 and y 80 to
    // 149, so the cells part after x 127 and y 114, between the circles.
    list.push_back({"tree",
                    {{"ground", ColorType::Green, MT::Horizontal, 4, {Oval(128, 250, 150, 34)}},
                     {"trunk", ColorType::Orange, MT::Vertical, 3, {Box(112, 140, 144, 232)}},
                     {"crown", ColorType::Green, MT::Sectors, 5,
                      {Circle(128, 86, 56), Circle(82, 118, 40), Circle(174, 118, 40), Circle(128, 132, 40)}},
                     {"apples", ColorType::Red, MT::HorizontalBlocks, 4,
                      {Circle(96, 96, 10), Circle(160, 90, 10), Circle(102, 140, 10), Circle(156, 138, 10)}}},
                    {}});
    // The bubbles lie at different heights, so three vertical bands give them one slot each: they
    // span y 28 to 94, and the first two bands end at y 50 and 72.
    list.push_back({"fish",
                    {{"water", ColorType::Blue, MT::Horizontal, 6, {Box(0, 196, 256, 256)}},
                     {"tail", ColorType::Yellow, MT::Vertical, 2, {Poly({70, 128, 22, 82, 22, 174})}},
                     {"body", ColorType::Orange, MT::HorizontalBlocks, 5, {Oval(136, 128, 76, 48)}},
                     {"fin", ColorType::Red, MT::Horizontal, 2, {Poly({108, 84, 150, 60, 166, 88})}},
                     {"eye", ColorType::Violet, MT::Vertical, 1, {Circle(180, 116, 9)}},
                     {"bubbles", ColorType::Blue, MT::Vertical, 3, {Circle(222, 60, 9), Circle(232, 34, 6), Circle(214, 88, 7)}}},
                    {{186, 146, 200, 140}}});
    // Neighbouring petals overlap, their centres being 38 to 40 apart with a radius of 22, so they
    // stay one connected ring around the centre. GrowSectors spreads only from texel to texel, and
    // a detached piece without a seed would get no slot.
    list.push_back({"flower",
                    {{"pot", ColorType::Red, MT::HorizontalBlocks, 3, {Poly({84, 196, 172, 196, 160, 252, 96, 252})}},
                     {"stem", ColorType::Green, MT::Vertical, 3, {Box(123, 110, 133, 198)}},
                     {"leaves", ColorType::Green, MT::Horizontal, 2, {Oval(102, 164, 22, 9), Oval(154, 150, 22, 9)}},
                     {"petals", ColorType::Pink, MT::Sectors, 5,
                      {Circle(128, 52, 22), Circle(160, 76, 22), Circle(148, 112, 22), Circle(108, 112, 22), Circle(96, 76, 22)}},
                     {"centre", ColorType::Yellow, MT::Vertical, 1, {Circle(128, 84, 18)}}},
                    {}});
    // The windows are one region with two bands. They span x 84 to 183, so the first band ends at
    // x 133, in the gap between them, and each window gets its own slot.
    list.push_back({"car",
                    {{"road", ColorType::Grey, MT::Horizontal, 5, {Box(0, 206, 256, 256)}},
                     {"body", ColorType::Red, MT::Horizontal, 5, {Box(28, 130, 228, 188), Poly({72, 131, 96, 86, 170, 86, 196, 131})}},
                     {"windows", ColorType::Blue, MT::Horizontal, 2, {Poly({84, 128, 102, 96, 124, 96, 124, 128}), Poly({134, 128, 134, 96, 164, 96, 184, 128})}},
                     {"wheels", ColorType::Violet, MT::Horizontal, 2, {Circle(76, 190, 22), Circle(182, 190, 22)}},
                     {"light", ColorType::Yellow, MT::Vertical, 1, {Oval(220, 146, 7, 9)}}},
                    {}});
    // Three vertical blocks make a 2 x 2 grid with one cell less in the last row: the sail's left
    // half is split into an upper and a lower slot, and its right half is a single slot.
    list.push_back({"boat",
                    {{"sea", ColorType::Blue, MT::Horizontal, 5,
                      {Poly({0, 196, 32, 186, 64, 196, 96, 186, 128, 196, 160, 186, 192, 196, 224, 186, 256, 196, 256, 256, 0, 256})}},
                     {"mast", ColorType::Orange, MT::Vertical, 2, {Box(124, 40, 132, 176)}},
                     {"sail", ColorType::Yellow, MT::VerticalBlocks, 3, {Poly({136, 48, 136, 164, 214, 164})}},
                     {"flag", ColorType::Green, MT::Horizontal, 1, {Poly({132, 40, 160, 48, 132, 56})}},
                     {"hull", ColorType::Red, MT::Horizontal, 4, {Poly({40, 172, 216, 172, 188, 212, 68, 212})}}},
                    {}});
    // Shapes may reach past the picture, since Draw only tests texels inside it: the near hill is
    // centred on y 256 and shows its upper half. A first region that fills the whole square leaves
    // no background.
    list.push_back({"sunset",
                    {{"sky", ColorType::Blue, MT::HorizontalBlocks, 6, {Box(0, 0, 256, 256)}},
                     {"sun", ColorType::Yellow, MT::Sectors, 4, {Circle(176, 118, 40)}},
                     {"cloud", ColorType::Pink, MT::Horizontal, 2, {Oval(64, 60, 34, 14), Oval(84, 50, 22, 14)}},
                     {"far hill", ColorType::Green, MT::Horizontal, 4, {Oval(70, 236, 140, 90)}},
                     {"near hill", ColorType::Green, MT::Horizontal, 3, {Oval(216, 256, 130, 64)}}},
                    {}});
    list.push_back({"cat",
                    {{"ears", ColorType::Orange, MT::Horizontal, 2, {Poly({52, 110, 66, 30, 118, 76}), Poly({204, 110, 190, 30, 138, 76})}},
                     {"inner ears", ColorType::Pink, MT::Horizontal, 2, {Poly({68, 92, 72, 50, 100, 76}), Poly({188, 92, 184, 50, 156, 76})}},
                     {"head", ColorType::Orange, MT::Sectors, 4, {Oval(128, 142, 92, 80)}},
                     {"eyes", ColorType::Green, MT::Horizontal, 2, {Oval(94, 128, 14, 18), Oval(162, 128, 14, 18)}},
                     {"nose", ColorType::Pink, MT::Vertical, 1, {Poly({116, 160, 140, 160, 128, 174})}}},
                    {{128, 174, 128, 186},
                     {128, 186, 112, 194},
                     {128, 186, 144, 194},
                     {40, 160, 100, 170},
                     {40, 184, 100, 178},
                     {216, 160, 156, 170},
                     {216, 184, 156, 178}}});
    list.push_back({"balloon",
                    {{"sky", ColorType::Blue, MT::HorizontalBlocks, 5, {Box(0, 0, 256, 256)}},
                     {"cloud", ColorType::Grey, MT::Horizontal, 2, {Oval(206, 56, 32, 13), Oval(222, 46, 20, 12)}},
                     {"envelope", ColorType::Red, MT::Sectors, 4, {Circle(120, 98, 64), Poly({68, 134, 172, 134, 140, 180, 100, 180})}},
                     {"stripe", ColorType::Yellow, MT::Vertical, 3, {Oval(120, 104, 22, 68)}},
                     {"basket", ColorType::Orange, MT::Horizontal, 2, {Box(102, 202, 138, 232)}}},
                    {{102, 180, 108, 202}, {138, 180, 132, 202}}});
    list.push_back({"rocket",
                    {{"space", ColorType::Violet, MT::Horizontal, 5, {Box(0, 0, 256, 256)}},
                     {"stars", ColorType::Yellow, MT::Vertical, 3, {Circle(42, 52, 8), Circle(212, 120, 7), Circle(56, 190, 7)}},
                     {"flame", ColorType::Orange, MT::Vertical, 2, {Poly({110, 186, 146, 186, 128, 244})}},
                     {"fins", ColorType::Red, MT::Horizontal, 2, {Poly({106, 140, 76, 204, 106, 190}), Poly({150, 140, 180, 204, 150, 190})}},
                     {"body", ColorType::Grey, MT::Horizontal, 4, {Box(104, 62, 152, 192)}},
                     {"nose", ColorType::Red, MT::Horizontal, 1, {Poly({104, 62, 128, 14, 152, 62})}},
                     {"window", ColorType::Blue, MT::Vertical, 1, {Circle(128, 104, 13)}}},
                    {}});
    list.push_back({"butterfly",
                    {{"meadow", ColorType::Green, MT::HorizontalBlocks, 4, {Box(0, 0, 256, 256)}},
                     {"upper wings", ColorType::Blue, MT::Sectors, 4, {Oval(82, 96, 52, 44), Oval(174, 96, 52, 44)}},
                     {"lower wings", ColorType::Violet, MT::Horizontal, 2, {Oval(92, 168, 36, 32), Oval(164, 168, 36, 32)}},
                     {"spots", ColorType::Yellow, MT::Horizontal, 2, {Circle(72, 92, 13), Circle(184, 92, 13)}},
                     {"body", ColorType::Orange, MT::Vertical, 2, {Oval(128, 132, 9, 62)}}},
                    {{124, 72, 106, 42}, {132, 72, 150, 42}}});
    list.push_back({"icecream",
                    {{"wall", ColorType::Pink, MT::Horizontal, 4, {Box(0, 0, 256, 256)}},
                     {"cone", ColorType::Orange, MT::Vertical, 3, {Poly({86, 132, 170, 132, 128, 242})}},
                     {"lower scoop", ColorType::Yellow, MT::Horizontal, 3, {Circle(128, 118, 44)}},
                     {"upper scoop", ColorType::Red, MT::Horizontal, 2, {Circle(128, 70, 34)}},
                     {"cherry", ColorType::Violet, MT::Vertical, 1, {Circle(128, 30, 11)}}},
                    {{128, 19, 140, 8}}});
    return list;
}

// Where a region's texels lie, in the game's texel rows (row 0 at the bottom), so a
// level need not scan the map.
game::coloring::RegionLayout BakedLayout(const Image& regions, int value) {
    // Image rows run from the top and the game's from the bottom, so the copy is turned over: row
    // 0 of the values is row 255 of a 256-row map. Red alone is enough, as the map is grey.
    std::vector<std::uint8_t> values(static_cast<size_t>(regions.Width) * static_cast<size_t>(regions.Height));
    for (int y = 0; y < regions.Height; ++y)
        for (int x = 0; x < regions.Width; ++x)
            values[static_cast<size_t>(y) * static_cast<size_t>(regions.Width) + static_cast<size_t>(x)] =
                regions.Get(x, regions.Height - 1 - y).R;
    return {value, regions.Width, regions.Height,
            game::coloring::ComputeRegionRects(values, regions.Width, regions.Height, value)};
}

// Ids is worked out first and the three images are drawn from it. Regions gets no ink, so its
// values stay exact, while Lines and Painted do get it.
struct Drawn {
    std::vector<int> Ids;  // region index + 1 per texel, 0 background
    Image Regions, Lines, Painted;
};

// Walks the stroke in steps of about half a texel, so no gap appears, and stamps a 2 x 2 dot at
// each. From (128, 19) to (140, 8) the length is 16.3, which makes 32 steps. Nothing here clips;
// the strokes in Pictures() keep their dots inside the picture.
void DrawLine(Image& image, const Stroke& s, Color color) {
    const float length = std::hypot(s.X1 - s.X0, s.Y1 - s.Y0);
    // At least one step, so that a stroke of no length draws a dot instead of dividing by zero.
    const int steps = std::max(1, static_cast<int>(length * 2));
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const int x = static_cast<int>(s.X0 + (s.X1 - s.X0) * t), y = static_cast<int>(s.Y0 + (s.Y1 - s.Y0) * t);
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx) image.Set(x + dx, y + dy, color);
    }
}

Drawn Draw(const Picture& picture) {
    Drawn d;
    d.Ids.assign(kSize * kSize, 0);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            for (size_t r = 0; r < picture.Regions.size(); ++r)
                for (const Shape& shape : picture.Regions[r].Shapes)
                    if (shape.Contains(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) {
                        // The region loop runs on after a match, so a later region overwrites the
                        // id; that is how it covers an earlier one. The break only skips the
                        // remaining shapes of the same region.
                        d.Ids[y * kSize + x] = static_cast<int>(r) + 1;
                        break;
                    }
    const Color ink{40, 36, 48, 255};
    const Color paper{252, 250, 244, 255};
    d.Regions = Image::Filled(kSize, kSize, kBlack);
    d.Lines = Image::Filled(kSize, kSize, kWhite);
    d.Painted = Image::Filled(kSize, kSize, paper);
    // Clamping lets an edge texel ask for neighbours outside the picture. It gets an edge texel
    // back, so the outside never counts as another region, and the edge needs its own test below.
    const auto id = [&](int x, int y) { return d.Ids[std::clamp(y, 0, kSize - 1) * kSize + std::clamp(x, 0, kSize - 1)]; };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const int here = id(x, y);
            if (here > 0) {
                d.Regions.Set(x, y, Grey(static_cast<std::uint8_t>(RegionValue(static_cast<size_t>(here - 1)))));
                d.Painted.Set(x, y, Paint(picture.Regions[static_cast<size_t>(here - 1)].Color));
            }
            // A border texel: a neighbour within one texel lies in another region; the
            // picture's edge outlines the regions that touch it.
            bool border = here > 0 && (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1);
            // The texels on both sides of a boundary see each other, so the line between two
            // regions is two texels wide, one in each. A background texel beside a region is inked
            // as well.
            for (int dy = -1; dy <= 1 && !border; ++dy)
                for (int dx = -1; dx <= 1 && !border; ++dx)
                    if (id(x + dx, y + dy) != here) border = true;
            if (border) {
                // The ink covers the fill set above but not the region map, so border texels still
                // belong to their region and take part in its slots.
                d.Lines.Set(x, y, ink);
                d.Painted.Set(x, y, ink);
            }
        }
    // Strokes come last, so that no fill lies over them, and stay out of Regions and therefore out
    // of the slot masks.
    for (const Stroke& s : picture.Strokes) {
        DrawLine(d.Lines, s, ink);
        DrawLine(d.Painted, s, ink);
    }
    return d;
}

// An icon: layers of shapes drawn in order on a transparent ground, each texel the
// average of 4x4 samples so the edges come out smooth.
struct IconLayer {
    // Only red, green and blue count: DrawIcon takes alpha from the coverage, so Fill.A has no
    // effect.
    Color Fill;
    std::vector<Shape> Shapes;
    std::vector<Shape> Holes;  // cut out of this layer's shapes
};

struct Icon {
    std::string Name;
    int Width, Height;
    std::vector<IconLayer> Layers;
};

Image DrawIcon(const Icon& icon) {
    Image image = Image::Filled(icon.Width, icon.Height, Color{0, 0, 0, 0});
    constexpr int kSamples = 4;
    for (int y = 0; y < icon.Height; ++y)
        for (int x = 0; x < icon.Width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
                    const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
                    const IconLayer* top = nullptr;
                    for (const IconLayer& layer : icon.Layers) {
                        const auto in = [&](const std::vector<Shape>& shapes) {
                            return std::any_of(shapes.begin(), shapes.end(), [&](const Shape& s) { return s.Contains(px, py); });
                        };
                        // The last layer that holds the point wins and hides those before it. A
                        // hole takes only its own layer out, and an earlier one can show through
                        // it.
                        if (in(layer.Shapes) && !in(layer.Holes)) top = &layer;
                    }
                    if (!top) continue;
                    r += top->Fill.R;
                    g += top->Fill.G;
                    b += top->Fill.B;
                    a += 1.0f;
                }
            // With nothing covered the texel stays transparent, and the division by a below never
            // meets zero.
            if (a == 0.0f) continue;
            // Colour averaged over the covered samples; coverage becomes alpha.
            image.Set(x, y, Color{static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                                  static_cast<std::uint8_t>(b / a),
                                  static_cast<std::uint8_t>(std::lround(255.0f * a / (kSamples * kSamples)))});
        }
    return image;
}

std::vector<Icon> Icons() {
    const Color white{255, 255, 255, 255};
    const Color shade{190, 190, 190, 255};
    const Color ink{40, 36, 48, 255};
    std::vector<Icon> list;
    // The same circle is cut from all three layers, since a hole affects no other layer; that
    // makes the key's eye transparent. The first, darker layer is larger than the white one over
    // it and shows as a rim.
    list.push_back({"key_part", 128, 128,
                    {{shade, {Circle(40, 64, 30), Box(58, 52, 120, 76), Box(92, 72, 106, 96), Box(108, 72, 120, 90)},
                      {Circle(40, 64, 11)}},
                     {white, {Circle(40, 64, 25), Box(60, 57, 115, 71), Box(96, 70, 102, 91), Box(110, 70, 115, 85)},
                      {Circle(40, 64, 11)}},
                     {shade, {Circle(40, 64, 13)}, {Circle(40, 64, 11)}}}});
    list.push_back({"video_icon", 128, 128,
                    {{white, {Box(10, 34, 84, 94), Poly({82, 64, 120, 38, 120, 90})}, {}},
                     {shade, {Poly({34, 50, 34, 78, 58, 64})}, {}}}});
    // The tutorial's hand: a pointing finger over a closed fist, outlined.
    list.push_back({"tutorial_hand", 128, 128,
                    {{ink, {Box(46, 6, 72, 70), Circle(59, 10, 13), Box(28, 56, 104, 122), Circle(34, 66, 12)}, {}},
                     {white, {Box(50, 10, 68, 70), Circle(59, 12, 9), Box(32, 60, 100, 118), Circle(36, 68, 8)}, {}},
                     {shade, {Box(72, 64, 74, 96), Box(86, 64, 88, 96)}, {}}}});
    // The pencil case: a blue case with three pencils standing in it.
    const auto pencil = [](float x, Color body) {
        const Color wood{236, 200, 150, 255};
        return std::vector<IconLayer>{{body, {Box(x, 60, x + 44, 200)}, {}},
                                      {wood, {Poly({x, 60, x + 44, 60, x + 22, 14})}, {}},
                                      {body, {Poly({x + 14, 28, x + 30, 28, x + 22, 14})}, {}}};
    };
    Icon pencilCase{"pencil_case", 420, 300, {}};
    // The pencils go in before the case, because later layers hide earlier ones. They stand 76
    // apart, which leaves 32 between neighbours.
    for (const auto& [x, colour] : std::vector<std::pair<float, Color>>{
             {112, Paint(ColorType::Red)}, {188, Paint(ColorType::Yellow)}, {264, Paint(ColorType::Green)}})
        for (IconLayer& layer : pencil(x, colour)) pencilCase.Layers.push_back(std::move(layer));
    pencilCase.Layers.push_back({ink, {Box(56, 128, 364, 288), Circle(56, 140, 12), Circle(364, 140, 12)}, {}});
    pencilCase.Layers.push_back({Color{52, 101, 196, 255}, {Box(62, 134, 358, 282)}, {}});
    pencilCase.Layers.push_back({Color{84, 134, 230, 255}, {Box(62, 134, 358, 170)}, {}});
    pencilCase.Layers.push_back({Color{250, 210, 70, 255}, {Box(190, 176, 230, 204)}, {}});
    list.push_back(std::move(pencilCase));
    return list;
}

// The skins' textures, opaque: the pencil's body wraps the texture once around each
// face (u) and from the tip's base to the top (v, image rows from the bottom).
std::vector<Icon> SkinTextures() {
    const Color white{255, 255, 255, 255};
    const Color band{150, 150, 150, 255};
    const Color sparkle{215, 215, 215, 255};
    std::vector<Icon> list;
    // The epic pencils: rings up the body with a diamond between each two.
    Icon stripes{"pencil_epic_stripes", 64, 128, {{white, {Box(0, 0, 64, 128)}, {}}}};
    IconLayer rings{band, {}, {}};
    IconLayer diamonds{sparkle, {}, {}};
    for (int ring = 0; ring < 4; ++ring) {
        // The pattern repeats every 32 units: rings begin at 8, 40, 72 and 104 and are 10 tall.
        // The first diamond runs from 23 to 35, between the ring that ends at 18 and the one that
        // starts at 40; the last is cut by the image's edge at 128.
        const float y = 8.0f + 32.0f * static_cast<float>(ring);
        rings.Shapes.push_back(Box(0, y, 64, y + 10));
        diamonds.Shapes.push_back(Poly({32, y + 15, 40, y + 21, 32, y + 27, 24, y + 21}));
    }
    stripes.Layers.push_back(std::move(rings));
    stripes.Layers.push_back(std::move(diamonds));
    list.push_back(std::move(stripes));
    return list;
}

// A pencil lying from bottom left to top right, in 128 x 128: `along` runs from the top end
// (0) to the point (1), `across` from one side (-1) to the other (1).
std::vector<float> PencilPoints(std::initializer_list<std::pair<float, float>> alongAcross) {
    constexpr float kTopX = 26, kTopY = 102, kPointX = 108, kPointY = 20, kHalfWidth = 14;
    const float dx = kPointX - kTopX, dy = kPointY - kTopY;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The axis turned by a quarter and scaled to half the width. With dx = 82 and dy = -82, nx and
    // ny are both about 9.9, so {1, 0} is the point (108, 20) and {0, 1} is about (35.9, 111.9),
    // on the lower right side. Values outside the ranges work too, and the pencils' outline uses
    // them.
    const float nx = -dy / length * kHalfWidth, ny = dx / length * kHalfWidth;
    std::vector<float> points;
    for (const auto& [along, across] : alongAcross) {
        points.push_back(kTopX + dx * along + nx * across);
        points.push_back(kTopY + dy * along + ny * across);
    }
    return points;
}

// Takes 60 per cent of each channel and drops the fraction: 226 becomes 135. The result is opaque
// whatever c.A was.
Color Darker(Color c) {
    return {static_cast<std::uint8_t>(c.R * 0.6f), static_cast<std::uint8_t>(c.G * 0.6f),
            static_cast<std::uint8_t>(c.B * 0.6f), 255};
}

std::vector<Icon> RewardIcons() {
    const Color ink{40, 36, 48, 255};
    const Color wood{236, 200, 150, 255};
    const Color gold{250, 196, 40, 255};
    const Color goldShade{214, 150, 20, 255};
    const Color shine{255, 238, 150, 255};
    std::vector<Icon> list;
    // The names become part of the file names and catalogue keys, as in crayon_red and
    // crayon_red_epic.
    const std::vector<std::pair<std::string, ColorType>> colours = {
        {"red", ColorType::Red},   {"green", ColorType::Green},   {"blue", ColorType::Blue},
        {"orange", ColorType::Orange}, {"pink", ColorType::Pink}, {"yellow", ColorType::Yellow},
        {"violet", ColorType::Violet}};
    for (bool epic : {false, true})
        for (const auto& [name, colour] : colours) {
            const Color body = Paint(colour);
            Icon icon{"crayon_" + name + (epic ? "_epic" : ""), 128, 128, {}};
            // The outline is a slightly larger silhouette under everything else: 1.2 across is
            // 16.8 units against 14 for the body, and the point runs on to 1.05. It must stay the
            // first layer.
            icon.Layers.push_back(
                {ink, {Poly(PencilPoints({{-0.03f, -1.2f}, {0.72f, -1.2f}, {1.05f, 0}, {0.72f, 1.2f}, {-0.03f, 1.2f}}))}, {}});
            icon.Layers.push_back({body, {Poly(PencilPoints({{0, -1}, {0.72f, -1}, {0.72f, 1}, {0, 1}}))}, {}});
            icon.Layers.push_back({Darker(body), {Poly(PencilPoints({{0, 0.35f}, {0.72f, 0.35f}, {0.72f, 1}, {0, 1}}))}, {}});
            icon.Layers.push_back({wood, {Poly(PencilPoints({{0.72f, -1}, {1, 0}, {0.72f, 1}}))}, {}});
            // The wooden cone narrows from 1 to 0 between 0.72 and 1, so at 0.9 its half width is
            // 0.1 / 0.28, about 0.36. The tip starts with that width, and its sides follow the
            // cone's.
            icon.Layers.push_back(
                {epic ? gold : body, {Poly(PencilPoints({{0.9f, -0.36f}, {1, 0}, {0.9f, 0.36f}}))}, {}});
            if (epic) {
                IconLayer bands{gold, {}, {}};
                // Each band is 0.06 long, so the last one ends at 0.66, short of the cone at 0.72.
                for (float at : {0.12f, 0.36f, 0.6f})
                    bands.Shapes.push_back(Poly(PencilPoints({{at, -1}, {at + 0.06f, -1}, {at + 0.06f, 1}, {at, 1}})));
                icon.Layers.push_back(std::move(bands));
                icon.Layers.push_back({shine, {Poly({18, 14, 22, 24, 32, 28, 22, 32, 18, 42, 14, 32, 4, 28, 14, 24})}, {}});
            }
            list.push_back(std::move(icon));
        }
    // The coins: a stack of three, and one coin for small places.
    const auto coin = [&](float cx, float cy, float r) {
        return std::vector<IconLayer>{{ink, {Circle(cx, cy, r + 3)}, {}},
                                      {goldShade, {Circle(cx, cy, r)}, {}},
                                      {gold, {Circle(cx - r * 0.08f, cy - r * 0.08f, r * 0.82f)}, {}},
                                      {goldShade, {Box(cx - r * 0.12f, cy - r * 0.45f, cx + r * 0.12f, cy + r * 0.45f)}, {}}};
    };
    Icon coins{"coins", 128, 128, {}};
    // The upper coin comes last and overlaps the two below it: its centre is about 41 from theirs,
    // less than two radii of 28.
    for (const auto& [cx, cy] : std::vector<std::pair<float, float>>{{44, 84}, {84, 84}, {64, 48}})
        for (IconLayer& layer : coin(cx, cy, 28)) coins.Layers.push_back(std::move(layer));
    list.push_back(std::move(coins));
    Icon coinsSmall{"coins_small", 64, 64, coin(32, 32, 26)};
    list.push_back(std::move(coinsSmall));
    return list;
}

// "#RRGGBB" to a colour; grey for anything else.
Color FromHex(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') return {128, 128, 128, 255};
    // Reads the two digits at the given position: "#FF8000" gives 255, 128 and 0.
    const auto byte = [&hex](size_t at) { return static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)); };
    return {byte(1), byte(3), byte(5), 255};
}

// Squeezes the brightness into 90 to about 175, which is lighter than the padlock's ink and darker
// than its keyhole. For (226, 58, 52) the grey is 107 and the result 90 + 35 = 125.
Color Greyed(Color c) {
    const auto grey = static_cast<std::uint8_t>(0.3f * c.R + 0.59f * c.G + 0.11f * c.B);
    const auto mid = static_cast<std::uint8_t>(90 + grey / 3);
    return {mid, mid, mid, 255};
}

// One skin's picture in 128 x 128 (y down): its shape in the body and accent colours.
std::vector<IconLayer> SkinShapeLayers(const std::string& shape, Color body, Color accent) {
    const Color paper{250, 246, 236, 255};
    // A name that matches none of these tests falls through to the column at the end.
    if (shape == "frame")
        return {{body, {Box(14, 14, 114, 114)}, {Box(32, 32, 96, 96)}},
                {paper, {Box(32, 32, 96, 96)}, {}},
                {accent, {Circle(14, 14, 8), Circle(114, 14, 8), Circle(14, 114, 8), Circle(114, 114, 8)}, {}},
                {Darker(body), {Poly({32, 96, 56, 64, 72, 80, 84, 70, 96, 84, 96, 96})}, {}},
                {accent, {Circle(76, 48, 8)}, {}}};
    if (shape == "vase")
        return {{accent, {Box(36, 104, 92, 116)}, {}},
                {body, {Oval(64, 76, 30, 28), Box(54, 30, 74, 56)}, {}},
                {accent, {Box(48, 24, 80, 32), Box(40, 72, 88, 78)}, {}}};
    if (shape == "plant")
        return {{accent, {Poly({42, 78, 86, 78, 78, 114, 50, 114})}, {}},
                {body, {Circle(64, 46, 24), Circle(42, 60, 17), Circle(86, 60, 17)}, {}},
                {Darker(body), {Box(62, 56, 66, 80)}, {}}};
    if (shape == "statue")
        return {{accent, {Box(36, 104, 92, 116)}, {}},
                {body, {Box(46, 58, 82, 104), Circle(64, 40, 16)}, {}},
                {Darker(body), {Box(46, 58, 82, 64)}, {}}};
    // column
    return {{accent, {Box(36, 14, 92, 28), Box(36, 102, 92, 116)}, {}},
            {body, {Box(46, 28, 82, 102)}, {}},
            {Darker(body), {Box(54, 30, 58, 100), Box(62, 30, 66, 100), Box(70, 30, 74, 100)}, {}}};
}

// The shop's icons for the looks listed in the skins' resource, each plain and locked.
bool ShopIcons(const std::filesystem::path& content, std::vector<Icon>& out) {
    const auto path = content / "resources" / "ShopSkins.json";
    // With exceptions turned off, an unreadable or malformed file yields a discarded value, which
    // the test below reports in the same way as a missing list.
    const nlohmann::json document = nlohmann::json::parse(std::ifstream(path), nullptr, false);
    if (document.is_discarded() || !document.contains("m_looks") || !document["m_looks"].is_array()) {
        std::cerr << "picturegen: " << path.string() << " has no \"m_looks\" list\n";
        return false;
    }
    const Color ink{40, 36, 48, 255};
    for (const auto& look : document["m_looks"]) {
        const std::string key = look.value("Key", "");
        // main puts "Shop/" in front again when it writes the catalogue key, so it is taken off
        // here: "Shop/oak" gives the file oak_icon.png and the key Shop/oak_icon. A key without
        // the prefix is used whole.
        const std::string name = key.rfind("Shop/", 0) == 0 ? key.substr(5) : key;
        if (name.empty()) continue;
        // A look with no Shape entry is a frame, and one with no colour gets the plain grey that
        // FromHex returns for an empty string.
        const std::string shape = look.value("Shape", "frame");
        const Color body = FromHex(look.value("Color", ""));
        const Color accent = FromHex(look.value("Accent", ""));
        out.push_back({name + "_icon", 128, 128, SkinShapeLayers(shape, body, accent)});
        // Greying the two colours is enough for the shaded parts as well, because SkinShapeLayers
        // derives them from the body colour it is given.
        Icon locked{name + "_locked", 128, 128, SkinShapeLayers(shape, Greyed(body), Greyed(accent))};
        // The lower part of this ring merges into the box added next, which has the same ink; what
        // stands out above is the shackle.
        locked.Layers.push_back({ink, {Circle(64, 66, 18)}, {Circle(64, 66, 11)}});
        locked.Layers.push_back({ink, {Box(44, 70, 84, 104)}, {}});
        locked.Layers.push_back({Color{200, 200, 200, 255}, {Circle(64, 84, 5), Box(62, 84, 66, 96)}, {}});
        out.push_back(std::move(locked));
    }
    return true;
}

std::string SkinKey(const std::string& name) { return "Skins/" + name; }
std::string RewardKey(const std::string& name) { return "Rewards/" + name; }

// Builds the names for both the catalogue entries and the references in the config, so the two
// agree. They carry no file ending.
std::string Key(const std::string& picture, const std::string& file) { return "Pictures/" + picture + "/" + file; }

// The images a level decodes as it starts (line art, coloured picture, slot masks) keep
// all four channels with their rows unfiltered: the game reads RGBA, and the decoder then
// copies rows instead of undoing filters and widening each texel, for a few hundred bytes
// more on these flat colours.
bool SaveForDecoding(const std::string& path, const Image& image) {
    // stb keeps this setting in a global variable. It goes back to -1, where stb chooses a filter
    // per row, right after the write; otherwise the images written later in the run would go
    // unfiltered too.
    stbi_write_force_png_filter = 0;
    const bool ok = !image.Empty() && stbi_write_png(path.c_str(), image.Width, image.Height, 4, image.Rgba.data(), image.Width * 4);
    stbi_write_force_png_filter = -1;
    if (!ok) std::cerr << "picturegen: cannot write " << path << "\n";
    return ok;
}

bool Save(const std::string& path, const Image& image) {
    std::string error;
    if (!SavePng(path, image, error)) {
        std::cerr << "picturegen: " << error << "\n";
        return false;
    }
    return true;
}

// UpdateCatalogue recognises these lines on the next run by the four leading spaces and the exact
// spelling of the labels part, so the two must change together. Nothing is escaped, so keys and
// paths must hold no quotes or backslashes. The comma between entries is added when the file is
// put together.
std::string EntryLine(const std::string& key, const std::string& type, const std::string& path,
                      const char* label = kLabel) {
    return "    {\"key\": \"" + key + "\", \"name\": \"" + key + "\", \"labels\": [\"" + label + "\"], \"type\": \"" + type +
           "\", \"path\": \"" + path + "\"}";
}

// Replaces the generated lines of the catalogue (one entry per line, labelled
// "pictures", "icons", "skins", "rewards" or "shop") and keeps every other line as it is.
bool UpdateCatalogue(const std::string& path, const std::vector<std::string>& entries) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "picturegen: cannot read " << path << "\n";
        return false;
    }
    // The lines before the first entry, the entries to keep, and everything after the entries.
    // They are written back in that order, with the new entries behind the kept ones.
    std::vector<std::string> head, kept, tail;
    std::string line;
    size_t entryLines = 0;
    bool inEntries = false, afterEntries = false;
    while (std::getline(in, line)) {
        const bool isEntry = line.rfind("    {", 0) == 0;
        if (isEntry && !afterEntries) {
            inEntries = true;
            // Counted before generated lines are dropped, because the number is compared with the
            // entries of the file as it stands.
            ++entryLines;
            const auto generated = [&line](const char* label) {
                return line.find("\"labels\": [\"" + std::string(label) + "\"]") != std::string::npos;
            };
            if (generated(kLabel) || generated(kIconLabel) || generated(kSkinLabel) || generated(kRewardLabel) ||
                generated(kShopLabel))
                continue;
            // Commas go back in by position at the end, since the line that was last in the list
            // may not be last any more.
            if (!line.empty() && line.back() == ',') line.pop_back();
            kept.push_back(line);
        } else if (inEntries || afterEntries) {
            // The first other line after the entries closes the list. An entry that follows it
            // goes to the tail uncounted, and the count check below then refuses the file.
            afterEntries = true;
            tail.push_back(line);
        } else {
            head.push_back(line);
        }
    }
    // Checks the reading by lines against a real parse. Two entries on one line, for example, make
    // the counts differ, and the file is left alone.
    const nlohmann::json before = nlohmann::json::parse(std::ifstream(path), nullptr, false);
    if (before.is_discarded() || !before.contains("entries") || before["entries"].size() != entryLines) {
        std::cerr << "picturegen: " << path << " is not one entry per line; add these entries by hand:\n";
        for (const auto& e : entries) std::cerr << e << "\n";
        return false;
    }
    for (const auto& e : entries) kept.push_back(e);
    std::ostringstream out;
    for (const auto& h : head) out << h << "\n";
    for (size_t i = 0; i < kept.size(); ++i) out << kept[i] << (i + 1 < kept.size() ? ",\n" : "\n");
    for (const auto& t : tail) out << t << "\n";
    // Parsed once more before the file is truncated. A catalogue whose list is empty ends here:
    // with no entry line, all its lines count as head, the new entries would follow the closing
    // brace, and the text does not parse.
    if (nlohmann::json::parse(out.str(), nullptr, false).is_discarded()) {
        std::cerr << "picturegen: the updated catalogue would not parse; left as it was\n";
        return false;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << out.str();
    return true;
}

}  // namespace

// Returns 2 for wrong usage, 1 when a step fails and 0 at the end. The catalogue is updated last,
// so a run that fails earlier leaves it as it was, although images may already have been replaced.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: picturegen CONTENT_DIR\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path content(argv[1]);
    const fs::path root = content / "pictures";
    const std::vector<Picture> pictures = Pictures();
    // Rounds up to whole sheets of three: 12 pictures give 14 / 3 = 4 sheets, and 13 would give 5.
    const int maskCount = static_cast<int>((pictures.size() + 2) / 3);
    std::vector<Image> greyMasks;
    std::vector<std::string> entries;
    game::coloring::ColoringConfig config;

    for (size_t p = 0; p < pictures.size(); ++p) {
        const Picture& picture = pictures[p];
        const Drawn drawn = Draw(picture);
        const std::string dir = (root / picture.Name).string();
        fs::create_directories(dir);
        if (!Save(dir + "/regions.png", drawn.Regions) || !SaveForDecoding(dir + "/lines.png", drawn.Lines) ||
            !SaveForDecoding(dir + "/paint.png", drawn.Painted))
            return 1;
        for (const char* file : {"lines", "paint", "regions"})
            entries.push_back(EntryLine(Key(picture.Name, file), "Sprite", "pictures/" + picture.Name + "/" + file + ".png"));

        // Must agree with pick() further down, which reads sheet m, channel c from picture m * 3 +
        // c. Picture 7 goes to sheet 2, channel 1, and 2 * 3 + 1 = 7 finds it again.
        const int maskIndex = static_cast<int>(p / 3);
        const auto channel = static_cast<game::coloring::ColoringChannelMask>(p % 3);
        const std::string maskKey = "Pictures/masks/masks_" + std::to_string(maskIndex);

        game::coloring::ColoringItem item;
        item.Id = static_cast<int>(p);
        item.Texture = Key(picture.Name, "paint");
        item.PartReward = 1;
        item.FullReward = 50;
        item.Picture.Name = picture.Name;
        item.Picture.Width = kSize;
        item.Picture.Height = kSize;
        item.Picture.ChannelMask = channel;
        item.Picture.Lines = Key(picture.Name, "lines");

        // One mask serves all regions of the picture. White stays where no region lies, but it is
        // also the last level of each region with several slots, so the mask can only be read
        // together with the region map.
        Image mask = Image::Filled(kSize, kSize, kWhite);
        std::vector<game::coloring::RegionLayout> layouts;
        for (size_t r = 0; r < picture.Regions.size(); ++r) {
            const Region& region = picture.Regions[r];
            RegionSelect select;
            select.Value = RegionValue(r);
            // Scanning the finished map instead of the shapes yields only visible texels, without
            // those a later region covers. The hits of two regions never overlap, so painting one
            // leaves the other's slots intact.
            const std::vector<Texel> hits = ScanRegion(drawn.Regions, select);
            const BakeResult baked = CreateMask(mask, hits, region.Type, region.Parts);
            // A warning is as final as an error here: it means a slot without texels, which nobody
            // could colour in. A region that later ones cover completely fails with an error
            // instead.
            if (!baked.Ok || !baked.Warnings.empty()) {
                std::cerr << "picturegen: " << picture.Name << " / " << region.Name << ": "
                          << (baked.Ok ? baked.Warnings.front() : baked.Error) << "\n";
                return 1;
            }
            game::coloring::ColoringPartData part;
            part.Color = region.Color;
            part.Main = Key(picture.Name, "paint");
            part.Mask = maskKey;
            // Needed to turn a level back into a slot: 128 is slot 2 of 5 but slot 1 of 3.
            part.MaskParts = region.Parts;
            part.Region = Key(picture.Name, "regions");
            part.RegionValue = RegionValue(r);
            // The anchors count rows from the top, as the image does, while the layout built below
            // counts them from the bottom.
            part.PointsPositions = baked.Anchors;
            part.Layout = Key(picture.Name, "layout");
            layouts.push_back(BakedLayout(drawn.Regions, RegionValue(r)));
            item.Picture.Parts.push_back(std::move(part));
        }
        std::ofstream(dir + "/layout.txt", std::ios::binary | std::ios::trunc)
            << game::coloring::FormatRegionLayouts(
                   layouts, "written by picturegen: value, map size, then x0 y0 x1 y1 of each rectangle (rows from the bottom)");
        entries.push_back(EntryLine(Key(picture.Name, "layout"), "Text", "pictures/" + picture.Name + "/layout.txt"));
        greyMasks.push_back(std::move(mask));
        config.Items().push_back(std::move(item));
    }

    fs::create_directories(root / "masks");
    for (int m = 0; m < maskCount; ++m) {
        const Image black = Image::Filled(kSize, kSize, kBlack);
        // Fills the unused channels of an incomplete last sheet with black; 13 pictures would
        // leave two such channels. It returns a reference, so black has to live until the merge is
        // done.
        const auto pick = [&](int c) -> const Image& {
            const size_t index = static_cast<size_t>(m * 3 + c);
            return index < greyMasks.size() ? greyMasks[index] : black;
        };
        std::string error;
        const auto merged = MergeMaskChannels(pick(0), pick(1), pick(2), error);
        if (!merged) {
            std::cerr << "picturegen: " << error << "\n";
            return 1;
        }
        const std::string name = "masks_" + std::to_string(m);
        if (!SaveForDecoding((root / "masks" / (name + ".png")).string(), *merged)) return 1;
        entries.push_back(EntryLine("Pictures/masks/" + name, "Sprite", "pictures/masks/" + name + ".png"));
    }

    // Each picture is checked before the config is written. All problems of the first faulty one
    // are printed, and then the run stops.
    for (const auto& item : config.Items()) {
        const auto problems = game::coloring::CheckPicture(item.Picture);
        for (const auto& problem : problems) std::cerr << "picturegen: " << problem << "\n";
        if (!problems.empty()) return 1;
    }
    nlohmann::json document = platform::json::ToJson(config);
    document["$type"] = "ColoringConfig";
    std::ofstream(root / "coloring_config.json", std::ios::binary | std::ios::trunc) << document.dump(1) << "\n";
    entries.push_back(EntryLine(game::coloring::ColoringConfig::AssetName, "Config", "pictures/coloring_config.json"));

    fs::create_directories(content / "icons");
    const std::vector<Icon> icons = Icons();
    for (const Icon& icon : icons) {
        if (!Save((content / "icons" / (icon.Name + ".png")).string(), DrawIcon(icon))) return 1;
        // Icon keys are the bare name, without a folder in front as the other groups have. The
        // label is passed because EntryLine otherwise uses the one for pictures.
        entries.push_back(EntryLine(icon.Name, "Sprite", "icons/" + icon.Name + ".png", kIconLabel));
    }

    fs::create_directories(content / "skins");
    const std::vector<Icon> skins = SkinTextures();
    for (const Icon& skin : skins) {
        if (!Save((content / "skins" / (skin.Name + ".png")).string(), DrawIcon(skin))) return 1;
        entries.push_back(EntryLine(SkinKey(skin.Name), "Sprite", "skins/" + skin.Name + ".png", kSkinLabel));
    }

    fs::create_directories(content / "rewards");
    const std::vector<Icon> rewards = RewardIcons();
    for (const Icon& reward : rewards) {
        if (!Save((content / "rewards" / (reward.Name + ".png")).string(), DrawIcon(reward))) return 1;
        entries.push_back(EntryLine(RewardKey(reward.Name), "Sprite", "rewards/" + reward.Name + ".png", kRewardLabel));
    }

    fs::create_directories(content / "shop");
    std::vector<Icon> shopIcons;
    // Comes after the other groups have been written, so a missing list of looks stops the run
    // with those files in place but the catalogue not yet updated.
    if (!ShopIcons(content, shopIcons)) return 1;
    for (const Icon& icon : shopIcons) {
        if (!Save((content / "shop" / (icon.Name + ".png")).string(), DrawIcon(icon))) return 1;
        entries.push_back(EntryLine("Shop/" + icon.Name, "Sprite", "shop/" + icon.Name + ".png", kShopLabel));
    }

    // By now every file the new entries name has been handled, and the lines of all five groups
    // are replaced in one go. Leaving a group out of entries would drop its lines from the
    // catalogue.
    if (!UpdateCatalogue((content / "catalogue.json").string(), entries)) return 1;
    std::cout << "picturegen: " << pictures.size() << " pictures written to " << root.string() << ", " << icons.size()
              << " icons to " << (content / "icons").string() << ", " << skins.size() << " skin textures to "
              << (content / "skins").string() << ", " << rewards.size() << " reward icons to "
              << (content / "rewards").string() << ", " << shopIcons.size() << " shop icons to "
              << (content / "shop").string() << "\n";
    return 0;
}
