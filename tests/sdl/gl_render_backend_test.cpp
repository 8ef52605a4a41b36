#include "platform/sdl/gl_render_backend.h"

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "platform/render/light.h"
#include "platform/render/material_assets.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/render/stb_image_impl.h"
#include "platform/render/texture_assets.h"
#include "platform/render/trail_renderer.h"
#include "platform/sdl/image_io.h"
#include "tests/sdl/window_fixture.h"
#include "tests/support/temp_dir.h"

namespace platform::sdl::test {
namespace {

MaterialPtr Flat(glm::vec4 colour, const char* shader = "Unlit/Color") {
    auto m = std::make_shared<Material>(shader);
    m->SetColor(colour);
    return m;
}

TexturePtr Solid(int w, int h, Color32 c) {
    auto t = std::make_shared<Texture2D>(w, h, c);
    t->Filter = FilterMode::Point;
    return t;
}

// A window, a render system feeding the GL backend, and a main camera at (0, 1.5, -5)
// looking along +z.
class GlBackendTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        backend = std::make_shared<GlRenderBackend>();
        backend->Attach(*runner);
        renders = std::make_unique<RenderSystem>(engine, backend);
        GameObject& eye = engine.CreateGameObject("camera");
        eye.SetTag(Camera::kMainCameraTag);
        eye.GetTransform().SetPosition({0, 1.5f, -5});
        camera = &eye.AddComponent<Camera>();
    }
    void TearDown() override {
        renders.reset();
        WindowTest::TearDown();
    }

    GameObject& Box(const char* name, glm::vec3 position, MaterialPtr material, glm::vec3 size = glm::vec3(1)) {
        GameObject& go = engine.CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        go.AddComponent<MeshFilter>(meshes::Box(size));
        go.AddComponent<MeshRenderer>(std::move(material));
        return go;
    }
    // The highest screen row at column x in red (the worn prisms' colour).
    int TopRow(int x) const {
        for (int y = size.y - 1; y >= 0; --y)
            if (At(x, y).r > 200 && At(x, y).g < 60) return y;
        return -1;
    }
    // The pixel where the camera sees a world point.
    glm::ivec4 Seen(glm::vec3 world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        if (p.x < 0 || p.y < 0 || p.x >= float(size.x) || p.y >= float(size.y)) {
            ADD_FAILURE() << "off screen: " << p.x << ", " << p.y;
            return glm::ivec4(-1);
        }
        return At(int(p.x), int(p.y));
    }

    std::shared_ptr<GlRenderBackend> backend;
    std::unique_ptr<RenderSystem> renders;
    Camera* camera = nullptr;
};

TEST_F(GlBackendTest, CameraSeesTheLitBoxAheadTheGroundBelowAndTheSky) {
    GameObject& sun = engine.CreateGameObject("sun");
    sun.GetTransform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0)));
    sun.AddComponent<Light>().Color = {1, 1, 1, 1};
    Box("red box", {0, 1.5f, 0}, Flat({1, 0, 0, 1}, "Standard"));
    GameObject& ground = engine.CreateGameObject("ground");
    ground.AddComponent<MeshFilter>(meshes::Plane(40, 40));
    ground.AddComponent<MeshRenderer>(Flat({0, 1, 0, 1}, "Standard"));
    RenderSettings::Of(engine).SkyTopColor = {0, 0, 1, 1};
    RenderSettings::Of(engine).SkyHorizonColor = {0, 0, 1, 1};

    Frame();
    runner->SaveScreenshot(ArtefactDir() + "/scene-camera-box-ground.png");
    const glm::ivec4 centre = At(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 150) << Show(centre);
    EXPECT_LT(centre.g + centre.b, 20) << Show(centre);
    const glm::ivec4 low = At(kWidth / 2, 60);
    EXPECT_GT(low.g, 150) << Show(low);
    EXPECT_LT(low.r + low.b, 20) << Show(low);
    const glm::ivec4 top = At(kWidth / 2, kHeight - 20);
    EXPECT_GT(top.b, 240) << Show(top);
    ASSERT_EQ(backend->LastFrame().size(), 1u);  // one camera, one layer
    // Drawn from the caches: a still scene builds nothing again.
    const uint64_t builds = backend->MeshBuilds();
    Frame();
    EXPECT_EQ(backend->MeshBuilds(), builds);
    EXPECT_TRUE(Near(At(kWidth / 2, kHeight / 2), glm::ivec3(centre)));
}

TEST_F(GlBackendTest, ClearFlagsDefaultLookAndOverlayCameras) {
    camera->ClearFlags = CameraClearFlags::SolidColor;
    camera->BackgroundColor = {1, 1, 0, 1};
    Box("no material", {-1, 1.5f, 0}, nullptr);  // the default look, lit by the ambient alone
    Frame();
    EXPECT_TRUE(Near(At(10, 10), {255, 255, 0})) << Show(At(10, 10));
    const glm::ivec4 plain = Seen({-1, 1.5f, -0.5f});
    EXPECT_GT(plain.r, 40) << Show(plain);
    EXPECT_NEAR(plain.r, plain.g, 3);
    EXPECT_NEAR(plain.g, plain.b, 12);

    // An overlay camera draws its layer over the base camera's picture.
    GameObject& front = engine.CreateGameObject("front");
    front.GetTransform().SetPosition({0, 101.5f, -5});
    Camera& overlay = front.AddComponent<Camera>();
    overlay.RenderType = CameraRenderType::Overlay;
    camera->AddToStack(overlay);
    Box("seen by the overlay", {1, 101.5f, 0}, Flat({0, 0, 1, 1}));
    Frame();
    EXPECT_TRUE(Near(At(10, 10), {255, 255, 0})) << Show(At(10, 10));
    EXPECT_TRUE(Near(Seen({-1, 1.5f, -0.5f}), glm::ivec3(plain))) << Show(Seen({-1, 1.5f, -0.5f}));
    EXPECT_TRUE(Near(Seen({1, 1.5f, -0.5f}), {0, 0, 255})) << Show(Seen({1, 1.5f, -0.5f}));
}

TEST_F(GlBackendTest, BlendShapeShortensEachRendererOnItsOwn) {
    camera->ClearFlags = CameraClearFlags::SolidColor;
    camera->BackgroundColor = {0, 0, 0, 1};
    // Two prisms sharing one mesh, standing on their bases at y = 0, 2.5 high; blend
    // shape 0 lowers the top by 1.6 (side and top in sub-mesh 0, the base in 1).
    meshes::MeshBuilder builder(2);
    builder.PrismSide(0.3f, 0.0f, 2.5f, 6, 0.0f, false, 0);
    builder.Cap(2.5f, 0.3f, 6, 0.0f, {0, 1, 0}, 0);
    builder.Cap(0.0f, 0.3f, 6, 0.0f, {0, -1, 0}, 1);
    std::vector<glm::vec3> wear(builder.Positions().size(), glm::vec3(0.0f));
    for (size_t i = 0; i < wear.size(); ++i)
        if (builder.Positions()[i].y > 0.0f) wear[i] = {0, -1.6f, 0};
    MeshPtr prism = builder.Finish("WornPrism");
    prism->AddBlendShape("wear", std::move(wear));
    SkinnedMeshRenderer* renderers[2];
    for (int i = 0; i < 2; ++i) {
        GameObject& go = engine.CreateGameObject("prism");
        go.GetTransform().SetPosition({i == 0 ? -1.0f : 1.0f, 0.5f, 0});
        renderers[i] = &go.AddComponent<SkinnedMeshRenderer>(prism);
        renderers[i]->SetSharedMaterials({Flat({1, 0, 0, 1}), Flat({1, 0, 0, 1})});
    }
    const int left = int(camera->WorldToScreenPoint({-1, 1, 0}).x), right = int(camera->WorldToScreenPoint({1, 1, 0}).x);
    Frame();
    const int fullLeft = TopRow(left), fullRight = TopRow(right);
    ASSERT_GT(fullLeft, 0);
    EXPECT_NEAR(fullLeft, fullRight, 1);

    renderers[1]->SetBlendShapeWeight(0, 100);
    Frame();
    const int wornRight = TopRow(right);
    EXPECT_NEAR(TopRow(left), fullLeft, 1) << "the other prism keeps its height";
    // 1.6 units gone; 5 units away a unit is about 166 rows.
    EXPECT_LT(wornRight, fullRight - 150);
    EXPECT_GT(wornRight, camera->WorldToScreenPoint({1, 1.0f, 0}).y);

    // Back to no wear: the shared mesh again, nothing left bent.
    renderers[1]->SetBlendShapeWeight(0, 0);
    Frame();
    EXPECT_NEAR(TopRow(right), fullRight, 1);
}

TEST_F(GlBackendTest, PropertyBlockTextureTilingAndTransparency) {
    camera->ClearFlags = CameraClearFlags::SolidColor;
    camera->BackgroundColor = {0, 0, 0, 1};
    auto red = Flat({1, 0, 0, 1});
    Box("shared red", {-1.5f, 1.5f, 3}, red);
    GameObject& blue = Box("blocked blue", {0, 1.5f, 3}, red);
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0, 0, 1, 1});
    blue.GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    // Two texels across, tiled twice over the box's front face.
    auto checker = Solid(2, 1, {255, 255, 255, 255});
    checker->SetPixel32(1, 0, {0, 255, 0, 255});
    auto tiled = Flat({1, 1, 1, 1});
    tiled->SetMainTexture(checker);
    tiled->SetMainTextureScale({2, 1});
    Box("tiled", {1.5f, 1.5f, 3}, tiled);
    // Half-transparent white in front of an opaque blue plate.
    auto glass = Flat({1, 1, 1, 0.5f});
    glass->SetTransparent(true);
    Box("glass", {0, -0.3f, 2}, glass, {1, 1, 0.1f});
    Box("plate", {0, -0.3f, 3}, Flat({0, 0, 1, 1}), {1, 1, 0.1f});
    // Mirrored, its faces wind the other way round: its lit front is still drawn, not
    // culled (which would show the dim inside of its far face).
    engine.CreateGameObject("sun").AddComponent<Light>().Color = {1, 1, 1, 1};
    Box("mirrored", {-1.5f, -0.3f, 3}, Flat({0.5f, 0, 0, 1}, "Standard")).GetTransform().SetLocalScale({-1, 1, 1});

    Frame();
    EXPECT_TRUE(Near(Seen({-1.5f, 1.5f, 2.5f}), {255, 0, 0})) << Show(Seen({-1.5f, 1.5f, 2.5f}));
    EXPECT_TRUE(Near(Seen({0, 1.5f, 2.5f}), {0, 0, 255})) << Show(Seen({0, 1.5f, 2.5f}));
    // Once over the plate: the glass box's far side is turned away and left out.
    EXPECT_TRUE(Near(Seen({0, -0.3f, 1.95f}), {128, 128, 255}, 8)) << Show(Seen({0, -0.3f, 1.95f}));
    EXPECT_GT(Seen({-1.5f, -0.3f, 2.5f}).r, 170) << Show(Seen({-1.5f, -0.3f, 2.5f}));
    // Across the tiled face the texels alternate four times: two white, two green runs.
    int runs = 0;
    bool last = false;
    for (float x = 1.05f; x < 1.95f; x += 0.02f) {
        const glm::ivec4 c = Seen({x, 1.5f, 2.5f});
        const bool white = c.r > 200;
        if (runs == 0 || white != last) ++runs;
        last = white;
    }
    EXPECT_EQ(runs, 4);

    // A new texture version is uploaded again.
    checker->SetPixel32(0, 0, {255, 0, 255, 255});
    checker->SetPixel32(1, 0, {255, 0, 255, 255});
    checker->Apply();
    Frame();
    EXPECT_TRUE(Near(Seen({1.5f, 1.5f, 2.5f}), {255, 0, 255})) << Show(Seen({1.5f, 1.5f, 2.5f}));
}

// The scene's global shader values reach the frame: the screen fog under its keyword, the
// custom specular direction when asked for, the scene's distance fog; a material of the
// vignette shader becomes the frame over the view, drawn on top of the box behind it.
TEST_F(GlBackendTest, TheScenesFogHighlightAndVignetteReachTheFrame) {
    camera->ClearFlags = CameraClearFlags::SolidColor;
    camera->BackgroundColor = {0, 0, 0, 1};
    Box("white wall", {0, 1.5f, 3}, Flat({1, 1, 1, 1}), {20, 20, 0.1f});
    ShaderGlobals& globals = ShaderGlobals::Of(engine);
    globals.Values.SetColor("_FogBottomColor", {0, 0, 1, 1});
    globals.Values.SetColor("_FogTopColor", {0, 0, 1, 1});
    globals.Values.SetFloat("_FogStart", 0.5f);
    globals.Values.SetFloat("_FogLength", 0.1f);
    globals.Values.SetFloat("_UseCustomSpecDir", 1.0f);
    globals.Values.SetVector("_SpecDir", {0, 0, -2, 0});

    // Without the keyword the screen fog's values are not used.
    Frame();
    ASSERT_EQ(backend->LastFrame().size(), 1u);
    EXPECT_FALSE(backend->LastFrame()[0].Fog.Screen);
    EXPECT_TRUE(Near(At(kWidth / 2, kHeight - 100), {255, 255, 255})) << Show(At(kWidth / 2, kHeight - 100));

    globals.Keywords.insert("SCREENSPACE_FOG");
    RenderSettings::Of(engine).Fog = true;
    RenderSettings::Of(engine).FogStart = 2.0f;
    RenderSettings::Of(engine).FogEnd = 6.0f;  // the wall is 8 away: all in the fog
    GameObject& frameObject = engine.CreateGameObject("vignette", &camera->GetTransform());
    frameObject.GetTransform().SetLocalPosition({0, 0, camera->NearClipPlane + 0.1f});
    auto frameMesh = std::make_shared<Mesh>("frame");
    std::vector<glm::vec3> corners;
    std::vector<glm::vec2> uvs;
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)})
        for (float inner : {0.0f, 1.0f}) {
            corners.emplace_back(corner, 0.0f);
            uvs.emplace_back(inner, inner);
        }
    frameMesh->SetVertices(corners);
    frameMesh->SetUVs(0, uvs);
    frameMesh->SetTriangles({0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 1, 6, 1, 0});
    auto vignetteMaterial = std::make_shared<Material>("Vignette");
    vignetteMaterial->SetColor("_Tint", {1, 0, 0, 1});
    vignetteMaterial->SetFloat("_Width", 0.2f);
    vignetteMaterial->SetFloat("_Ratio", float(kWidth) / float(kHeight));
    vignetteMaterial->SetFloat("_Vertical", 1.0f);
    vignetteMaterial->SetRenderQueue(4000);
    frameObject.AddComponent<MeshFilter>(frameMesh);
    frameObject.AddComponent<MeshRenderer>(vignetteMaterial);
    Frame();
    const SceneFrame& drawn = backend->LastFrame()[0];
    EXPECT_TRUE(drawn.Fog.Screen);
    EXPECT_EQ(drawn.Fog.ScreenStart, 0.5f);
    EXPECT_TRUE(drawn.Fog.Distance);
    EXPECT_EQ(drawn.Fog.End, 6.0f);
    EXPECT_TRUE(drawn.Light.Specular);
    EXPECT_NEAR(drawn.Light.SpecularDirection.z, -1.0f, 1e-5f) << "made unit length";
    ASSERT_EQ(drawn.Vignettes.size(), 1u);
    EXPECT_EQ(drawn.Vignettes[0].Width, 0.2f);
    // The top of the wall in the screen fog's blue, its middle in the distance fog's
    // grey, the border in the vignette's red.
    const glm::ivec4 top = At(kWidth / 2, kHeight - 150);
    EXPECT_GT(top.b, 200) << Show(top);
    EXPECT_LT(top.r + top.g, 60) << Show(top);
    const glm::ivec4 middle = At(kWidth / 2, kHeight / 4);
    EXPECT_TRUE(Near(middle, {128, 128, 128}, 12)) << Show(middle);
    EXPECT_GT(At(1, kHeight / 4).r, 220) << Show(At(1, kHeight / 4));
    EXPECT_LT(At(1, kHeight / 4).g, 60) << Show(At(1, kHeight / 4));
}

// A skin's look as a pencil writes it: a texture in the block of one material index, and
// a material read from content whose shader and values are drawn as they are.
TEST_F(GlBackendTest, AnIndexBlocksTextureAndAMaterialFromContentAreDrawn) {
    camera->ClearFlags = CameraClearFlags::SolidColor;
    camera->BackgroundColor = {0, 0, 0, 1};
    ::test::TempDir content;
    std::filesystem::create_directories(content / "skins");
    ASSERT_TRUE(Texture2D(1, 1, {0, 255, 0, 255}).SavePng(content / "skins/green.png"));
    ASSERT_TRUE(Texture2D(1, 1, {255, 0, 255, 255}).SavePng(content / "skins/magenta.png"));
    content.Write("materials/tip.json",
                  R"({"shader": "Unlit/PencilTip", "colors": {"_Color": [1, 1, 0, 1]}, "textures": {"_MainTex": "magenta"}})");
    assets::AssetStore store({content.Path(), nullptr});
    ASSERT_TRUE(store.LoadCatalogueText(R"([
      {"key": "Skins/green", "name": "green", "type": "Sprite", "path": "skins/green.png"},
      {"key": "Skins/magenta", "name": "magenta", "type": "Sprite", "path": "skins/magenta.png"},
      {"key": "Materials/tip", "name": "tip", "type": "Config", "path": "materials/tip.json"}
    ])"));

    GameObject& body = Box("body", {-1, 1.5f, 3}, Flat({1, 1, 1, 1}));
    MaterialPropertyBlock block;
    block.SetTexture(Material::kMainTexture, LoadTextureNow(store, "Skins/green"));
    body.GetComponent<MeshRenderer>()->SetPropertyBlock(block, 0);
    const MaterialPtr tip = LoadMaterialNow(store, "Materials/tip");
    ASSERT_NE(tip, nullptr);
    Box("tip", {1, 1.5f, 3}, tip);
    Frame();
    EXPECT_TRUE(Near(Seen({-1, 1.5f, 2.5f}), {0, 255, 0})) << Show(Seen({-1, 1.5f, 2.5f}));
    // Its texture times its colour: magenta x yellow, unlit.
    EXPECT_TRUE(Near(Seen({1, 1.5f, 2.5f}), {255, 0, 0})) << Show(Seen({1, 1.5f, 2.5f}));
}

TEST_F(GlBackendTest, TrailLaidOnTheGroundShowsAsARibbon) {
    camera->GetTransform().SetPosition({0, 6, -4});
    camera->GetTransform().SetRotation(glm::angleAxis(glm::radians(50.0f), glm::vec3(1, 0, 0)));
    GameObject& ground = engine.CreateGameObject("ground");
    ground.AddComponent<MeshFilter>(meshes::Plane(40, 40));
    ground.AddComponent<MeshRenderer>(Flat({0, 1, 0, 1}));
    // As the pencils do: turned 90 degrees about x, so the trail's face normal points
    // down into the ground; the ribbon must still show above it.
    GameObject& pen = engine.CreateGameObject("pen");
    pen.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto& trail = pen.AddComponent<TrailRenderer>();
    trail.Alignment = TrailAlignment::TransformZ;
    trail.StartWidth = trail.EndWidth = 0.5f;
    trail.MinVertexDistance = 0.05f;
    trail.SetSharedMaterial(Flat({1, 0, 0, 1}));
    for (int i = 0; i <= 20; ++i) {
        pen.GetTransform().SetPosition({-2.0f + 0.2f * float(i), 0, 1});
        Frame();
    }
    ASSERT_GT(trail.PositionCount(), 10);
    runner->SaveScreenshot(ArtefactDir() + "/scene-trail.png");
    const glm::ivec4 on = Seen({-0.5f, 0, 1}), beside = Seen({-0.5f, 0, 2});
    EXPECT_TRUE(Near(on, {255, 0, 0})) << Show(on);
    EXPECT_TRUE(Near(beside, {0, 255, 0})) << Show(beside);
    // Lifted towards the camera, not pushed under the ground (depth offsets hide that
    // only at steep angles).
    ASSERT_EQ(backend->LastFrame().size(), 1u);
    ASSERT_EQ(backend->LastFrame()[0].Ribbons.size(), 1u);
    EXPECT_GT(backend->LastFrame()[0].Ribbons[0].Up.y, 0.99f);
}

TEST_F(GlBackendTest, PictureShowsLockedSlotsAsLineArtAndUnlockedOnesInColour) {
    camera->ClearFlags = CameraClearFlags::SolidColor;
    camera->BackgroundColor = {0, 0, 0, 1};
    // Three slots; the mask has slot 0 on the left half and slot 2 on the right.
    auto mask = Solid(2, 1, {0, 0, 0, 255});
    mask->SetPixel32(1, 0, {255, 0, 0, 255});
    mask->Filter = FilterMode::Bilinear;  // the backend samples masks texel by texel anyway
    // The backend draws what is registered, under the names registered with it.
    MaskedPictureShaders::Register({"Tests/SlotPicture", "_Picture", "_Slots", "_SlotChannel", "_SlotCount", "_Open",
                                    "_Lines"});
    auto picture = std::make_shared<Material>("Tests/SlotPicture");
    picture->SetTexture("_Picture", Solid(1, 1, {255, 128, 0, 255}));
    picture->SetTexture("_Slots", mask);
    picture->SetVector("_SlotChannel", {1, 0, 0, 0});
    picture->SetInt("_SlotCount", 3);
    picture->SetFloatArray("_Open", {-1, 1, 2});
    GameObject& go = engine.CreateGameObject("picture");
    go.GetTransform().SetPosition({0, 1.5f, 0});
    go.AddComponent<MeshFilter>(meshes::Quad(3, 3));
    go.AddComponent<MeshRenderer>(picture);

    Frame();
    runner->SaveScreenshot(ArtefactDir() + "/scene-picture-slots.png");
    const glm::ivec4 locked = Seen({-0.75f, 1.5f, 0}), unlocked = Seen({0.75f, 1.5f, 0});
    EXPECT_TRUE(Near(unlocked, {255, 128, 0})) << Show(unlocked);
    EXPECT_GT(locked.g, 150) << "pale, uncoloured: " << Show(locked);
    EXPECT_NEAR(locked.r, locked.b, 4) << Show(locked);
    // Up to the border the left half stays locked: a blended mask would read the
    // unlocked middle slot 1 there.
    for (float x = -0.7f; x <= -0.05f; x += 0.05f) {
        const glm::ivec4 c = Seen({x, 1.5f, 0});
        EXPECT_NEAR(c.r, c.b, 4) << x << ": " << Show(c);
    }

    // With line art for the locked slots, and the left slot then unlocked too.
    picture->SetTexture("_Lines", Solid(1, 1, {20, 20, 120, 255}));
    Frame();
    EXPECT_TRUE(Near(Seen({-0.75f, 1.5f, 0}), {20, 20, 120})) << Show(Seen({-0.75f, 1.5f, 0}));
    picture->SetFloatArray("_Open", {0, 1, 2});
    Frame();
    EXPECT_TRUE(Near(Seen({-0.75f, 1.5f, 0}), {255, 128, 0})) << Show(Seen({-0.75f, 1.5f, 0}));
}

TEST_F(GlBackendTest, ScreenshotAndReadBackOfTheComposedFrame) {
    camera->ClearFlags = CameraClearFlags::SolidColor;
    camera->BackgroundColor = {0, 0, 0, 1};
    Box("red box", {0, 1.5f, 0}, Flat({1, 0, 0, 1}));
    Box("green box", {0, 3.0f, 0}, Flat({0, 1, 0, 1}));
    Frame();
    const std::string path = ArtefactDir() + "/scene-backend.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(runner->SaveScreenshot(path));
    auto image = DecodeImageFile(path);
    ASSERT_TRUE(image.has_value());
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image->Pixels.size(); i += 4 * 97)
        colours.insert(uint32_t(image->Pixels[i]) << 16 | uint32_t(image->Pixels[i + 1]) << 8 | image->Pixels[i + 2]);
    EXPECT_GE(colours.size(), 3u);

    // The backend reads the presented picture back bottom row first: red under green.
    TexturePtr shot = backend->ReadPixels();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), size.x);
    const glm::vec3 redAt = camera->WorldToScreenPoint({0, 1.5f, -0.5f});
    const glm::vec3 greenAt = camera->WorldToScreenPoint({0, 3.0f, -0.5f});
    EXPECT_EQ(shot->GetPixel32(int(redAt.x), int(redAt.y)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel32(int(greenAt.x), int(greenAt.y)), (Color32{0, 255, 0, 255}));
}

// Sprites decode through the platform's image library and its size limit: a header that
// claims a huge picture is refused before any pixel is decoded.
TEST(ImageBytes, DecodeAndRefuseWhatIsTooLargeOrNoImage) {
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255};
    const std::vector<uint8_t> png = detail::EncodePngRgba(rgba, 2, 1);
    ASSERT_FALSE(png.empty());
    std::string bytes(png.begin(), png.end());
    auto image = DecodeImageBytes(bytes, "two pixels");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width, 2);
    EXPECT_EQ(image->Height, 1);

    std::string huge = bytes;  // the header's width (bytes 16-19, big-endian) says 100000
    huge[16] = 0;
    huge[17] = char(0x01);
    huge[18] = char(0x86);
    huge[19] = char(0xA0);
    platform::ScopedLogCapture capture;
    EXPECT_FALSE(DecodeImageBytes(huge, "huge").has_value());
    EXPECT_FALSE(DecodeImageBytes("not a picture", "text").has_value());
    EXPECT_FALSE(DecodeImageBytes("", "empty").has_value());
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 3u);
}

}  // namespace
}  // namespace platform::sdl::test
