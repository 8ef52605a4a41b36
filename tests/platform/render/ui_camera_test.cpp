// The UI camera's views: each UI element with a 3D model under it becomes one view that
// maps the element's space onto its rectangle on screen, canvases in drawing order.
#include "platform/render/ui_camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {

constexpr int kModelLayer = 20;

class UiCameraTest : public testing::Test {
protected:
    UiCameraTest() {
        m_engine.GetScreen().SetSize(540, 960);  // half the canvases' 1080 x 1920 units
        m_camera = &m_engine.CreateGameObject("UiCamera").AddComponent<UiCamera>();
        m_camera->CullingMask = 1u << kModelLayer;
    }

    ui::Canvas& MakeCanvas(const char* name, int order) {
        GameObject& go = m_engine.CreateGameObject(name);
        auto& canvas = go.AddComponent<ui::Canvas>();
        canvas.SetSortOrder(order);
        go.AddComponent<ui::RectTransform>();
        return canvas;
    }
    // An element pinned at the parent's bottom-left corner, `at` and `size` in canvas units.
    GameObject& Element(const char* name, GameObject& parent, glm::vec2 at, glm::vec2 size, glm::vec2 pivot = {0.5f, 0.5f}) {
        GameObject& go = m_engine.CreateGameObject(name, &parent.GetTransform());
        auto& rect = go.AddComponent<ui::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        return go;
    }
    // A unit box under `host`, `scale` big, at `position` in the host's space.
    GameObject& Model(const char* name, GameObject& host, glm::vec3 position, float scale, int layer = kModelLayer) {
        GameObject& go = m_engine.CreateGameObject(name, &host.GetTransform());
        go.GetTransform().SetLocalPosition(position);
        go.GetTransform().SetLocalScale(glm::vec3(scale));
        go.SetLayer(layer);
        go.AddComponent<MeshFilter>(meshes::Box());
        go.AddComponent<MeshRenderer>(std::make_shared<Material>("Standard", "model"));
        return go;
    }
    std::vector<UiModelView> Views() { return CollectUiModelViews(m_engine, *m_camera); }
    static std::vector<std::string> Hosts(const std::vector<UiModelView>& views) {
        std::vector<std::string> names;
        for (const UiModelView& v : views) names.push_back(v.Host.Get() ? v.Host.Get()->Name() : "?");
        return names;
    }
    // Where a point of the item's own space lands: screen pixels and depth (-1..1).
    static glm::vec3 OnScreen(const UiModelView& view, const DrawItem& item, glm::vec3 local, glm::vec2 screen) {
        const glm::vec4 clip = view.List.Camera.Projection * view.List.Camera.View * item.World * glm::vec4(local, 1.0f);
        const glm::vec3 ndc = glm::vec3(clip) / clip.w;
        return {(ndc.x * 0.5f + 0.5f) * screen.x, (ndc.y * 0.5f + 0.5f) * screen.y, ndc.z};
    }

    Engine m_engine;
    UiCamera* m_camera = nullptr;
};

TEST_F(UiCameraTest, AModelLandsOnItsHostsRectangleWithTheParentsScale) {
    struct Case {
        const char* what;
        float holderScale;
        glm::vec2 pivot;
    };
    for (const Case& c : {Case{"plain", 1.0f, {0.5f, 0.5f}}, Case{"holder at half", 0.5f, {0.5f, 0.5f}},
                          Case{"pivot at the corner", 1.0f, {0.0f, 0.0f}}}) {
        ui::Canvas& canvas = MakeCanvas("Canvas", 0);
        GameObject& holder = Element("Holder", canvas.GetGameObject(), {540, 960}, {400, 400}, c.pivot);
        holder.GetTransform().SetLocalScale(glm::vec3(c.holderScale, c.holderScale, 1.0f));
        GameObject& host = Element("Host", holder, {200, 200}, {200, 200});  // the holder's middle
        Model("Box", host, {0, 0, 0}, 100.0f);

        const std::vector<UiModelView> views = Views();
        ASSERT_EQ(views.size(), 1u) << c.what;
        const UiModelView& view = views[0];
        EXPECT_EQ(view.Canvas.Get(), &canvas) << c.what;
        ASSERT_EQ(view.List.Opaque.size(), 1u) << c.what;
        const Rect hostRect = host.GetComponent<ui::RectTransform>()->GetWorldRect();
        const Rect expected{hostRect.X * 0.5f, hostRect.Y * 0.5f, hostRect.Width * 0.5f, hostRect.Height * 0.5f};
        EXPECT_EQ(view.PixelRect, expected) << c.what;
        const DrawItem& box = view.List.Opaque[0];
        const glm::vec3 centre = OnScreen(view, box, {0, 0, 0}, {540, 960});
        EXPECT_NEAR(centre.x, expected.Center().x, 0.01f) << c.what;
        EXPECT_NEAR(centre.y, expected.Center().y, 0.01f) << c.what;
        // The box's right face: 50 units of 100 at half a pixel per unit, times the holder's scale.
        const glm::vec3 right = OnScreen(view, box, {0.5f, 0, 0}, {540, 960});
        EXPECT_NEAR(right.x - centre.x, 25.0f * c.holderScale, 0.01f) << c.what;
        // +z runs into the screen, and the whole box is inside the depth range.
        const glm::vec3 front = OnScreen(view, box, {0, 0, -0.5f}, {540, 960});
        const glm::vec3 back = OnScreen(view, box, {0, 0, 0.5f}, {540, 960});
        EXPECT_LT(front.z, back.z) << c.what;
        EXPECT_GT(front.z, -1.0f) << c.what;
        EXPECT_LT(back.z, 1.0f) << c.what;
        EXPECT_EQ(view.List.Camera.ClearFlags, CameraClearFlags::Depth);
        EXPECT_EQ(view.List.Lights.size(), 1u);
        m_engine.DestroyImmediate(canvas.GetGameObject());
    }
}

TEST_F(UiCameraTest, OnlyTheCamerasLayersOfActiveModelsUnderUiElementsAreDrawnCanvasByCanvas) {
    ui::Canvas& top = MakeCanvas("Top", 5);
    ui::Canvas& bottom = MakeCanvas("Bottom", -1);
    GameObject& second = Element("Second", top.GetGameObject(), {300, 300}, {100, 100});
    Model("Model", second, {0, 0, 0}, 10.0f);
    GameObject& first = Element("First", bottom.GetGameObject(), {300, 300}, {100, 100});
    Model("Model", first, {0, 0, 0}, 10.0f);
    GameObject& child = Model("Child", first, {0, 20, 0}, 1.0f);  // a model's parts come along
    Model("Part", child, {0, 1, 0}, 1.0f);
    GameObject& otherLayer = Element("OtherLayer", bottom.GetGameObject(), {500, 300}, {100, 100});
    Model("Model", otherLayer, {0, 0, 0}, 10.0f, 0);
    GameObject& hidden = Element("Hidden", bottom.GetGameObject(), {700, 300}, {100, 100});
    Model("Model", hidden, {0, 0, 0}, 10.0f).SetActive(false);
    // A canvas of its own inside another one draws (and gets its models) in its own turn.
    GameObject& nested = Element("Nested", top.GetGameObject(), {300, 600}, {100, 100});
    auto& own = nested.AddComponent<ui::Canvas>();
    own.SetOverrideSorting(true);
    own.SetSortOrder(10);
    Model("Model", nested, {0, 0, 0}, 10.0f);

    // A panel layer: a canvas without a rectangle of its own, holding panels.
    GameObject& layer = m_engine.CreateGameObject("Layer");
    layer.AddComponent<ui::Canvas>().SetSortOrder(7);
    GameObject& panel = Element("Panel", layer, {0, 0}, {1080, 1920});
    Model("Model", Element("InPanel", panel, {300, 300}, {100, 100}), {0, 0, 0}, 10.0f);

    std::vector<UiModelView> views = Views();
    EXPECT_EQ(Hosts(views), (std::vector<std::string>{"First", "Second", "InPanel", "Nested"}));
    ASSERT_EQ(views.size(), 4u);
    EXPECT_EQ(views[0].List.Opaque.size(), 3u);
    EXPECT_EQ(views[0].Canvas.Get(), &bottom);
    EXPECT_EQ(views[1].Canvas.Get(), &top);
    EXPECT_EQ(views[3].Canvas.Get(), &own);

    m_camera->CullingMask = 0;
    EXPECT_TRUE(Views().empty()) << "a UI camera without layers draws nothing";
    m_camera->CullingMask = 1u << kModelLayer;
    m_camera->GetGameObject().SetActive(false);
    EXPECT_EQ(UiCamera::Find(m_engine), nullptr);
    m_camera->GetGameObject().SetActive(true);
    EXPECT_EQ(UiCamera::Find(m_engine), m_camera);
}

TEST_F(UiCameraTest, AHostFoldedToNothingIsLeftOut) {
    ui::Canvas& canvas = MakeCanvas("Canvas", 0);
    GameObject& holder = Element("Holder", canvas.GetGameObject(), {540, 960}, {400, 400});
    holder.GetTransform().SetLocalScale(glm::vec3(0.0f));  // a prize scale's first frame
    GameObject& host = Element("Host", holder, {200, 200}, {200, 200});
    Model("Box", host, {0, 0, 0}, 100.0f);
    EXPECT_TRUE(Views().empty());
}

}  // namespace
}  // namespace platform
