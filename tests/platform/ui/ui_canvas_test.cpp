#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"

namespace platform::ui {
namespace {

// A 1000×2000 screen with one canvas of the same size (scale factor 1).
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        engine.GetScreen().SetSize(1000, 2000);
        canvas = &MakeCanvas("canvas", 0);
    }
    Canvas& MakeCanvas(const std::string& name, int order) {
        GameObject& go = engine.CreateGameObject(name);
        Canvas& c = go.AddComponent<Canvas>();
        c.SetSortOrder(order);
        go.AddComponent<CanvasScaler>().SetReferenceResolution({1000.0f, 2000.0f});
        go.AddComponent<RectTransform>();
        return c;
    }
    // A raycast-target image at a point-anchored rect (bottom-left corner `at`, size `size`).
    Image& MakeImage(const std::string& name, Transform& parent, glm::vec2 at, glm::vec2 size) {
        GameObject& go = engine.CreateGameObject(name, &parent);
        RectTransform& r = go.AddComponent<RectTransform>();
        r.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        r.SetPivot({0.0f, 0.0f});
        r.SetAnchoredPosition(at);
        r.SetSizeDelta(size);
        return go.AddComponent<Image>();
    }
    Transform& Root() { return canvas->GetTransform(); }
    std::string Top(glm::vec2 p) {
        Graphic* g = UIEventSystem::Raycast(p);
        return g ? g->GetGameObject().Name() : "none";
    }

    Engine engine;
    Canvas* canvas = nullptr;
};

TEST_F(CanvasTest, RectMathsForAnchorsAndPivots) {
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect expected;
    };
    // Parent: the 1000×2000 canvas.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 975, 100, 50}},       // centred point
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 50}, {510, 1020, 100, 50}},           // pivot bottom-left
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {890, 1940, 100, 50}},                     // top-right corner
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 960, 1960}},                   // stretched, margins
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}, {0, 30, 1000, 100}},                        // bottom bar
        {{0, 0.25f}, {0.5f, 0.75f}, {0, 1}, {5, -5}, {10, 0}, {5, 495, 510, 1000}},                // stretched, pivot top-left
    };
    RectTransform& r = engine.CreateGameObject("r", &Root()).AddComponent<RectTransform>();
    for (const Case& c : cases) {
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.anchored);
        r.SetSizeDelta(c.sizeDelta);
        const Rect got = r.GetWorldRect();
        EXPECT_EQ(got, c.expected) << got.X << "," << got.Y << " " << got.Width << "x" << got.Height;
        // Offsets round-trip: setting what we read changes nothing.
        const glm::vec2 omin = r.OffsetMin(), omax = r.OffsetMax();
        r.SetOffsetMin(omin);
        r.SetOffsetMax(omax);
        EXPECT_EQ(r.GetWorldRect(), c.expected);
    }
    // Offsets as margins of a stretched rect.
    r.SetAnchors({0, 0}, {1, 1});
    r.SetPivot({0.5f, 0.5f});
    r.SetOffsetMin({10, 20});
    r.SetOffsetMax({-30, -40});
    EXPECT_EQ(r.GetWorldRect(), (Rect{10, 20, 960, 1940}));
    EXPECT_EQ(r.SizeDelta(), glm::vec2(-40, -60));

    // Local scale scales about the pivot; children place against the scaled rect.
    r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    r.SetAnchoredPosition({0, 0});
    r.SetSizeDelta({100, 100});
    r.GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
    EXPECT_EQ(r.GetWorldRect(), (Rect{400, 975, 200, 50}));
}

TEST_F(CanvasTest, ScalerFactorAndCanvasRect) {
    struct Case {
        glm::vec2 screen, reference;
        float match, factor;
    };
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, 0.0f, 1.0f},
        {{2160, 3840}, {1080, 1920}, 0.5f, 2.0f},
        {{1080, 2400}, {1080, 1920}, 0.0f, 1.0f},   // match width: taller phone gets more height
        {{1080, 2400}, {1080, 1920}, 1.0f, 1.25f},  // match height
        {{2000, 1000}, {1000, 2000}, 0.5f, 1.0f},   // log-space middle of 2 and 0.5
        {{0, 1000}, {1000, 2000}, 0.5f, 1.0f},      // no screen: neutral
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, c.reference, c.match), c.factor, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    CanvasScaler& scaler = *canvas->GetComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(1.0f);
    engine.GetScreen().SetSize(1080, 2400);
    EXPECT_EQ(canvas->GetRect(), (Rect{0, 0, 864, 1920}));
    EXPECT_NEAR(canvas->ScreenToCanvas({1080, 2400}).x, 864.0f, 1e-3f);
    scaler.SetMatchWidthOrHeight(7.0f);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    scaler.SetEnabled(false);  // back to the reference resolution of the canvas itself
    EXPECT_EQ(canvas->GetRect(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(CanvasTest, HitTestingOrder) {
    Image& back = MakeImage("back", Root(), {0, 0}, {500, 500});
    Image& front = MakeImage("front", Root(), {100, 100}, {100, 100});
    Image& child = MakeImage("child", back.GetTransform(), {300, 300}, {100, 100});
    EXPECT_EQ(Top({150, 150}), "front");  // later sibling over earlier
    EXPECT_EQ(Top({350, 350}), "child");  // child over its parent
    EXPECT_EQ(Top({50, 50}), "back");
    EXPECT_EQ(Top({900, 900}), "none");
    EXPECT_EQ(UIEventSystem::RaycastAll({150, 150}).size(), 2u);

    back.GetTransform().SetAsLastSibling();  // now back (and its child) draw over front
    EXPECT_EQ(Top({150, 150}), "back");

    // A canvas with a higher sort order wins even when made first; a nested one that
    // overrides sorting goes with its own order.
    Canvas& overlay = MakeCanvas("overlay", 5);
    MakeImage("popup", overlay.GetTransform(), {0, 0}, {200, 200});
    EXPECT_EQ(Top({150, 150}), "popup");
    overlay.SetSortOrder(-1);
    EXPECT_EQ(Top({150, 150}), "back");
    GameObject& nested = engine.CreateGameObject("nested", &overlay.GetTransform());
    RectTransform& nestedRect = nested.AddComponent<RectTransform>();
    nestedRect.SetAnchors({0, 0}, {1, 1});
    nestedRect.SetSizeDelta({0, 0});
    Canvas& nestedCanvas = nested.AddComponent<Canvas>();
    MakeImage("tooltip", nested.GetTransform(), {140, 140}, {20, 20});
    EXPECT_EQ(Top({150, 150}), "back");  // inherits -1
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortOrder(10);
    EXPECT_EQ(Top({150, 150}), "tooltip");
    nested.SetActive(false);

    // Off: inactive objects, disabled graphics, raycast target off, non-blocking groups.
    overlay.GetGameObject().SetActive(false);
    back.GetGameObject().SetActive(false);
    EXPECT_EQ(Top({150, 150}), "front");
    front.SetRaycastTarget(false);
    EXPECT_EQ(Top({150, 150}), "none");
    back.GetGameObject().SetActive(true);
    back.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(Top({150, 150}), "none");
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI({350, 350}));  // the child sits under the group too
    child.SetEnabled(false);
    front.SetRaycastTarget(true);
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI({150, 150}));
}

TEST_F(CanvasTest, HitTestingUsesScreenPixels) {
    CanvasScaler& scaler = *canvas->GetComponent<CanvasScaler>();
    scaler.SetReferenceResolution({500, 1000});  // factor 2: canvas is 500×1000 units
    MakeImage("corner", Root(), {0, 0}, {100, 100});
    EXPECT_EQ(Top({150, 150}), "corner");
    EXPECT_EQ(Top({250, 150}), "none");
}

class ButtonTest : public CanvasTest {
protected:
    ButtonTest() {
        engine.CreateGameObject("events").AddComponent<UIEventSystem>();
        Image& image = MakeImage("play", Root(), {100, 100}, {200, 100});
        button = &image.GetGameObject().AddComponent<Button>();
        button->OnClick += [this] { ++clicks; };
        MakeImage("elsewhere", Root(), {600, 600}, {100, 100});
        engine.Step(0.016f);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.016f);
    }
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, TouchAndMouseClicks) {
    Input& input = engine.GetInput();
    input.BeginTouch(0, {150, 150});
    Frames(1);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(clicks, 0);
    input.EndTouch(0);
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());

    // Press on the button, release elsewhere: no click. Press elsewhere, release on it: none.
    input.BeginTouch(1, {150, 150});
    input.MoveTouch(1, {650, 650});
    input.EndTouch(1);
    input.BeginTouch(2, {650, 650});
    input.MoveTouch(2, {150, 150});
    input.EndTouch(2);
    Frames(4);
    EXPECT_EQ(clicks, 1);

    input.SetPointer({290, 190});
    input.PressMouseButton(0);
    input.ReleaseMouseButton(0);
    Frames(2);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->Click(), true);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, NotInteractableIgnoresClicks) {
    Input& input = engine.GetInput();
    button->SetInteractable(false);
    input.BeginTouch(0, {150, 150});
    input.EndTouch(0);
    Frames(2);
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    CanvasGroup& group = canvas->GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);  // up the chain
    input.BeginTouch(0, {150, 150});
    input.EndTouch(0);
    Frames(2);
    EXPECT_EQ(clicks, 0);

    // Becoming non-interactable between down and up cancels the click.
    group.SetInteractable(true);
    input.BeginTouch(0, {150, 150});
    Frames(1);
    button->SetInteractable(false);
    input.EndTouch(0);
    Frames(1);
    EXPECT_EQ(clicks, 0);

    // A destroyed button while pressed: the release finds nothing and nothing breaks.
    button->SetInteractable(true);
    input.BeginTouch(0, {150, 150});
    Frames(1);
    engine.Destroy(button->GetGameObject());
    Frames(1);  // gone at the end of this frame
    input.EndTouch(0);
    Frames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CanvasTest, LayoutGroupsPlaceChildren) {
    GameObject& row = engine.CreateGameObject("row", &Root());
    RectTransform& rowRect = row.AddComponent<RectTransform>();
    rowRect.SetAnchors({0, 0}, {0, 0});
    rowRect.SetPivot({0, 0});
    rowRect.SetSizeDelta({400, 100});
    HorizontalLayoutGroup& h = row.AddComponent<HorizontalLayoutGroup>();
    h.SetPadding({10, 10, 5, 5});
    h.SetSpacing(20);
    h.SetChildAlignment(ChildAlignment::MiddleCenter);
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) {
        GameObject& item = engine.CreateGameObject("item", &row.GetTransform());
        items.push_back(&item.AddComponent<RectTransform>());
        items.back()->SetSizeDelta({50, 40});
    }
    items[1]->GetGameObject().AddComponent<LayoutElement>().SetPreferredSize({100, -1});
    LayoutRebuilder::ForceRebuildLayoutImmediate(rowRect);
    // Block: 50 + 20 + 100 + 20 + 50 = 240 in 380 free → starts at 10 + 70.
    EXPECT_EQ(items[0]->GetWorldRect(), (Rect{80, 30, 50, 40}));
    EXPECT_EQ(items[1]->GetWorldRect(), (Rect{150, 30, 100, 40}));
    EXPECT_EQ(items[2]->GetWorldRect(), (Rect{270, 30, 50, 40}));

    // Expanding in both directions fills the padded box.
    h.SetChildControlSize({true, true});
    h.SetChildForceExpand({true, true});
    items[2]->GetGameObject().SetActive(false);  // inactive children take no space
    LayoutRebuilder::ForceRebuildLayoutImmediate(rowRect);
    EXPECT_EQ(items[0]->GetWorldRect(), (Rect{10, 5, 155, 90}));
    EXPECT_EQ(items[1]->GetWorldRect(), (Rect{185, 5, 205, 90}));

    // A column, top-left aligned, inside the first cell, rebuilt with its parent.
    VerticalLayoutGroup& v = items[0]->GetGameObject().AddComponent<VerticalLayoutGroup>();
    v.SetSpacing(10);
    RectTransform& a = engine.CreateGameObject("a", &items[0]->GetTransform()).AddComponent<RectTransform>();
    RectTransform& b = engine.CreateGameObject("b", &items[0]->GetTransform()).AddComponent<RectTransform>();
    a.SetSizeDelta({30, 20});
    b.SetSizeDelta({40, 30});
    LayoutRebuilder::ForceRebuildLayoutImmediate(rowRect);
    EXPECT_EQ(a.GetWorldRect(), (Rect{10, 75, 30, 20}));
    EXPECT_EQ(b.GetWorldRect(), (Rect{10, 35, 40, 30}));
}

}  // namespace
}  // namespace platform::ui
