// The UI camera's pass in the window: a 3D model hosted by a panel's element is drawn,
// lit, in that element's rectangle over its canvas, and a canvas above covers it.
#include "platform/sdl/ui_camera_pass.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/sdl/window_fixture.h"

namespace platform::sdl::test {
namespace {

constexpr int kModelLayer = 20;
constexpr glm::ivec3 kPanel{26, 31, 46};  // the panel's shade

class UiCameraPassTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        runner->SceneSource = [](SceneFrame& frame) {
            frame.Sky.Enabled = false;
            frame.ClearColor = {0, 0, 0, 1};
        };
        pass = std::make_unique<UiCameraPass>(engine, *runner);
        engine.CreateGameObject("UiCamera").AddComponent<UiCamera>().CullingMask = 1u << kModelLayer;
    }
    void TearDown() override {
        pass.reset();
        WindowTest::TearDown();
    }
    ui::Canvas& MakeCanvas(const std::string& name, int order) {
        GameObject& go = engine.CreateGameObject(name);
        auto& canvas = go.AddComponent<ui::Canvas>();
        canvas.SetSortOrder(order);
        go.AddComponent<ui::CanvasScaler>().SetReferenceResolution({float(kWidth), float(kHeight)});
        go.AddComponent<ui::RectTransform>();
        return canvas;
    }
    GameObject& Element(const std::string& name, GameObject& parent, glm::vec2 at, glm::vec2 extent) {
        GameObject& go = engine.CreateGameObject(name, &parent.GetTransform());
        auto& r = go.AddComponent<ui::RectTransform>();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetAnchoredPosition(at);
        r.SetSizeDelta(extent);
        return go;
    }
    // A gift-like box: 160 units wide, turned to show three faces, centred in the host
    // (the host's pivot is its bottom-left corner here).
    GameObject& Box(GameObject& host, glm::vec2 centre, glm::vec4 colour) {
        GameObject& go = engine.CreateGameObject("GiftBox", &host.GetTransform());
        go.GetTransform().SetLocalPosition(glm::vec3(centre, 0.0f));
        go.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(20.0f, 35.0f, 0.0f))));
        go.GetTransform().SetLocalScale(glm::vec3(160.0f));
        go.SetLayer(kModelLayer);
        go.AddComponent<MeshFilter>(meshes::Box());
        auto material = std::make_shared<Material>("Standard", "gift_box");
        material->SetColor("_Color", colour);
        go.AddComponent<MeshRenderer>(material);
        return go;
    }

    std::unique_ptr<UiCameraPass> pass;
};

TEST_F(UiCameraPassTest, TheModelShowsLitInItsRectangleOverItsCanvasAndUnderTheNextOne) {
    ui::Canvas& panel = MakeCanvas("GiftPanel", 10);
    Element("Shade", panel.GetGameObject(), {0, 0}, {float(kWidth), float(kHeight)})
        .AddComponent<ui::Image>()
        .SetColor(glm::vec4(glm::vec3(kPanel) / 255.0f, 1.0f));
    GameObject& host = Element("Box", panel.GetGameObject(), {170, 500}, {200, 200});
    Box(host, {100, 100}, {0.9f, 0.25f, 0.35f, 1.0f});
    // A strip of a later canvas over the box's right edge.
    ui::Canvas& above = MakeCanvas("Coins", 20);
    Element("Strip", above.GetGameObject(), {340, 500}, {40, 200}).AddComponent<ui::Image>().SetColor({0, 1, 0, 1});

    Frame();
    ASSERT_EQ(pass->Views().size(), 1u);
    EXPECT_EQ(pass->Views()[0].PixelRect, (Rect{170, 500, 200, 200}));
    const std::string path = ArtefactDir() + "/ui-models.png";
    std::filesystem::remove(path);
    EXPECT_TRUE(runner->SaveScreenshot(path));

    // Inside the rectangle the box shows in shades of its red (the light gives its faces
    // different brightness); outside it, the panel.
    int boxPixels = 0;
    std::set<int> shades;
    for (int y = 500; y < 700; y += 4)
        for (int x = 170; x < 340; x += 4) {
            const glm::ivec4 c = At(x, y);
            if (Near(c, kPanel, 2)) continue;
            ++boxPixels;
            EXPECT_GT(c.r, c.g + 20) << x << "," << y << ": " << Show(c);
            shades.insert(c.r / 8);
        }
    EXPECT_GT(boxPixels, 300) << "the box covers a good part of its rectangle";
    EXPECT_GE(shades.size(), 2u) << "lit faces differ";
    EXPECT_FALSE(Near(At(270, 600), kPanel, 2)) << "the box's middle: " << Show(At(270, 600));
    for (glm::ivec2 p : {glm::ivec2{100, 600}, glm::ivec2{270, 400}, glm::ivec2{270, 800}})
        EXPECT_TRUE(Near(At(p.x, p.y), kPanel, 2)) << p.x << "," << p.y << ": " << Show(At(p.x, p.y));
    EXPECT_TRUE(Near(At(355, 600), {0, 255, 0})) << "the later canvas covers the model: " << Show(At(355, 600));

    // The panel gone: its model goes with it.
    engine.DestroyImmediate(panel.GetGameObject());
    Frame();
    EXPECT_TRUE(pass->Views().empty());
    EXPECT_TRUE(Near(At(270, 600), {0, 0, 0})) << Show(At(270, 600));
}

}  // namespace
}  // namespace platform::sdl::test
