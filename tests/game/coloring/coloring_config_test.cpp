/*
 * Tests looking up pictures by id and loading them from JSON. The loader fills a config, returns a
 * list of problems and logs them, and it leaves out the pictures that fail. Most loading tests
 * start from one small valid document and break a single value, so a reported problem can be
 * traced to that value. Lookup falls back to the last remaining picture, which also decides what
 * an omitted id returns.
 */
#include "game/coloring/coloring_config.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace game::coloring {
namespace {

// Makes items whose reward is 100 plus their position, so that two items with the same id can be
// told apart. Ids 4, 7, 4, 9 get rewards 100, 101, 102 and 103.
ColoringConfig ConfigWithIds(std::initializer_list<int> ids) {
    ColoringConfig config;
    for (int id : ids) {
        ColoringItem item;
        item.Id = id;
        item.FullReward = 100 + static_cast<int>(config.Items().size());
        config.Items().push_back(item);
    }
    return config;
}

TEST(ColoringConfig, LooksUpTheFirstItemWithTheIdElseTheLast) {
    const ColoringConfig config = ConfigWithIds({4, 7, 4, 9});
    EXPECT_EQ(config.GetColoringItemParams(4)->FullReward, 100) << "first of two with that id";
    EXPECT_EQ(config.GetColoringItemParams(7)->FullReward, 101);
    EXPECT_EQ(config.GetColoringItemParams(123)->FullReward, 103) << "an unknown id uses the last item";
    // The result points into the config's own list and is not a copy, so it is usable only as long
    // as that item stays in place.
    EXPECT_EQ(config.GetColoringItem(123), &config.Items().back().Picture);
}

TEST(ColoringConfig, AnEmptyListGivesNoPictureAndAnErrorInsteadOfTakingALastElement) {
    platform::ScopedLogCapture capture;
    const ColoringConfig config;
    // With no items there is no last one to fall back to, so both lookups return null and the
    // caller has to check.
    EXPECT_EQ(config.GetColoringItemParams(0), nullptr);
    EXPECT_EQ(config.GetColoringItem(2), nullptr);
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines().front().Level, platform::LogLevel::Error);
}

// The valid base for the loading tests: an 8 by 8 picture with one region, whose two slots match
// its two anchors. The cases below rely on these numbers, so changing them here can make a case
// valid.
nlohmann::json PictureDocument() {
    return nlohmann::json::parse(R"({
      "$type": "ColoringConfig",
      "m_items": [{
        "Id": 3, "Texture": "Pictures/t/paint", "PartReward": 1, "FullReward": 50,
        "Picture": {
          "Name": "t", "Width": 8, "Height": 8, "ChannelMask": 1, "Lines": "Pictures/t/lines",
          "Parts": [
            {"Color": 1, "Main": "m", "Mask": "k", "MaskParts": 2, "Region": "r", "RegionValue": 20,
             "PointsPositions": [{"Name": "part_0", "X": 1, "Y": 1}, {"Name": "part_1", "X": 6, "Y": 1}]}
          ]
        }
      }]
    })");
}

TEST(ColoringConfig, ReadsThePictureDataFromContentJson) {
    ColoringConfig config;
    EXPECT_TRUE(LoadColoringConfig(PictureDocument(), config).empty());
    ASSERT_EQ(config.Items().size(), 1u);
    const ColoringItem& item = config.Items()[0];
    EXPECT_EQ(item.Id, 3);
    EXPECT_EQ(item.FullReward, 50);
    // Channel numbers start from 0, so 1 in the document selects G.
    EXPECT_EQ(item.Picture.ChannelMask, ColoringChannelMask::G);
    ASSERT_EQ(item.Picture.Parts.size(), 1u);
    const ColoringPartData& part = item.Picture.Parts[0];
    EXPECT_EQ(part.Color, ColorType::Red);
    EXPECT_EQ(part.MaskParts, 2);
    EXPECT_EQ(part.RegionValue, 20);
    ASSERT_EQ(part.PointsPositions.size(), 2u);
    EXPECT_EQ(part.PointsPositions[1].Name, "part_1");
    EXPECT_EQ(part.PointsPositions[1].X, 6);
}

TEST(ColoringConfig, ReportsPicturesThatCannotBePlaced) {
    // One broken value: where it goes, what it is, and a piece of the message it must cause.
    struct Case {
        const char* Name;
        const char* Pointer;
        nlohmann::json Value;
        const char* Expected;
    };
    const Case cases[] = {
        {"negative slot count", "/m_items/0/Picture/Parts/0/MaskParts", -2, "negative"},
        {"anchors differ from slots", "/m_items/0/Picture/Parts/0/MaskParts", 3, "2 anchors for 3 slots"},
        {"anchor outside", "/m_items/0/Picture/Parts/0/PointsPositions/1/X", 8, "outside"},
        {"no colour", "/m_items/0/Picture/Parts/0/Color", 0, "not a pencil colour"},
        {"bad channel", "/m_items/0/Picture/ChannelMask", 5, "channel 5"},
        {"no size", "/m_items/0/Picture/Width", 0, "not positive"},
        {"no regions", "/m_items/0/Picture/Parts", nlohmann::json::array(), "no regions"},
        {"no pictures", "/m_items", nlohmann::json::array(), "no pictures"},
    };
    for (const Case& c : cases) {
        // Each case takes a fresh document, so an earlier broken value cannot cause the problem
        // found here.
        nlohmann::json document = PictureDocument();
        document[nlohmann::json::json_pointer(c.Pointer)] = c.Value;
        platform::ScopedLogCapture capture;
        ColoringConfig config;
        const auto problems = LoadColoringConfig(document, config);
        ASSERT_FALSE(problems.empty()) << c.Name;
        // Only the first problem is compared, since one wrong value may lead to more than one
        // message.
        EXPECT_NE(problems.front().find(c.Expected), std::string::npos) << c.Name << ": " << problems.front();
        EXPECT_FALSE(capture.Lines().empty()) << c.Name << ": problems are logged";
    }
}

// A picture that cannot be read or placed is left out, named with the file; the levels
// colour the others.
TEST(ColoringConfig, PicturesThatFailTheirCheckAreLeftOut) {
    nlohmann::json document = PictureDocument();
    for (int id : {4, 5}) {
        // The item is copied out first because push_back may move the array's elements.
        nlohmann::json item = document["m_items"][0];
        item["Id"] = id;
        document["m_items"].push_back(item);
    }
    // The two copies fail at different stages: a width of 0 can be read but not placed, while text
    // in place of the anchor list cannot be read at all.
    document["m_items"][1]["Picture"]["Width"] = 0;
    document["m_items"][2]["Picture"]["Parts"][0]["PointsPositions"] = "none";
    platform::ScopedLogCapture capture;
    ColoringConfig config;
    const auto problems = LoadColoringConfig(document, config, "pictures/coloring_config.json");
    ASSERT_EQ(config.Items().size(), 1u);
    EXPECT_EQ(config.Items()[0].Id, 3);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "pictures/coloring_config.json: picture 4 is left out"), 1u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "PointsPositions"), 1u);
    // Picture 4 is gone, so its id now falls back to the last item, which is picture 3.
    EXPECT_EQ(config.GetColoringItemParams(4)->Id, 3);
}

TEST(ColoringConfig, ANegativeSlotCountMeansNoSlots) {
    ColoringPartData part;
    part.MaskParts = -4;
    EXPECT_EQ(part.SlotCount(), 0);
    part.MaskParts = 3;
    EXPECT_EQ(part.SlotCount(), 3);
}

}  // namespace
}  // namespace game::coloring
