// The shipped pictures built into objects: a ray onto any slot's anchor hits that
// slot's region and reads that slot from the mask, and the region images keep only
// their own texels; images and region shapes are made once while the cache lives.
#include "game/coloring/picture_template.h"

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/coloring/coloring_part.h"
#include "platform/assets/asset_store.h"
#include "platform/engine/engine.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/resources/content_directory.h"

namespace game::coloring {
namespace {

// Takes the whole path the game would: catalogue, config file, template, instance, then real
// raycasts. It catches a picture whose colliders, anchors and slot mask disagree, which none of
// those parts could show alone.
TEST(PictureTemplate, EveryAnchorOfTheShippedPicturesIsHitOnItsRegionAndSlot) {
    platform::Engine engine;
    platform::assets::AssetStore store({platform::resources::ContentDirectory(), nullptr});
    ASSERT_TRUE(store.LoadCatalogue());
    const auto* entry = store.Find("coloring_config");
    ASSERT_NE(entry, nullptr);
    ColoringConfig config;
    std::ifstream in(entry->ResolvedPath);
    // The loader returns a collection of problems, so an empty result means the file was read
    // without complaint.
    ASSERT_TRUE(LoadColoringConfig(nlohmann::json::parse(in), config).empty());
    ASSERT_GE(config.Items().size(), 8u);

    auto assets = PictureAssets::FromStore(store);
    auto& physics = platform::physics::PhysicsWorld::Of(engine);
    for (const ColoringItem& item : config.Items()) {
        // The template goes into the engine's own registry under the returned key, and the
        // instance made from that key is what gets tested.
        const std::string key = RegisterPictureTemplate(engine.GetTemplates(), item, assets, {});
        auto picture = engine.GetTemplates().Instantiate(key);
        ASSERT_TRUE(picture.Get());
        auto* controller = picture.Get()->GetComponent<ColoringController>();
        ASSERT_NE(controller, nullptr);
        controller->InitializeInternal(nullptr);
        ASSERT_EQ(controller->Parts().size(), item.Picture.Parts.size());
        // Regions keep the order of the authored data, so index r names the same region in the
        // controller and in the config.
        for (size_t r = 0; r < controller->Parts().size(); ++r) {
            ColoringPart& part = *controller->Parts()[r].Get();
            EXPECT_EQ(part.MaskParts(), item.Picture.Parts[r].SlotCount());
            for (int k = 0; k < part.MaskParts(); ++k) {
                const glm::vec3 anchor = part.PointPosition(k)->Position();
                platform::physics::RaycastHit hit;
                // The ray starts 5 units before the anchor on z and runs along +z, straight
                // through it. An assertion and not an expectation, because a miss would leave
                // nothing in hit to read below.
                ASSERT_TRUE(physics.Raycast({anchor - glm::vec3(0, 0, 5), {0, 0, 1}}, hit)) << item.Picture.Name;
                // Compares the component's address, so a neighbouring region that lies over the
                // anchor fails here even when its slot number happens to match.
                EXPECT_EQ(hit.Collider->GetGameObject().GetComponent<ColoringPart>(), &part)
                    << item.Picture.Name << " region " << r << " slot " << k;
                // The hit's texture coordinate has to lead back to slot k, which ties the mesh's
                // UVs to the layout of the mask.
                EXPECT_EQ(part.ReadSlotAtUv(hit.TextureCoord), k) << item.Picture.Name << " region " << r;
            }
        }
        // All pictures share the engine's one physics world. The picture must be gone before the
        // next is built, or the next one's rays could hit its colliders.
        engine.DestroyImmediate(*picture.Get());
    }
}

// The map gives the left texel value 20 and the right one 40. For region 40 the left texel becomes
// transparent and the right one keeps the main image's colour.
TEST(PictureTemplate, ARegionImageKeepsOnlyItsOwnTexels) {
    auto main = std::make_shared<platform::Texture2D>(2, 1, platform::Color32{9, 8, 7, 255});
    auto map = std::make_shared<platform::Texture2D>(2, 1);
    map->SetPixel32(0, 0, {20, 20, 20, 255});
    map->SetPixel32(1, 0, {40, 40, 40, 255});
    PictureAssets assets([&](const std::string& key) { return key == "main" ? main : key == "map" ? map : nullptr; });
    ColoringPartData part;
    part.Main = "main";
    part.Region = "map";
    part.RegionValue = 40;
    const platform::TexturePtr image = assets.RegionImage(part);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetPixel32(0, 0).a, 0);
    EXPECT_EQ(image->GetPixel32(1, 0), (platform::Color32{9, 8, 7, 255}));
    EXPECT_EQ(assets.RegionImage(part), image) << "shared while in use";
    // Without a region key there is nothing to cut out, so the main image itself comes back and
    // not a copy.
    part.Region.clear();
    EXPECT_EQ(assets.RegionImage(part), main);
}

// Counts the loader's calls and compares addresses to show that a second request is answered from
// the cache.
TEST(PictureTemplate, ImagesAndRegionShapesAreMadeOnceForAsLongAsTheCacheLives) {
    int loads = 0;
    PictureAssets assets([&](const std::string& key) -> platform::TexturePtr {
        ++loads;
        if (key == "main") return std::make_shared<platform::Texture2D>(4, 4, platform::Color32{9, 8, 7, 255});
        if (key != "map") return nullptr;
        auto map = std::make_shared<platform::Texture2D>(4, 4);
        for (int y = 0; y < 4; ++y) map->SetPixel32(3, y, {40, 40, 40, 255});  // the right column
        return map;
    });
    ColoringPartData part;
    part.Main = "main";
    part.Region = "map";
    part.RegionValue = 40;
    // Four units for four texels: one texel is one unit wide, which keeps the numbers below easy
    // to follow.
    const glm::vec2 size{4.0f, 4.0f};

    const platform::physics::CollisionMesh* mesh = nullptr;
    const platform::Texture2D* image = nullptr;
    {
        // A level's picture takes them and goes away again.
        const PictureAssets::RegionShape& shape = assets.Region(part, size);
        // Column 3 covers x 3 to 4 of 4 texels, so its middle is 3.5 / 4 = 0.875. It fills the
        // full height, so y is 0.5.
        EXPECT_NEAR(shape.Centre.x, 0.875f, 1e-6f);
        EXPECT_NEAR(shape.Centre.y, 0.5f, 1e-6f);
        ASSERT_NE(shape.Mesh, nullptr);
        // Around the region's centre: the column spans x 1..2 of the quad, 1.5 from its middle.
        for (const glm::vec3& v : shape.Mesh->Vertices) EXPECT_TRUE(std::abs(v.x - 0.5f) < 1e-5f || std::abs(v.x + 0.5f) < 1e-5f);
        // Raw pointers on purpose: they keep nothing alive, so only the cache can hold the mesh
        // and the image once this block ends.
        mesh = shape.Mesh.get();
        image = assets.RegionImage(part).get();
    }
    // Taken after both the shape and the image were made, so any later rise is a repeated load.
    const int loadsAfterFirst = loads;
    EXPECT_EQ(assets.Region(part, size).Mesh.get(), mesh);
    EXPECT_EQ(assets.RegionImage(part).get(), image) << "kept after its last user let go";
    EXPECT_EQ(loads, loadsAfterFirst);
    EXPECT_NE(assets.Region(part, {8.0f, 8.0f}).Mesh.get(), mesh) << "another quad size is another mesh";

    // The loader gives null for this key. The shape then has no mesh, and its centre falls back to
    // the middle of the quad.
    part.Region = "none";
    EXPECT_EQ(assets.Region(part, size).Mesh, nullptr);
    EXPECT_EQ(assets.Region(part, size).Centre, glm::vec2(0.5f));
}

}  // namespace
}  // namespace game::coloring
