#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "tests/sdl/window_fixture.h"

namespace platform::sdl::test {
namespace {

// A unit quad in the xy plane, facing +z, uv (0,0) at its bottom-left.
std::shared_ptr<MeshData> Quad() {
    auto mesh = std::make_shared<MeshData>();
    mesh->Positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh->Normals.assign(4, {0, 0, 1});
    mesh->Uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->Indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

std::shared_ptr<TextureData> Texture(int w, int h, std::vector<uint8_t> rgba, bool linear = false) {
    auto t = std::make_shared<TextureData>();
    t->Width = w;
    t->Height = h;
    t->Pixels = std::move(rgba);
    t->Linear = linear;
    t->Version = 1;
    return t;
}

// The view looks down -z from z = 5; the orthographic projection maps x in [-2.7, 2.7]
// and y in [-4.8, 4.8] to the 540x960 window: 100 pixels per unit, origin at the centre.
class SceneDrawTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        SetUp2D();
        runner->SceneSource = [this](SceneFrame& f) { f = frame; };
    }
    void SetUp2D() {
        frame.View = glm::lookAt(glm::vec3(0, 0, 5), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
        frame.Projection = glm::ortho(-2.7f, 2.7f, -4.8f, 4.8f, 0.1f, 100.0f);
        frame.Sky.Enabled = false;
        frame.ClearColor = {0, 0, 0, 1};
    }
    // Screen pixel of a world point on the z = 0 plane.
    glm::ivec4 World(float x, float y) const { return At(int(270 + x * 100), int(480 + y * 100)); }

    SceneFrame frame;
};

TEST_F(SceneDrawTest, SkyMeshesRibbonsParticlesAndTransparencyLandInPlace) {
    frame.Sky = {true, {0, 0, 1, 1}, {1, 0, 0, 1}};
    MeshDraw opaque;
    opaque.Mesh = Quad();
    opaque.Model = glm::translate(glm::mat4(1), {-1.5f, 3, 0});
    opaque.Color = {0, 1, 0, 1};
    opaque.Lit = false;
    frame.Meshes.push_back(opaque);
    // A textured, tiled quad: two texels across, tiling 2 repeats them twice.
    MeshDraw tiled = opaque;
    tiled.Model = glm::translate(glm::mat4(1), {1.5f, 3, 0});
    tiled.Color = {1, 1, 1, 1};
    auto checker = Texture(2, 1, {255, 255, 255, 255, 0, 0, 0, 255});
    checker->Repeat = true;
    tiled.Texture = checker;
    tiled.TilingOffset = {2, 1, 0, 0};
    frame.Meshes.push_back(tiled);
    // Lit from the front: full colour; the same quad turned away gets the ambient only.
    MeshDraw lit = opaque;
    lit.Model = glm::translate(glm::mat4(1), {-1.5f, 1.5f, 0});
    lit.Color = {1, 1, 1, 1};
    lit.Lit = true;
    frame.Light = {{0, 0, -1}, {1, 1, 1}, 0.5f, {0.25f, 0.25f, 0.25f}};
    frame.Meshes.push_back(lit);
    // Half-transparent white over the opaque green one, drawn after it whatever the order.
    MeshDraw glass = opaque;
    glass.Model = glm::translate(glm::mat4(1), {-1.5f, 3, 1});
    glass.Color = {1, 1, 1, 0.5f};
    glass.Transparent = true;
    frame.Meshes.insert(frame.Meshes.begin(), glass);
    // A ribbon along x at y = -1 (the "ground" here faces the camera: Up = +z).
    RibbonDraw ribbon;
    ribbon.Points = {{-2, -1, 0}, {0, -1, 0}, {2, -1, 0}};
    ribbon.Width = 0.4f;
    ribbon.Up = {0, 0, 1};
    ribbon.Color = {1, 1, 0, 1};
    frame.Ribbons.push_back(ribbon);
    ParticleBatch sparks;
    sparks.Particles.push_back({{1.5f, -3, 0}, 1.0f, {1, 0, 1, 1}, 0});
    frame.Particles.push_back(sparks);

    Frame();
    struct Case {
        const char* what;
        glm::vec2 at;
        glm::ivec3 want;
        int tolerance;
    };
    const Case cases[] = {
        {"opaque under glass", {-1.5f, 3}, {128, 255, 128}, 8},
        {"tiled white texel", {1.5f - 0.375f, 3}, {255, 255, 255}, 6},
        {"tiled black texel", {1.5f - 0.125f, 3}, {0, 0, 0}, 6},
        {"lit: ambient + diffuse", {-1.5f, 1.5f}, {191, 191, 191}, 8},
        {"ribbon", {0.5f, -1}, {255, 255, 0}, 6},
        {"beside the ribbon: sky", {0.5f, -1.4f}, {0, 0, 0}, -1},
        {"particle centre", {1.5f, -3}, {255, 0, 255}, 10},
    };
    for (const Case& c : cases) {
        const glm::ivec4 got = World(c.at.x, c.at.y);
        if (c.tolerance < 0) {  // the sky: a mix of its two colours, no green
            EXPECT_LT(got.g, 10) << c.what << ": " << Show(got);
            EXPECT_GT(got.r + got.b, 200) << c.what << ": " << Show(got);
        } else {
            EXPECT_TRUE(Near(got, c.want, c.tolerance)) << c.what << ": " << Show(got);
        }
    }
    // The sky: red at the bottom, blue at the top.
    EXPECT_GT(At(5, 5).r, 240);
    EXPECT_GT(At(5, kHeight - 5).b, 240);
}

TEST_F(SceneDrawTest, PictureShowsUnlockedSlotsAndLineArtForTheRest) {
    // Three slots across in the green channel: levels 0, 0.5, 1; the picture is red.
    MaskedPictureDraw picture;
    picture.Mesh = Quad();
    picture.Model = glm::scale(glm::mat4(1), {3, 3, 1});
    picture.MainTexture = Texture(1, 1, {255, 0, 0, 255});
    picture.MaskTexture = Texture(3, 1, {0, 0, 0, 255, 0, 128, 0, 255, 0, 255, 0, 255});
    picture.ChannelMask = {0, 1, 0, 0};
    picture.PartCount = 3;
    picture.UnlockParts = {0, -1, 2};
    frame.Pictures.push_back(picture);
    Frame();
    const glm::ivec4 slot0 = World(-1, 0), slot1 = World(0, 0), slot2 = World(1, 0);
    EXPECT_TRUE(Near(slot0, {255, 0, 0})) << Show(slot0);
    EXPECT_TRUE(Near(slot2, {255, 0, 0})) << Show(slot2);
    // Locked, without line art: a pale grey, not the region's colour.
    EXPECT_GT(slot1.g, 150) << Show(slot1);
    EXPECT_NEAR(slot1.r, slot1.g, 4);

    // Unlocking the middle slot and giving line art to the locked ones.
    frame.Pictures[0].UnlockParts = {-1, 1, 2};
    frame.Pictures[0].LineArt = Texture(1, 1, {0, 0, 255, 255});
    Frame();
    EXPECT_TRUE(Near(World(-1, 0), {0, 0, 255})) << Show(World(-1, 0));
    EXPECT_TRUE(Near(World(0, 0), {255, 0, 0})) << Show(World(0, 0));
}

TEST(MaskSlot, NearestLevelWithHalfwayRoundingDown) {
    struct Case {
        float value;
        int parts;
        int slot;
    };
    const Case cases[] = {
        {0.0f, 5, 0}, {0.25f, 5, 1}, {1.0f, 5, 4}, {0.3f, 5, 1},   // levels k/(n-1)
        {0.125f, 5, 0},                                             // exactly half between 0 and 1: the lower
        {0.126f, 5, 1}, {0.9f, 1, 0}, {0.5f, 0, 0},                 // one slot (or none): slot 0
        {64.0f / 255.0f, 5, 1}, {191.0f / 255.0f, 5, 3},            // 8-bit texels of the levels
        {1.5f, 3, 2}, {-1.0f, 3, 0},                                // out of range clamps
    };
    for (const Case& c : cases) EXPECT_EQ(MaskSlot(c.value, c.parts), c.slot) << c.value << " of " << c.parts;
}

TEST_F(SceneDrawTest, ChangedPixelsAndMeshesAreUploadedAgain) {
    auto texture = Texture(1, 1, {255, 0, 0, 255});
    auto mesh = Quad();
    MeshDraw draw;
    draw.Mesh = mesh;
    draw.Texture = texture;
    draw.Lit = false;
    frame.Meshes.push_back(draw);
    Frame();
    EXPECT_TRUE(Near(World(0, 0), {255, 0, 0}));
    const uint64_t meshUploads = runner->Scene().MeshUploads();

    texture->Pixels = {0, 0, 255, 255};
    ++texture->Version;
    for (auto& p : mesh->Positions) p.x += 1.0f;  // moved right by one unit
    ++mesh->Version;
    Frame();
    EXPECT_TRUE(Near(World(1, 0), {0, 0, 255})) << Show(World(1, 0));
    EXPECT_TRUE(Near(World(-0.3f, 0), {0, 0, 0})) << Show(World(-0.3f, 0));
    EXPECT_EQ(runner->Scene().MeshUploads(), meshUploads + 1);

    // Indices past the vertices are dropped, not sent to the GPU: the triangle that names
    // one goes, the valid triangle before it still draws.
    auto broken = Quad();
    broken->Indices = {0, 1, 2, 0, 2, 99};
    frame.Meshes[0].Mesh = broken;
    Frame();
    EXPECT_TRUE(Near(World(0.25f, -0.25f), {0, 0, 255})) << Show(World(0.25f, -0.25f));  // below the diagonal
    EXPECT_TRUE(Near(World(-0.25f, 0.25f), {0, 0, 0})) << Show(World(-0.25f, 0.25f));    // the dropped half
}


// The fog and the highlight the lit shader mixes in, over a black quad on the left two
// thirds of the view and another one 10 units further away on the right third.
TEST_F(SceneDrawTest, FogAndTheHighlightChangeWhatTheLitMeshesShow) {
    struct Probe {
        glm::ivec2 pixel;
        glm::ivec3 want;
    };
    struct Case {
        const char* what;
        bool lit;
        std::function<void(SceneFrame&)> setUp;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"screen fog: clear below its start, its colour past its length, between in between", false,
         [](SceneFrame& f) {
             f.Fog.Screen = true;
             f.Fog.ScreenBottom = f.Fog.ScreenTop = {1, 1, 1, 1};
             f.Fog.ScreenStart = 0.5f;
             f.Fog.ScreenLength = 0.25f;
         },
         {{{135, 240}, {0, 0, 0}}, {{135, 864}, {255, 255, 255}}, {{135, 600}, {128, 128, 128}}}},
        {"screen fog's strength is its colour's alpha", false,
         [](SceneFrame& f) {
             f.Fog.Screen = true;
             f.Fog.ScreenBottom = f.Fog.ScreenTop = {1, 1, 1, 0.5f};
             f.Fog.ScreenLength = 0.01f;
         },
         {{{135, 480}, {128, 128, 128}}}},
        {"distance fog: the near quad clear, the far one in the fog's colour", false,
         [](SceneFrame& f) {
             f.Fog.Distance = true;
             f.Fog.Color = {0, 1, 0};
             f.Fog.Start = 7.0f;
             f.Fog.End = 12.0f;
         },
         {{{135, 480}, {0, 0, 0}}, {{470, 480}, {0, 255, 0}}}},
        // No ambient and a black surface: only the highlight shows.
        {"the highlight towards the specular direction lights a black face", true,
         [](SceneFrame& f) {
             f.Light.Direction = {0, 0, -1};
             f.Light.Color = {1, 1, 1};
             f.Light.Intensity = 1.0f;
             f.Light.Ambient = {0, 0, 0};
             f.Light.Specular = true;
             f.Light.SpecularDirection = {0, 0, 1};
             f.Light.SpecularStrength = 0.5f;
         },
         // Straight in front of the camera, where the view and the light meet the face head on.
         {{{270, 480}, {128, 128, 128}}}},
        {"without it the same face stays black", true,
         [](SceneFrame& f) {
             f.Light.Direction = {0, 0, -1};
             f.Light.Ambient = {0, 0, 0};
         },
         {{{270, 480}, {0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        frame = SceneFrame{};
        SetUp2D();
        MeshDraw near;
        near.Mesh = Quad();
        near.Model = glm::translate(glm::mat4(1), {-0.9f, 0, 0}) * glm::scale(glm::mat4(1), {3.6f, 9.6f, 1});
        near.Color = {0, 0, 0, 1};
        near.Lit = c.lit;
        MeshDraw far = near;
        far.Model = glm::translate(glm::mat4(1), {1.8f, 0, -10}) * glm::scale(glm::mat4(1), {1.8f, 9.6f, 1});
        frame.Meshes = {near, far};
        c.setUp(frame);
        Frame();
        for (const Probe& p : c.probes) {
            const glm::ivec4 got = At(p.pixel.x, p.pixel.y);
            EXPECT_TRUE(Near(got, p.want, 10)) << c.what << " at " << p.pixel.x << "," << p.pixel.y << ": " << Show(got);
        }
    }
}

// The vignette's 8-vertex frame: outer and inner vertex pairs at the view's corners.
std::shared_ptr<MeshData> VignetteFrame() {
    auto mesh = std::make_shared<MeshData>();
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)})
        for (float inner : {0.0f, 1.0f}) {
            mesh->Positions.emplace_back(corner, 0.0f);
            mesh->Uvs.emplace_back(inner, inner);
        }
    mesh->Indices = {0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 1, 6, 1, 0};
    return mesh;
}

TEST_F(SceneDrawTest, TheVignetteFramesTheViewAsWideOnEverySideAndLeavesTheMiddle) {
    VignetteDraw vignette;
    vignette.Mesh = VignetteFrame();
    vignette.Tint = {1, 0, 0, 1};
    vignette.Width = 0.2f;  // of the width: 108 pixels, on the long sides too
    vignette.Ratio = float(kWidth) / float(kHeight);
    vignette.Vertical = true;
    frame.Vignettes.push_back(vignette);
    Frame();
    EXPECT_GT(At(1, 480).r, 230) << "at the border: " << Show(At(1, 480));
    EXPECT_TRUE(Near(At(270, 480), {0, 0, 0})) << "the middle: " << Show(At(270, 480));
    // Halfway in, a quarter of the tint: the same on a short and on a long side.
    for (const glm::ivec2 halfway : {glm::ivec2(54, 480), glm::ivec2(270, kHeight - 55), glm::ivec2(kWidth - 55, 300)})
        EXPECT_NEAR(At(halfway.x, halfway.y).r, 64, 14) << halfway.x << "," << halfway.y << ": " << Show(At(halfway.x, halfway.y));
    EXPECT_TRUE(Near(At(270, 120), {0, 0, 0})) << "inside the frame: " << Show(At(270, 120));

    frame.Vignettes[0].Transparency = 0.0f;
    Frame();
    EXPECT_TRUE(Near(At(1, 480), {0, 0, 0})) << "switched off: " << Show(At(1, 480));
}

TEST_F(SceneDrawTest, APerspectiveSkyRunsFromTheHorizonUpNotUpTheScreen) {
    frame.Sky = {true, {0, 0, 1, 1}, {1, 0, 0, 1}};
    frame.Sky.ByDirection = true;
    frame.Projection = glm::perspective(glm::radians(60.0f), float(kWidth) / float(kHeight), 0.1f, 100.0f);
    frame.View = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    Frame();
    EXPECT_TRUE(Near(At(270, 200), {255, 0, 0})) << "below the horizon: " << Show(At(270, 200));
    EXPECT_TRUE(Near(At(270, kHeight - 1), {0, 0, 255}, 12)) << "30 degrees up: " << Show(At(270, kHeight - 1));
    // Looking down, the whole view is under the horizon.
    frame.View = glm::lookAt(glm::vec3(0), glm::vec3(0, -1, 1), glm::vec3(0, 1, 0));
    Frame();
    EXPECT_TRUE(Near(At(270, kHeight - 1), {255, 0, 0})) << "the top, looking down: " << Show(At(270, kHeight - 1));
}

}  // namespace
}  // namespace platform::sdl::test
