/*
 * Checks the reader of gallery descriptions in two ways. Small inline documents show which faults
 * drop one entry, which fall back to a default and which refuse the whole document. The gallery
 * and picture files from the content directory are then read together, so that a change to one
 * without the other fails here.
 */
#include "meta/gallery/gallery_desc.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/coloring/coloring_config.h"

#include "platform/log/log.h"
#include "platform/resources/content_directory.h"

namespace meta::gallery {
namespace {

TEST(GalleryDescTest, BadRoomsAndSlotsAreLeftOutAndBadSettingsKeepTheirDefaults) {
    platform::ScopedLogCapture log;
    // The document mixes good and bad values at each level: settings, rooms, frames and
    // decorations. One bad entry must cost only itself, not its neighbours.
    const auto desc = ReadGalleryDesc(R"({
        "blendTime": -3,
        "passive_income_config": {"defaultValue": 30, "timeStepMinutes": "ten"},
        "rooms": [
          {"frames": [{"picture": 0, "at": [-2, 2.5]}, {"at": [0, 2.5]}, {"picture": 2, "at": [1, 2, 3]}],
           "decorations": [{"type": "Lamp"}, {"type": "Column", "at": [4, 0, 1]}]},
          "not a room",
          {"size": [0, 5, 8], "frames": [{"picture": 3}]}
        ]})",
                                      "test");
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->BlendTime, 1.0f);
    // Fields of one object are judged separately: the valid 30 is taken, while the text "ten"
    // leaves the step at its default of 10.
    EXPECT_EQ(desc->PassiveIncome.defaultValue, 30);
    EXPECT_EQ(desc->PassiveIncome.timeStepMinutes, 10);
    // The string between the two rooms is dropped and the later room moves up, so the third entry
    // is read as room 1.
    ASSERT_EQ(desc->Rooms.size(), 2u);
    ASSERT_EQ(desc->Rooms[0].Frames.size(), 1u);  // no picture id; a wall point of three numbers
    EXPECT_EQ(desc->Rooms[0].Frames[0].Picture, 0);
    ASSERT_EQ(desc->Rooms[0].Decorations.size(), 1u);
    EXPECT_EQ(desc->Rooms[0].Decorations[0].Type, "Column");
    EXPECT_EQ(desc->Rooms[1].Size, glm::vec3(12.0f, 5.0f, 8.0f));  // a size of 0 keeps the default
    // A frame's id carries its picture number, a decoration's its room and its place among the
    // entries kept. With the lamp left out, the column is number 0 of room 0 and becomes
    // Column_0_0.
    EXPECT_EQ(desc->SlotIds(), (std::vector<std::string>{"Picture_0", "Column_0_0", "Picture_3"}));
    EXPECT_GE(log.Sink().Count(platform::LogLevel::Error, "'test'"), 6u);
}

TEST(GalleryDescTest, ADocumentWithoutRoomsIsRefused) {
    platform::ScopedLogCapture log;
    // Four ways to have no room list: no text at all, an array at the top, rooms that are a
    // number, and an object without the key.
    for (const char* text : {"", "[]", "{\"rooms\": 3}", "{\"origin\": [0, 0, 0]}"}) {
        EXPECT_FALSE(ReadGalleryDesc(text, "test")) << text;
    }
}

// The shipped gallery frames every picture the game ships, each once, rising with the rooms,
// and no frame waits for a picture that is not shipped.
TEST(GalleryDescTest, TheShippedGalleryHasAFrameForEveryShippedPicture) {
    std::ifstream in(platform::resources::ContentDirectory() + "/resources/Gallery.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const auto desc = ReadGalleryDesc(text.str(), "Gallery");
    ASSERT_TRUE(desc);
    EXPECT_GE(desc->Rooms.size(), 3u);
    std::vector<int> ids;
    for (const GalleryRoomDesc& room : desc->Rooms) {
        for (const GalleryFrameDesc& frame : room.Frames) ids.push_back(frame.Picture);
        int decor = 0, column = 0;
        // Picks the counter by type, so anything that is not a column counts as a decoration. Each
        // room needs at least one of both.
        for (const GalleryDecorDesc& d : room.Decorations) (d.Type == "Column" ? column : decor)++;
        EXPECT_GE(decor, 1);
        EXPECT_GE(column, 1);
    }
    // Ids are gathered in room order, so comparing each with its position catches a gap, a
    // duplicate and a wrong order at once. Ids 0, 1, 3 would fail at position 2.
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<int>(i));
    std::ifstream pictures(platform::resources::ContentDirectory() + "/pictures/coloring_config.json");
    ASSERT_TRUE(pictures);
    game::coloring::ColoringConfig config;
    // The loader returns its problems, so an empty result means success.
    ASSERT_TRUE(game::coloring::LoadColoringConfig(nlohmann::json::parse(pictures), config).empty());
    // The ids are already known to run from 0 without gaps, so equal counts are enough to match
    // frames with pictures.
    EXPECT_EQ(ids.size(), config.Items().size());
    EXPECT_GE(ids.size(), 12u);  // content/pictures ships twelve
}

}  // namespace
}  // namespace meta::gallery
