/*
 * Checks a picture description and collects a line of text for each problem found. It does not
 * stop at the first one, so a single call reports the faults of the picture and of all its regions
 * together. The description itself is left unchanged.
 */
#include "game/coloring/picture_data.h"

#include "platform/log/log.h"

namespace game::coloring {

std::vector<std::string> CheckPicture(const PictureData& picture) {
    std::vector<std::string> problems;
    const std::string name = picture.Name.empty() ? std::string("(unnamed)") : picture.Name;
    if (picture.Width <= 0 || picture.Height <= 0)
        problems.push_back(platform::Str("picture ", name, ": size ", picture.Width, "x", picture.Height, " is not positive"));
    // Compared as a number, since an enum can hold a value that matches none of its names.
    const int channel = static_cast<int>(picture.ChannelMask);
    if (channel < 0 || channel > 2)
        problems.push_back(platform::Str("picture ", name, ": channel ", channel, " is not R (0), G (1) or B (2)"));
    if (picture.Parts.empty()) problems.push_back(platform::Str("picture ", name, ": no regions"));
    for (size_t i = 0; i < picture.Parts.size(); ++i) {
        const ColoringPartData& part = picture.Parts[i];
        const std::string where = platform::Str("picture ", name, " region ", i);
        const int color = static_cast<int>(part.Color);
        if (color <= static_cast<int>(ColorType::None) || color >= static_cast<int>(ColorType::Count))
            problems.push_back(platform::Str(where, ": colour ", color, " is not a pencil colour"));
        if (part.Mask.empty()) problems.push_back(platform::Str(where, ": no mask"));
        if (part.Main.empty()) problems.push_back(platform::Str(where, ": no coloured image"));
        if (part.MaskParts < 0) problems.push_back(platform::Str(where, ": slot count ", part.MaskParts, " is negative"));
        // Uses SlotCount, not MaskParts: a count of -2 without anchors is reported as negative
        // above but not as a mismatch here.
        if (static_cast<int>(part.PointsPositions.size()) != part.SlotCount())
            problems.push_back(platform::Str(where, ": ", part.PointsPositions.size(), " anchors for ", part.SlotCount(), " slots"));
        for (size_t k = 0; k < part.PointsPositions.size(); ++k) {
            const PicturePoint& point = part.PointsPositions[k];
            // Valid texels run from 0 to size - 1, so X = 256 is outside a picture 256 wide. If a
            // size is not positive, every anchor is reported too.
            if (point.X < 0 || point.Y < 0 || point.X >= picture.Width || point.Y >= picture.Height)
                problems.push_back(platform::Str(where, ": anchor ", k, " (", point.X, ", ", point.Y, ") lies outside the picture"));
        }
    }
    return problems;
}

}  // namespace game::coloring
