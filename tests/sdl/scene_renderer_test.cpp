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
        frame.View = glm::lookAt(glm::vec3(0, 0, 5), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
        frame.Projection = glm::ortho(-2.7f, 2.7f, -4.8f, 4.8f, 0.1f, 100.0f);
        frame.Sky.Enabled = false;
        frame.ClearColor = {0, 0, 0, 1};
        runner->SceneSource = [this](SceneFrame& f) { f = frame; };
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

}  // namespace
}  // namespace platform::sdl::test
