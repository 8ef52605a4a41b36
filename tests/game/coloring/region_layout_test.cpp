// Region layouts: the rectangles of a region's texels read back as written, bad ones are
// refused, and a picture built from the baked layouts is the picture scanned from its
// maps, without reading the maps.
#include "game/coloring/region_layout.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/coloring/coloring_config.h"
#include "game/coloring/picture_template.h"
#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "platform/physics/collision_mesh.h"
#include "platform/render/texture_assets.h"
#include "platform/resources/content_directory.h"

namespace game::coloring {
namespace {

// The text form has to carry several layouts, a leading comment and a region with no rectangles at
// all, and reading it back must report no problem.
TEST(RegionLayout, LayoutsReadBackAsWrittenAndBadLinesAreLeftOut) {
    const std::vector<RegionLayout> layouts{{20, 4, 4, {{0, 0, 4, 1}, {1, 1, 3, 4}}}, {40, 4, 4, {}}};
    std::vector<std::string> problems;
    EXPECT_EQ(ReadRegionLayouts(FormatRegionLayouts(layouts, "a comment"), &problems), layouts);
    EXPECT_TRUE(problems.empty());

    struct Case {
        const char* Name;
        const char* Line;
    };
    // A line holds the value, the map's width and height, then four numbers per rectangle: the
    // first texel's x and y, and the x and y just past the last texel. On a map 4 wide an end of 4
    // is therefore fine and 5 is refused, while "2 0 2 1" starts and ends at x 2 and covers
    // nothing.
    const Case bad[] = {
        {"no size", "20 0 4 0 0 1 1"},
        {"not fours", "20 4 4 0 0 1"},
        {"no value", "4 4"},
        {"not numbers", "20 4 4 0 0 one 1"},
        {"glued text", "20 4 4 0 0 1 1x"},
        {"past the map", "20 4 4 0 0 5 1"},
        {"negative", "20 4 4 -1 0 1 1"},
        {"empty", "20 4 4 2 0 2 1"},
    };
    for (const Case& c : bad) {
        problems.clear();
        // The bad line comes first, so the good one behind it shows that reading goes on after a
        // refusal.
        const std::string text = std::string(c.Line) + "\n40 4 4 0 0 1 1\n";
        const std::vector<RegionLayout> read = ReadRegionLayouts(text, &problems);
        ASSERT_EQ(read.size(), 1u) << c.Name << ": the good line stays";
        EXPECT_EQ(read[0].Value, 40) << c.Name;
        ASSERT_EQ(problems.size(), 1u) << c.Name;
        // rfind with position 0 can match only at the start, which makes this a test for the
        // prefix: the problem has to name the bad line's number.
        EXPECT_EQ(problems[0].rfind("line 1: ", 0), 0u) << c.Name << ": " << problems[0];
    }
    problems.clear();
    // Both lines are well formed, but they give the same value 20, so one is dropped and reported.
    EXPECT_EQ(ReadRegionLayouts("20 4 4 0 0 1 1\n20 4 4 1 1 2 2", &problems).size(), 1u) << "a value once";
    EXPECT_EQ(problems.size(), 1u);
}

// The shipped pictures' data, as the game reads it.
ColoringConfig ShippedPictures(const platform::assets::AssetStore& store) {
    ColoringConfig config;
    const auto* entry = store.Find(ColoringConfig::AssetName);
    // The fatal assertions of gtest need a function returning void, so this one records the
    // failure and leaves by hand. The caller then stops on the empty config.
    EXPECT_NE(entry, nullptr);
    if (!entry) return config;
    std::ifstream in(entry->ResolvedPath);
    EXPECT_TRUE(LoadColoringConfig(nlohmann::json::parse(in), config).empty());
    return config;
}

// Builds each region twice, once from its layout and once from its map, and demands exact
// equality. A layout that no longer matches its map fails here.
TEST(RegionLayout, APictureFromItsBakedLayoutsIsThePictureScannedFromItsMaps) {
    platform::assets::AssetStore store({platform::resources::ContentDirectory(), nullptr});
    ASSERT_TRUE(store.LoadCatalogue());
    const ColoringConfig config = ShippedPictures(store);
    ASSERT_FALSE(config.Items().empty());
    const PictureData& picture = config.Items().front().Picture;
    // Both sides get the same quad size, since the vertices depend on it.
    const glm::vec2 size = PictureWorldSize(picture, {});

    // The baked picture reads its layouts as the game does; the scanned one has none.
    std::set<std::string> bakedLoads;
    const std::shared_ptr<PictureAssets> reading = PictureAssets::FromStore(store);
    PictureAssets baked(
        [&](const std::string& key) {
            // Notes each texture key this cache asks for. The check after the loop uses the list
            // to prove that no region map was read.
            bakedLoads.insert(key);
            return platform::LoadTextureNow(store, key);
        },
        [&](const std::string& key) -> std::optional<std::string> {
            const auto* entry = store.Find(key);
            if (!entry) return std::nullopt;
            // Opened as binary so that the text arrives byte for byte, without line ending
            // conversion.
            std::ifstream in(entry->ResolvedPath, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        });
    // Given no layout reader, so this cache has only the maps to work from.
    PictureAssets scanned([&](const std::string& key) { return platform::LoadTextureNow(store, key); });
    for (size_t r = 0; r < picture.Parts.size(); ++r) {
        const ColoringPartData& part = picture.Parts[r];
        // Without a layout name both sides would scan the map, and the comparison would prove
        // nothing.
        ASSERT_FALSE(part.Layout.empty()) << "region " << r << " is not baked";
        ColoringPartData old = part;
        // Clearing the name on a copy forces the scan and leaves the shipped data as it is.
        old.Layout.clear();
        // A refused layout falls back to scanning and would give equal shapes, hiding the bad
        // file. The captured log is searched for such a refusal below.
        platform::ScopedLogCapture log;

        const PictureAssets::RegionShape& a = baked.Region(part, size);
        const PictureAssets::RegionShape& b = scanned.Region(old, size);
        EXPECT_EQ(a.Centre, b.Centre) << "region " << r;
        ASSERT_NE(a.Mesh, nullptr);
        ASSERT_NE(b.Mesh, nullptr);
        EXPECT_EQ(a.Mesh->Vertices, b.Mesh->Vertices) << "region " << r;
        EXPECT_EQ(a.Mesh->Uvs, b.Mesh->Uvs) << "region " << r;
        EXPECT_EQ(a.Mesh->Indices, b.Mesh->Indices) << "region " << r;

        const platform::TexturePtr imageA = baked.RegionImage(part);
        const platform::TexturePtr imageB = scanned.RegionImage(old);
        ASSERT_NE(imageA, nullptr);
        ASSERT_NE(imageB, nullptr);
        EXPECT_TRUE(imageA->GetPixels32() == imageB->GetPixels32()) << "region " << r;
        // Scanning reads the map's own texels: the old way agrees with the map.
        const platform::TexturePtr map = platform::LoadTextureNow(store, part.Region);
        ASSERT_NE(map, nullptr);
        // Ties the scanned side to the map directly, so the two caches cannot agree on a wrong
        // centre.
        EXPECT_EQ(b.Centre, RegionCentre(*map, part.RegionValue));
        // The game's own reader finds the same layout.
        EXPECT_EQ(reading->Region(part, size).Centre, a.Centre);
        for (const platform::LogLine& line : log.Lines())
            EXPECT_EQ(line.Text.find("refused"), std::string::npos) << line.Text;
    }
    // Done after all shapes and images were requested, so a map read for either of them is
    // noticed.
    for (const ColoringPartData& part : picture.Parts)
        EXPECT_EQ(bakedLoads.count(part.Region), 0u) << "the baked picture read its region map " << part.Region;
}

// The first half gives a layout that does not fit the map, the second half gives none. In both the
// shape has to come from the map's texels.
TEST(RegionLayout, ARefusedLayoutIsScannedAndMissingOnesAreToldOnce) {
    auto main = std::make_shared<platform::Texture2D>(4, 2, platform::Color32{9, 8, 7, 255});
    auto map = std::make_shared<platform::Texture2D>(4, 2);
    // One texel for each value: 20 at (1, 0) and 40 at (2, 1). Each region's centre is then the
    // middle of a single texel.
    map->SetPixel32(1, 0, {20, 20, 20, 255});
    map->SetPixel32(2, 1, {40, 40, 40, 255});
    int mapLoads = 0;
    // Each call makes a new cache over the same two textures, so the halves share the load counter
    // but no cached shapes.
    const auto makeAssets = [&] {
        return PictureAssets(
            [&](const std::string& key) -> platform::TexturePtr {
                if (key == "map") ++mapLoads;
                return key == "main" ? main : key == "map" ? map : nullptr;
            },
            [](const std::string& key) -> std::optional<std::string> {
                if (key == "layouts") return "40 4 2 0 0 9 9\n";  // past the map
                return std::nullopt;
            });
    };
    PictureAssets assets = makeAssets();
    ColoringPartData part;
    part.Main = "main";
    part.Region = "map";
    part.RegionValue = 40;
    part.Layout = "layouts";
    {
        platform::ScopedLogCapture log;
        const PictureAssets::RegionShape& shape = assets.Region(part, {4.0f, 2.0f});
        // Texel (2, 1) of the 4 by 2 map has its middle at 2.5 / 4 = 0.625 and 1.5 / 2 = 0.75.
        EXPECT_EQ(shape.Centre, glm::vec2(0.625f, 0.75f)) << "the map's texel, not the refused rectangle";
        EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(),
                                [](const platform::LogLine& l) { return l.Level == platform::LogLevel::Warning; }));
        EXPECT_EQ(mapLoads, 1);
    }
    {
        platform::ScopedLogCapture log;
        // Hides the outer cache with a fresh one, so nothing kept from the first half can answer
        // here.
        PictureAssets assets = makeAssets();
        ColoringPartData a = part, b = part;
        // Two ways to have no layout: region a names none, and region b names one that the reader
        // cannot find.
        a.Layout.clear();
        b.Layout = "missing";
        a.RegionValue = 20;
        b.RegionValue = 30;  // no texel holds it
        // Texel (1, 0) gives 1.5 / 4 = 0.375 and 0.5 / 2 = 0.25.
        EXPECT_EQ(assets.Region(a, {4.0f, 2.0f}).Centre, glm::vec2(0.375f, 0.25f));
        // No texel of the map has value 30, so there is no shape to build and the mesh stays null.
        EXPECT_EQ(assets.Region(b, {4.0f, 2.0f}).Mesh, nullptr);
        EXPECT_EQ(assets.RegionImage(a)->GetPixel32(1, 0), (platform::Color32{9, 8, 7, 255}));
        EXPECT_EQ(assets.RegionImage(a)->GetPixel32(2, 1).a, 0);
        // Two regions lacked a layout and the image of one was made as well, yet the message may
        // appear only once.
        EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                                [](const platform::LogLine& l) { return l.Text.find("no baked layout") != std::string::npos; }),
                  1);
    }
}

// A layout of a map of another size than the coloured image: each texel of the image takes
// the map's texel under it.
TEST(RegionLayout, ARegionImageOverAMapOfAnotherSizeTakesTheTexelUnderIt) {
    auto main = std::make_shared<platform::Texture2D>(4, 4, platform::Color32{9, 8, 7, 255});
    // The texture loader gives null for the map, so size and rectangle can come only from the
    // layout: a 2 by 2 map whose texel (1, 0) belongs to the region.
    PictureAssets assets([&](const std::string& key) { return key == "main" ? main : nullptr; },
                         [](const std::string&) -> std::optional<std::string> { return "40 2 2 1 0 2 1\n"; });
    ColoringPartData part;
    part.Main = "main";
    part.Region = "map";
    part.RegionValue = 40;
    part.Layout = "layouts";
    const platform::TexturePtr image = assets.RegionImage(part);
    ASSERT_NE(image, nullptr);
    // An image texel is scaled down by 4 / 2 = 2 to find its map texel. So (3, 1) falls on (1, 0)
    // and is kept, while (1, 1) falls on (0, 0) and is cleared.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image->GetPixel32(x, y).a, x >= 2 && y < 2 ? 255 : 0) << x << ", " << y;
}

}  // namespace
}  // namespace game::coloring
