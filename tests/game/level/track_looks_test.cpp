// How a level's track reads through its camera: what the rig's camera takes in at the
// start, the scene's light settings with the level's sky, and their switches going with
// the level; the ground's squares agreeing where its pieces overlap.
#include "game/level/track_looks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/camera/camera_manager.h"
#include "game/effects/shared_effects.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_list.h"
#include "platform/render/render_settings.h"
#include "tests/game/level/level_fixture.h"

namespace game::test {
namespace {

class TrackLooksTest : public LevelFixture {};

TEST_F(TrackLooksTest, TheRigSeesTrackBordersSideGroundAndVignetteAndTheLevelsFogGoesWithIt) {
    QuelmoLevelInfo& level = Load(R"({"id": "test", "trackLength": 40, "trackWidth": 9, "startPencils": ["Red"],
                                      "coloring": true, "skyTop": [0.2, 0.4, 0.9], "skyBottom": [0.9, 0.8, 0.7],
                                      "items": []})");
    const auto settings = level.GetGameObject().GetComponentsInChildren<effects::LightSettings>(true);
    ASSERT_EQ(settings.size(), 1u);
    const auto& globals = platform::ShaderGlobals::Of(engine);
    EXPECT_TRUE(globals.Keywords.count("SCREENSPACE_FOG"));
    const auto fogTop = globals.Values.FindColor("_FogTopColor");
    ASSERT_TRUE(fogTop.has_value());
    EXPECT_NEAR(fogTop->r, 0.9f, 1e-5f) << "the sky's horizon colour";
    EXPECT_EQ(globals.Values.FindFloat("_UseCustomSpecDir"), 1.0f);
    // The sky stays the level's: the settings do not clear it.
    ASSERT_NE(platform::RenderSettings::Of(engine).Skybox, nullptr);
    EXPECT_NEAR(platform::RenderSettings::Of(engine).Skybox->GetColor("_TopColor").b, 0.9f, 1e-5f);

    CameraManager* rig = CameraManager::Instance();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->Camera(), nullptr);
    auto* vignette = rig->Camera()->GetComponent<effects::VignetteRenderer>();
    ASSERT_NE(vignette, nullptr);
    ASSERT_NE(vignette->Frame(), nullptr);
    EXPECT_TRUE(vignette->Frame()->ActiveInHierarchy());

    Steps(10);
    std::set<std::string> seen;
    const platform::RenderList list = platform::CollectRenderItems(engine, *rig->Camera());
    for (const auto* items : {&list.Opaque, &list.Transparent})
        for (const platform::DrawItem& item : *items)
            if (const platform::Component* source = item.Source.Get())
                seen.insert(source->GetGameObject().Name() + (item.SubMesh > 0 ? "/side" : ""));
    // The squad's pencils ("model"), the track and its side ground, the borders, the frame.
    for (const char* name : {"ground", "ground/side", "border", "Vignette", "model"})
        EXPECT_TRUE(seen.count(name)) << name << " is not in the camera's view at the start";

    engine.DestroyImmediate(level.GetGameObject());
    EXPECT_FALSE(globals.Keywords.count("SCREENSPACE_FOG")) << "the next scene is not drawn through the level's fog";
    EXPECT_EQ(globals.Values.FindFloat("_UseCustomSpecDir"), 0.0f);
}

// The ground comes in pieces every 10 units, each 10.5 long: where two overlap, both must
// show the same square, or the overlap flickers between two patterns. Each piece carries
// its side ground.
TEST(TrackLooks, OverlappingGroundPiecesShowTheSameSquares) {
    constexpr float kSpacing = 10.0f, kPiece = 10.5f;
    const auto material = TrackLooks::Ground(10.0f, kPiece, kSpacing);
    const glm::vec4 st = material->GetVector("_MainTex_ST");
    // Texture coordinate along the track of world distance z on the piece centred at c.
    auto along = [&](float z, float c) { return (z - c + kPiece * 0.5f) / kPiece * st.x + st.z; };
    for (float z : {4.8f, 5.0f, 5.2f}) {
        const float difference = along(z, 0.0f) - along(z, kSpacing);
        EXPECT_NEAR(difference, std::round(difference), 1e-4f) << "at " << z;
    }
    // A square is as long as it is wide.
    EXPECT_NEAR(kPiece / st.x, 10.0f / st.y, 1e-4f);

    // The piece: the box, and the side ground left and right of it, under its top.
    const platform::MeshPtr mesh = TrackLooks::GroundMesh({10.0f, 0.2f, kPiece});
    ASSERT_EQ(mesh->SubMeshCount(), 2);
    EXPECT_EQ(mesh->Triangles(0).size(), 36u);
    EXPECT_EQ(mesh->Triangles(1).size(), 12u);
    EXPECT_NEAR(mesh->GetBounds().Extents.x, 5.0f + TrackLooks::SideWidth, 1e-3f);
    EXPECT_LT(mesh->GetBounds().Max().y, 0.1f + 1e-4f);
}

}  // namespace
}  // namespace game::test
