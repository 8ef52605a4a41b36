#pragma once
// The description of a picture to colour, as authored in content/pictures: its size,
// the mask channel, the line art, and its regions (one colour each) with their slot
// masks, slot counts and one anchor per slot. Textures are named by catalogue key.
// A level builds the picture's objects from this.

#include <algorithm>
#include <string>
#include <vector>

#include "game/coloring/coloring_channel_mask.h"
#include "game/configs/color_type.h"

namespace game::coloring {

// An anchor of a slot, in texels of the picture (row 0 at the top); where a pencil
// lands and where the hit effect shows. Named "part_" + slot.
struct PicturePoint {
    std::string Name;
    int X = 0;
    int Y = 0;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("X", X);
        v("Y", Y);
    }
};

// One colourable region of a picture, all of one colour.
struct ColoringPartData {
    ColorType Color = ColorType::None;
    std::string Main;        // the region's coloured image
    std::string Mask;        // the slot mask: slot k of n is the level k/(n-1) in the picture's channel
    int MaskParts = 5;       // number of slots n
    std::string Region;      // the map of the picture's regions
    int RegionValue = 0;     // this region's texels hold this value in the map's first channel
    std::vector<PicturePoint> PointsPositions;  // one per slot, index = slot
    // The text asset of the map's region layouts (game/coloring/region_layout.h), baked
    // by the picture tool; without it (older data) a level scans the map.
    std::string Layout;

    // The slot count in use: a negative count in data means no slots.
    int SlotCount() const { return std::max(MaskParts, 0); }

    template <class V>
    void Visit(V& v) {
        v("Color", Color);
        v("Main", Main);
        v("Mask", Mask);
        v("MaskParts", MaskParts);
        v("Region", Region);
        v("RegionValue", RegionValue);
        v("PointsPositions", PointsPositions);
        v("Layout", Layout);
    }
};

struct PictureData {
    std::string Name;
    int Width = 0;
    int Height = 0;
    ColoringChannelMask ChannelMask = ColoringChannelMask::R;
    std::string Lines;  // the line art shown before the regions are coloured
    std::vector<ColoringPartData> Parts;

    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Width", Width);
        v("Height", Height);
        v("ChannelMask", ChannelMask);
        v("Lines", Lines);
        v("Parts", Parts);
    }
};

// What is wrong with a picture description, one line each (empty when it is usable):
// a size that is not positive, a channel other than R, G, B, a region without a colour
// or mask, an anchor count that differs from the slot count, an anchor outside the
// picture.
std::vector<std::string> CheckPicture(const PictureData& picture);

}  // namespace game::coloring
