#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_event_system.h"

namespace platform::ui {
namespace {

// A 1000x2000 screen on a canvas of half its size (2 pixels per unit); a 400x600 viewport
// with its bottom-left corner at (100, 200) units, its content a top-anchored column.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() {
        engine.GetScreen().SetSize(1000, 2000);
        GameObject& canvas = engine.CreateGameObject("canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>().SetReferenceResolution({500.0f, 1000.0f});
        canvas.AddComponent<RectTransform>();
        GameObject& view = engine.CreateGameObject("viewport", &canvas.GetTransform());
        viewport = &view.AddComponent<RectTransform>();
        viewport->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        viewport->SetPivot({0.0f, 0.0f});
        viewport->SetAnchoredPosition({100.0f, 200.0f});
        viewport->SetSizeDelta({400.0f, 600.0f});
        GameObject& list = engine.CreateGameObject("content", &view.GetTransform());
        content = &list.AddComponent<RectTransform>();
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 1500.0f});
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetParts(viewport, content);
        scroll->OnValueChanged += [this](glm::vec2 p) { seen.push_back(p); };
        engine.Step(kFrame);
    }
    // Content top and bottom in canvas units.
    float Top() const { return content->GetWorldRect().Y + content->GetWorldRect().Height; }
    float Bottom() const { return content->GetWorldRect().Y; }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    Engine engine;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<glm::vec2> seen;
};

TEST_F(ScrollRectTest, ScrollingStaysInsideTheContentOnBothEnds) {
    EXPECT_FLOAT_EQ(Top(), 800.0f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f);
    struct Case {
        float Delta;
        float Top;
        float Normalized;
    };
    // Up by 300; past the bottom (the content's bottom stops at the viewport's); back past the top.
    for (const Case c : {Case{300.0f, 1100.0f, 1.0f - 300.0f / 900.0f}, Case{5000.0f, 1700.0f, 0.0f},
                         Case{-9000.0f, 800.0f, 1.0f}}) {
        scroll->Scroll({50.0f, c.Delta});  // the horizontal part is ignored
        EXPECT_FLOAT_EQ(Top(), c.Top) << c.Delta;
        EXPECT_NEAR(scroll->NormalizedPosition().y, c.Normalized, 1e-5f) << c.Delta;
        EXPECT_FLOAT_EQ(content->GetWorldRect().X, 100.0f);
    }
    EXPECT_FLOAT_EQ(Bottom(), 800.0f - 1500.0f);
    ASSERT_EQ(seen.size(), 3u);
    scroll->Scroll({0.0f, 10.0f - 10.0f});  // no move: quiet
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewportSitsAtItsTop) {
    content->SetSizeDelta({0.0f, 200.0f});
    content->SetAnchoredPosition({0.0f, -150.0f});
    scroll->Clamp();
    EXPECT_FLOAT_EQ(Top(), 800.0f);
    scroll->Scroll({0.0f, 100.0f});
    EXPECT_FLOAT_EQ(Top(), 800.0f);
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.0f);
}

TEST_F(ScrollRectTest, ADragMovesTheContentOnlyPastTheThresholdAndAPressOutsideDoesNothing) {
    Input& input = engine.GetInput();
    // Screen pixels: the viewport spans x 200..1000, y 400..1600.
    input.BeginTouch(0, {400.0f, 800.0f});
    Frames();
    input.MoveTouch(0, {400.0f, 816.0f});  // 8 units: under the threshold
    Frames();
    EXPECT_FLOAT_EQ(Top(), 800.0f);
    EXPECT_FALSE(scroll->IsDragging());
    input.MoveTouch(0, {400.0f, 1000.0f});  // 100 units up from the press
    Frames();
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_FLOAT_EQ(Top(), 900.0f);
    input.MoveTouch(0, {400.0f, 900.0f});
    Frames();
    EXPECT_FLOAT_EQ(Top(), 850.0f);
    EXPECT_TRUE(scroll->SwallowsClick());
    input.EndTouch(0);
    Frames();
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_TRUE(scroll->SwallowsClick());  // the release that ended the drag is no tap
    Frames();
    EXPECT_FALSE(scroll->SwallowsClick());

    input.BeginTouch(1, {50.0f, 800.0f});  // left of the viewport
    Frames();
    input.MoveTouch(1, {50.0f, 1400.0f});
    Frames();
    EXPECT_FLOAT_EQ(Top(), 850.0f);
    input.EndTouch(1);
    Frames();
    EXPECT_FALSE(scroll->SwallowsClick());

    // The mouse drags the same way.
    input.SetPointer({400.0f, 800.0f});
    input.PressMouseButton(0);
    Frames();
    input.SetPointer({400.0f, 1200.0f});
    Frames();
    EXPECT_FLOAT_EQ(Top(), 1050.0f);
    input.ReleaseMouseButton(0);
    Frames();
}

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderThePointerOnly) {
    EXPECT_FALSE(ScrollRect::WheelAt({50.0f, 800.0f}, -1.0f));
    EXPECT_TRUE(ScrollRect::WheelAt({400.0f, 800.0f}, -2.0f));  // two steps down the list
    EXPECT_FLOAT_EQ(Top(), 920.0f);
    EXPECT_TRUE(ScrollRect::WheelAt({400.0f, 800.0f}, 5.0f));  // back up, stopped at the top
    EXPECT_FLOAT_EQ(Top(), 800.0f);
    scroll->GetGameObject().SetActive(false);
    EXPECT_FALSE(ScrollRect::WheelAt({400.0f, 800.0f}, -1.0f));
}

// The window's wheel reaches the list under the pointer through the UI's event system.
TEST_F(ScrollRectTest, TheMouseWheelOfAFrameScrollsTheViewUnderThePointer) {
    engine.CreateGameObject("events").AddComponent<UIEventSystem>();
    Input& input = engine.GetInput();
    input.SetPointer({400.0f, 800.0f});
    input.AddMouseScroll(-1.0f);
    input.AddMouseScroll(-1.0f);
    Frames();
    EXPECT_FLOAT_EQ(Top(), 920.0f) << "both steps of the frame";
    Frames();
    EXPECT_FLOAT_EQ(Top(), 920.0f) << "a step scrolls once";
    input.SetPointer({50.0f, 800.0f});
    input.AddMouseScroll(-1.0f);
    Frames();
    EXPECT_FLOAT_EQ(Top(), 920.0f) << "not over the list";
}

TEST_F(ScrollRectTest, TheNormalisedPositionSetsTheContentWithinItsRange) {
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(Bottom(), 200.0f);
    scroll->SetNormalizedPosition({0.0f, 0.5f});
    EXPECT_FLOAT_EQ(Top(), 800.0f + 450.0f);
    scroll->SetNormalizedPosition({0.0f, 7.0f});
    EXPECT_FLOAT_EQ(Top(), 800.0f);
}

}  // namespace
}  // namespace platform::ui
