// The pictures shipped in content/pictures, read the way the game will read them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/coloring/coloring_config.h"
#include "game/coloring/mask_reading.h"
#include "game/coloring/region_layout.h"
#include "platform/assets/catalogue.h"
#include "platform/log/log.h"
#include "platform/resources/content_directory.h"
#include "tools/masktool/image.h"
#include "tools/masktool/mask_baker.h"

namespace tools::masktool {
namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, not an error,
// so it shows up only where the caller parses or checks the text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class PicturesContent : public ::testing::Test {
protected:
    // The catalogue is filled first, because the config is found through its key. A fatal failure
    // here keeps the test body from running, so the tests use m_config without checking it.
    void SetUp() override {
        m_content = platform::resources::ContentDirectory();
        platform::ScopedLogCapture quiet;
        ASSERT_TRUE(m_catalogue.Add(ReadFile(m_content + "/catalogue.json"), m_content, "catalogue.json").Ok());
        const auto* entry = m_catalogue.Find(game::coloring::ColoringConfig::AssetName);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->Type, platform::assets::AssetType::Config);
        const auto problems = game::coloring::LoadColoringConfig(nlohmann::json::parse(ReadFile(entry->ResolvedPath)), m_config);
        // The streamed message is evaluated only when the assertion fails, that is, when the list
        // has a first entry.
        ASSERT_TRUE(problems.empty()) << problems.front();
    }

    // The image behind a catalogue key, decoded once.
    const Image& Texture(const std::string& key) {
        // A std::map keeps its elements in place, so a reference returned earlier stays valid when
        // later keys are added; the slot test below holds a mask and a region map at once.
        auto it = m_images.find(key);
        if (it != m_images.end()) return it->second;
        Image image;
        const auto* entry = m_catalogue.Find(key);
        // Fatal assertions need a function returning void, so failures are recorded with EXPECT
        // and the method still returns an image.
        EXPECT_NE(entry, nullptr) << key << " is not in the catalogue";
        if (entry) {
            std::string error;
            auto loaded = LoadPng(entry->ResolvedPath, error);
            EXPECT_TRUE(loaded) << error;
            if (loaded) image = std::move(*loaded);
        }
        // A failed load is cached too: its problem is reported once per test, and later calls get
        // the same default image.
        return m_images.emplace(key, std::move(image)).first->second;
    }

    std::string m_content;
    platform::assets::Catalogue m_catalogue;
    game::coloring::ColoringConfig m_config;
    std::map<std::string, Image> m_images;
};

TEST_F(PicturesContent, TwelvePicturesOfSeveralColouredRegions) {
    ASSERT_GE(m_config.Items().size(), 12u);
    std::set<int> ids;
    for (const auto& item : m_config.Items()) {
        EXPECT_TRUE(ids.insert(item.Id).second) << "id " << item.Id << " twice";
        EXPECT_GE(item.Picture.Parts.size(), 3u) << item.Picture.Name;
        std::set<game::ColorType> colours;
        for (const auto& part : item.Picture.Parts) colours.insert(part.Color);
        EXPECT_GE(colours.size(), 2u) << item.Picture.Name << " is of one colour";
        EXPECT_GT(item.FullReward, 0);
    }
}

TEST_F(PicturesContent, EveryTextureIsCataloguedAndHasThePicturesSize) {
    for (const auto& item : m_config.Items()) {
        const auto& picture = item.Picture;
        // All images of a picture share one texel grid, so one position means the same place in
        // each. A picture with 3 parts gives 2 + 3 * 3 = 11 keys to check.
        std::vector<std::string> keys{item.Texture, picture.Lines};
        for (const auto& part : picture.Parts) {
            keys.push_back(part.Main);
            keys.push_back(part.Mask);
            keys.push_back(part.Region);
        }
        for (const auto& key : keys) {
            const Image& image = Texture(key);
            EXPECT_EQ(image.Width, picture.Width) << key;
            EXPECT_EQ(image.Height, picture.Height) << key;
        }
    }
}

TEST_F(PicturesContent, EverySlotHasTexelsAndItsAnchorReadsAsItself) {
    for (const auto& item : m_config.Items()) {
        const auto& picture = item.Picture;
        for (size_t r = 0; r < picture.Parts.size(); ++r) {
            const auto& part = picture.Parts[r];
            const std::string where = picture.Name + " region " + std::to_string(r);
            const Image& mask = Texture(part.Mask);
            const Image& regions = Texture(part.Region);
            RegionSelect select;
            // With a value set, the scan picks this part's texels out of a map that may hold
            // several regions; the same select later judges the anchors.
            select.Value = part.RegionValue;
            const std::vector<Texel> hits = ScanRegion(regions, select);
            ASSERT_FALSE(hits.empty()) << where;

            std::vector<int> texelsPerSlot(static_cast<size_t>(part.SlotCount()), 0);
            for (const Texel& t : hits) {
                const int slot = game::coloring::ReadMaskSlot(mask.View(), t.X, t.Y, picture.ChannelMask, part.SlotCount());
                // This has to be fatal, because the slot indexes the vector on the next line: with
                // 5 slots the last index is 4.
                ASSERT_LT(slot, part.SlotCount()) << where;
                ++texelsPerSlot[static_cast<size_t>(slot)];
            }
            // For the baker a slot without texels is worth a warning; for a shipped picture it is
            // a failure.
            for (size_t k = 0; k < texelsPerSlot.size(); ++k) EXPECT_GT(texelsPerSlot[k], 0) << where << " slot " << k;

            ASSERT_EQ(part.PointsPositions.size(), static_cast<size_t>(part.SlotCount())) << where;
            for (int k = 0; k < part.SlotCount(); ++k) {
                const auto& point = part.PointsPositions[static_cast<size_t>(k)];
                EXPECT_EQ(point.Name, "part_" + std::to_string(k)) << where;
                EXPECT_TRUE(select.Selects(regions.Get(point.X, point.Y))) << where << " anchor " << k << " lies outside";
                // The anchor must lead back to its own slot: part_2 has to sit on a texel whose
                // mask value reads as slot 2, so points listed in another order than the mask's
                // slots fail.
                EXPECT_EQ(game::coloring::ReadMaskSlot(mask.View(), point.X, point.Y, picture.ChannelMask, part.SlotCount()), k)
                    << where << " anchor " << k;
            }
        }
    }
}

// The layouts shipped next to the pictures are those of their region maps (rows from the
// bottom, as the game's textures read them): a map drawn again without its layouts is
// caught here.
TEST_F(PicturesContent, EveryRegionsBakedLayoutIsItsMapsTexels) {
    for (const auto& item : m_config.Items()) {
        for (size_t r = 0; r < item.Picture.Parts.size(); ++r) {
            const auto& part = item.Picture.Parts[r];
            const std::string where = item.Picture.Name + " region " + std::to_string(r);
            const auto* entry = m_catalogue.Find(part.Layout);
            ASSERT_NE(entry, nullptr) << where << " has no baked layout";
            EXPECT_EQ(entry->Type, platform::assets::AssetType::Text) << where;
            std::vector<std::string> problems;
            const auto layouts = game::coloring::ReadRegionLayouts(ReadFile(entry->ResolvedPath), &problems);
            EXPECT_TRUE(problems.empty()) << where << ": " << problems.front();
            const auto layout = std::find_if(layouts.begin(), layouts.end(), [&](const auto& l) { return l.Value == part.RegionValue; });
            ASSERT_NE(layout, layouts.end()) << where;

            const Image& regions = Texture(part.Region);
            // Image rows run from the top and layout rows from the bottom, so row y is taken from
            // image row Height - 1 - y: in a map 4 rows high, row 0 of values comes from image row
            // 3. The region value is read from the red channel.
            std::vector<std::uint8_t> values(static_cast<size_t>(regions.Width) * static_cast<size_t>(regions.Height));
            for (int y = 0; y < regions.Height; ++y)
                for (int x = 0; x < regions.Width; ++x)
                    values[static_cast<size_t>(y * regions.Width + x)] = regions.Get(x, regions.Height - 1 - y).R;
            EXPECT_EQ(layout->Width, regions.Width) << where;
            EXPECT_EQ(layout->Height, regions.Height) << where;
            // The rectangles are computed again from the map, so a change in what
            // ComputeRegionRects returns also calls for newly baked layouts.
            EXPECT_EQ(layout->Rects, game::coloring::ComputeRegionRects(values, regions.Width, regions.Height, part.RegionValue))
                << where;
        }
    }
}

}  // namespace
}  // namespace tools::masktool
