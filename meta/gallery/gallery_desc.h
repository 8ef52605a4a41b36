#pragma once
// The gallery's scene as content describes it (content/resources/Gallery.json, see
// content/README.md): the rooms in order, each with its frames (one line per picture),
// its decorations and columns, its camera, and the gallery's settings.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "meta/gallery/passive_income.h"

namespace meta::gallery {

struct GalleryLimits {
    static constexpr int MaxRooms = 64;
    static constexpr int MaxSlots = 64;  // frames or decorations of one room
    static constexpr int MaxPictureId = 100000;
    static constexpr float MaxExtent = 100.0f;
};

struct GalleryFrameDesc {
    int Picture = 0;
    glm::vec2 At{0.0f, 2.5f};  // on the back wall: across, up
    float Size = 2.4f;         // edge of the square frame
};

struct GalleryDecorDesc {
    std::string Type = "Decor";  // Decor or Column
    glm::vec3 At{0.0f};          // on the floor, room coordinates
};

struct GalleryRoomDesc {
    glm::vec3 Size{12.0f, 5.0f, 8.0f};  // width, height, depth
    glm::vec3 Wall{0.92f, 0.88f, 0.8f};
    float CameraDistance = 7.0f;  // in front of the back wall
    float FieldOfView = 55.0f;
    bool Visitors = true;  // a crowd walks the room
    std::vector<GalleryFrameDesc> Frames;
    std::vector<GalleryDecorDesc> Decorations;
};

struct GalleryDesc {
    glm::vec3 Origin{1000.0f, 0.0f, 0.0f};  // away from the levels
    float BlendTime = 1.0f;
    PassiveIncomeConfig PassiveIncome;
    // The shop's skins every slot falls back to, by category.
    std::string DefaultFrame = "frame_wood";
    std::string DefaultDecor = "decor_vase";
    std::string DefaultColumn = "column_stone";
    std::vector<GalleryRoomDesc> Rooms;

    // The UiIds of the slots, in room order: frames "Picture_<id>", decorations
    // "<Type>_<room>_<n>".
    std::vector<std::string> SlotIds() const;
};

std::string FrameUiId(int pictureId);
std::string DecorUiId(const std::string& type, int room, int index);

// Reads the document; what cannot be read is logged naming `source` and the member and
// left out (a room or slot), or keeps its default (a setting). None when the text is not
// a JSON object with a "rooms" list.
std::optional<GalleryDesc> ReadGalleryDesc(std::string_view text, std::string_view source);

}  // namespace meta::gallery
