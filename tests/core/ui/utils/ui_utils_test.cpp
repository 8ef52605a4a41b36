/*
 * Runs the UI helpers through small scenes and compares positions, lists, offsets and events with
 * values worked out by hand. A test that needs scene objects builds its own platform::Engine, so
 * no scene state passes to the next test. Time moves when a test calls engine.Step, so a change to
 * the screen is asserted after enough steps have run. The state from DeviceChange::Of is shared
 * within one engine: a DeviceChange component in the scene does the watching, tests subscribe to
 * its events, and UIScreenSafeArea reacts to the same resolution event.
 */
#include <gtest/gtest.h>

#include "core/ui/utils/device_change.h"
#include "core/ui/utils/transform_extension.h"
#include "core/ui/utils/ui_curve_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace core::ui {
namespace {

// Positions are curve parameter times rectangle size. The three active children split the walked
// length 0.98 into two gaps of 0.49, which on a width of 100 gives x = 0, 49 and 98. The flat
// curve value 0.5 on a height of 10 gives y = 5.
TEST(UICurveLayoutGroup, FlatCurveSpreadsThreeChildrenOverTheWalkedLength) {
    platform::Engine engine;
    auto& layoutObject = engine.CreateGameObject("stars");
    auto& layout = layoutObject.AddComponent<UICurveLayoutGroup>();
    layout.m_animationCurve = platform::anim::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    // This object is given no RectTransform here, so the rectangle is handed to the layout
    // directly.
    layout.m_cachedRect = platform::Rect{0.0f, 0.0f, 100.0f, 10.0f};
    std::vector<platform::ui::RectTransform*> stars;
    for (int i = 0; i < 3; ++i)
        stars.push_back(&engine.CreateGameObject("star", &layoutObject.GetTransform()).AddComponent<platform::ui::RectTransform>());
    auto& hidden = engine.CreateGameObject("hidden", &layoutObject.GetTransform()).AddComponent<platform::ui::RectTransform>();
    // An inactive child must neither be moved nor take a share of the length. Counted in, it would
    // shrink the gaps to 0.98 / 3 and shift the second and third star.
    hidden.GetGameObject().SetActive(false);

    // The walk ends one step short of the curve's end, so the length is 0.98 and not 1, and the
    // last child stays just inside the right edge.
    EXPECT_NEAR(layout.CurveLength(), 0.98f, 1e-5f);
    layout.UpdateLayout();
    EXPECT_NEAR(stars[0]->AnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(stars[1]->AnchoredPosition().x, 49.0f, 1e-3f);
    EXPECT_NEAR(stars[2]->AnchoredPosition().x, 98.0f, 1e-3f);
    EXPECT_NEAR(stars[1]->AnchoredPosition().y, 5.0f, 1e-4f);
    EXPECT_EQ(hidden.AnchoredPosition(), glm::vec2(0.0f));
}

// The layout reads its own rectangle: x-min and y-min come from its size and pivot.
TEST(UICurveLayoutGroup, ChildrenLandInsideTheLayoutsOwnRectangle) {
    platform::Engine engine;
    auto& layoutObject = engine.CreateGameObject("stars");
    auto& rect = layoutObject.AddComponent<platform::ui::RectTransform>();
    rect.SetSizeDelta({200.0f, 20.0f});
    rect.SetPivot({0.25f, 0.5f});  // x from -50 to 150, y from -10 to 10
    auto& layout = layoutObject.AddComponent<UICurveLayoutGroup>();
    // The height runs from -10 to 10, so a curve value of 0.75 lands at -10 + 0.75 * 20 = 5.
    layout.m_animationCurve = platform::anim::AnimationCurve::Constant(0.0f, 1.0f, 0.75f);
    std::vector<platform::ui::RectTransform*> stars;
    for (int i = 0; i < 3; ++i)
        stars.push_back(&engine.CreateGameObject("star", &layoutObject.GetTransform()).AddComponent<platform::ui::RectTransform>());

    layout.UpdateLayout();
    // Each x is -50 + t * 200, for example -50 + 0.49 * 200 = 48.
    const float xs[] = {-50.0f, 48.0f, 146.0f};  // t = 0, 0.49, 0.98 of the width
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(stars[i]->AnchoredPosition().x, xs[i], 1e-3f) << i;
        EXPECT_NEAR(stars[i]->AnchoredPosition().y, 5.0f, 1e-4f) << i;
    }

    // A resized rectangle counts at the next layout.
    rect.SetSizeDelta({100.0f, 20.0f});
    layout.UpdateLayout();
    // With width 100 and pivot 0.25 the rectangle runs from -25 to 75, so the last star sits at
    // -25 + 0.98 * 100 = 73.
    EXPECT_NEAR(stars[0]->AnchoredPosition().x, -25.0f, 1e-3f);
    EXPECT_NEAR(stars[2]->AnchoredPosition().x, 73.0f, 1e-3f);
}

// Both degenerate setups must give a zero length and a zero position instead of dividing by
// nothing or reading a missing curve. The layout is built without an engine, so these two methods
// have to work on a component that has no game object.
TEST(UICurveLayoutGroup, NoCurveOrOneStepPlacesAtTheOrigin) {
    UICurveLayoutGroup layout;
    EXPECT_EQ(layout.CurveLength(), 0.0f);
    EXPECT_EQ(layout.PositionAt(0.3f), glm::vec2(0.0f));
    layout.m_animationCurve = platform::anim::AnimationCurve::Linear(0, 0, 1, 1);
    // A length needs two points to measure between; a single step leaves none, even though a curve
    // is now set.
    layout.m_curveStepsCount = 1;
    EXPECT_EQ(layout.CurveLength(), 0.0f);
    EXPECT_EQ(layout.PositionAt(0.0f), glm::vec2(0.0f));
}

TEST(DeviceChange, ReportsResolutionAndScreenOrientationsButNotLyingFlat) {
    platform::Engine engine;
    engine.GetScreen().SetSize(1080, 1920);
    DeviceOrientation reported = DeviceOrientation::Portrait;
    DeviceChangeState& device = DeviceChange::Of(engine);
    // Replaces the source of the orientation. The lambda captures the local by reference, so
    // assigning to it later changes what the watcher reads next.
    device.ReadDeviceOrientation = [&](const platform::Screen&) { return reported; };
    std::vector<glm::vec2> sizes;
    std::vector<DeviceOrientation> turns;
    // The tokens are kept for the removal at the end. Both listeners write to local vectors that
    // are destroyed before the engine is, so they must not stay subscribed.
    auto a = device.OnResolutionChange += [&](glm::vec2 s) { sizes.push_back(s); };
    auto b = device.OnOrientationChange += [&](DeviceOrientation o) { turns.push_back(o); };
    auto& watcher = engine.CreateGameObject("watcher").AddComponent<DeviceChange>();
    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1f);
    };
    // The first reading is a starting point and raises nothing. Six steps make 0.6 seconds, enough
    // for the watcher to notice a change.
    steps(6);
    EXPECT_TRUE(sizes.empty());
    // Lying flat says nothing about how the screen is turned, so it must raise no event.
    reported = DeviceOrientation::FaceUp;
    steps(6);
    EXPECT_TRUE(turns.empty());
    reported = DeviceOrientation::LandscapeLeft;
    engine.GetScreen().SetSize(1920, 1080);
    steps(6);
    // Exactly one entry also shows that later looks at an unchanged size raise nothing. The
    // assertion stops the test here if the list is empty, because the next line indexes it.
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], glm::vec2(1920, 1080));
    EXPECT_EQ(turns, std::vector<DeviceOrientation>{DeviceOrientation::LandscapeLeft});
    engine.Destroy(watcher.GetGameObject());
    steps(1);
    device.OnResolutionChange -= a;
    device.OnOrientationChange -= b;
}

// The watch belongs to its engine: a later game neither hears the listeners of an
// earlier one nor starts from the size and orientation it recorded.
TEST(DeviceChange, EachEngineWatchesItsOwnScreen) {
    int heardByFirst = 0;
    {
        // The inner block destroys the first engine before the second is created, so anything kept
        // outside the engine would show up in the checks below.
        platform::Engine first;
        first.GetScreen().SetSize(1920, 1080);
        DeviceChange::Of(first).ReadDeviceOrientation = [](const platform::Screen&) {
            return DeviceOrientation::LandscapeLeft;
        };
        DeviceChange::Of(first).OnResolutionChange += [&](glm::vec2) { ++heardByFirst; };
        first.CreateGameObject("watcher").AddComponent<DeviceChange>();
        // A single step is enough for the watcher to record its starting values.
        first.Step(0.1f);
        EXPECT_EQ(DeviceChange::Of(first).orientation, DeviceOrientation::LandscapeLeft);
    }
    platform::Engine second;
    second.GetScreen().SetSize(1080, 1920);
    // Read before any watcher exists in the second engine, so these are the untouched defaults:
    // zero size, Portrait, no custom reader and no listeners.
    const DeviceChangeState& device = DeviceChange::Of(second);
    EXPECT_EQ(device.resolution, glm::vec2(0.0f));
    EXPECT_EQ(device.orientation, DeviceOrientation::Portrait);
    EXPECT_FALSE(device.ReadDeviceOrientation);
    EXPECT_EQ(device.OnResolutionChange.Count(), 0u);
    auto& watcher = second.CreateGameObject("watcher").AddComponent<DeviceChange>();
    second.Step(0.1f);
    EXPECT_EQ(device.resolution, glm::vec2(1080, 1920));
    EXPECT_EQ(device.orientation, DeviceOrientation::Portrait);
    // A real size change in the second engine would reach the first engine's listener if the two
    // shared an event.
    second.GetScreen().SetSize(1200, 1920);
    for (int i = 0; i < 6; ++i) second.Step(0.1f);
    EXPECT_EQ(heardByFirst, 0);
    second.Destroy(watcher.GetGameObject());
    second.Step(0.1f);
}

// The inactive child has no RectTransform and the active one has, so the plain lists hold 2 and 1
// children. The typed versions keep children that carry the component, which leaves the active one
// in both.
TEST(TransformExtension, ChildrenListsKeepOrderAndFilterActive) {
    platform::Engine engine;
    auto& root = engine.CreateGameObject("root");
    auto& a = engine.CreateGameObject("a", &root.GetTransform());
    auto& b = engine.CreateGameObject("b", &root.GetTransform());
    b.AddComponent<platform::ui::RectTransform>();
    a.SetActive(false);
    EXPECT_EQ(TransformExtension::GetAllChildrenList(root.GetTransform()).size(), 2u);
    EXPECT_EQ(TransformExtension::GetActiveChildren(root.GetTransform()).size(), 1u);
    EXPECT_EQ(TransformExtension::GetAllChildrenList<platform::ui::RectTransform>(root.GetTransform()).size(), 1u);
    EXPECT_EQ(TransformExtension::GetActiveChildren<platform::ui::RectTransform>(root.GetTransform()).size(), 1u);
}

}  // namespace
}  // namespace core::ui

#include "core/ui/utils/rect_transform_ext.h"
#include "core/ui/utils/ui_screen_safe_area.h"
#include "platform/rx/reactive_property.h"
#include "platform/ui/canvas.h"

namespace core::ui {
namespace {

// One row of the safe-area table. Safe is x, y, width and height in screen pixels, while Min and
// Max are the expected offsets in canvas reference units. Rows are filled by position, so the
// field order matters. PrintTo makes GoogleTest show the row's name in failure messages instead of
// raw bytes.
struct SafeAreaCase {
    const char* Name;
    platform::Rect Safe;
    // An edge whose flag is false keeps a zero offset whatever the safe area says.
    bool Left, Right, Up, Bottom;
    glm::vec2 Min, Max;
    friend void PrintTo(const SafeAreaCase& c, std::ostream* os) { *os << c.Name; }
};

class SafeAreaTable : public ::testing::TestWithParam<SafeAreaCase> {};

TEST_P(SafeAreaTable, OffsetsFollowTheSafeAreaOnTheEdgesThatAskForIt) {
    const auto& c = GetParam();
    // A static calculation that needs no engine: safe area, screen size, reference resolution,
    // then the four edge flags.
    const auto o = UIScreenSafeArea::ComputeOffsets(c.Safe, {1080, 2400}, {1080, 1920}, c.Left, c.Right, c.Up, c.Bottom);
    EXPECT_NEAR(o.Min.x, c.Min.x, 1e-3f);
    EXPECT_NEAR(o.Min.y, c.Min.y, 1e-3f);
    EXPECT_NEAR(o.Max.x, c.Max.x, 1e-3f);
    EXPECT_NEAR(o.Max.y, c.Max.y, 1e-3f);
}

// Pixels become reference units by 1080 / 1080 across and 1920 / 2400 = 0.8 upwards. A safe height
// of 2320 leaves 80 pixels at the top, so Max.y is -80 * 0.8 = -64. A bottom of 120 gives 96, and
// a right edge at 54 + 972 = 1026 leaves 54, so Max.x is -54. The last argument turns each name
// into part of the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    UIScreenSafeArea, SafeAreaTable,
    ::testing::Values(SafeAreaCase{"FullScreen", {0, 0, 1080, 2400}, true, true, true, true, {0, 0}, {0, 0}},
                      SafeAreaCase{"TopNotch", {0, 0, 1080, 2320}, true, true, true, true, {0, 0}, {0, -64}},
                      SafeAreaCase{"TopNotchEdgeOff", {0, 0, 1080, 2320}, true, true, false, true, {0, 0}, {0, 0}},
                      SafeAreaCase{"SidesAndBottom", {54, 120, 972, 2280}, true, true, true, true, {54, 96}, {-54, 0}},
                      SafeAreaCase{"LeftOnly", {54, 120, 972, 2280}, true, false, false, false, {54, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(UIScreenSafeArea, TheComponentAppliesTheOffsetsAndFollowsChanges) {
    platform::Engine engine;
    engine.GetScreen().SetSize(1080, 2400);
    engine.GetScreen().SetSafeArea({0, 0, 1080, 2320});
    auto& canvasObject = engine.CreateGameObject("canvas");
    canvasObject.AddComponent<platform::ui::Canvas>();
    canvasObject.AddComponent<platform::ui::CanvasScaler>().SetReferenceResolution({1080, 1920});
    auto& panel = engine.CreateGameObject("panel", &canvasObject.GetTransform());
    auto& rect = panel.AddComponent<platform::ui::RectTransform>();
    // Anchors stretched over the whole parent make the offsets distances from the parent's edges.
    rect.SetAnchors({0, 0}, {1, 1});
    // The offsets are applied while the component is being added; no step runs before the check.
    auto& safe = panel.AddComponent<UIScreenSafeArea>();
    EXPECT_NEAR(rect.OffsetMax().y, -64.0f, 1e-3f);
    engine.GetScreen().SetSafeArea({0, 0, 1080, 2400});
    // No DeviceChange component runs in this scene, so the event is raised by hand. The handler
    // has to read the safe area again, since the event carries just the resolution.
    DeviceChange::Of(engine).OnResolutionChange.Raise({1080, 2400});
    EXPECT_NEAR(rect.OffsetMax().y, 0.0f, 1e-3f);
    engine.Destroy(safe);
    engine.Step(0.1f);
}

// Setting the pivot or anchors alone would move the rectangle, because its position is measured
// from them. The helpers must correct the position to make up for it.
TEST(RectTransformExt, PivotAndAnchorChangesKeepTheRectangleInPlace) {
    platform::Engine engine;
    auto& canvasObject = engine.CreateGameObject("canvas");
    canvasObject.AddComponent<platform::ui::Canvas>();
    auto& object = engine.CreateGameObject("box", &canvasObject.GetTransform());
    auto& rect = object.AddComponent<platform::ui::RectTransform>();
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({30, 40});
    const platform::Rect before = rect.GetWorldRect();
    RectTransformExt::SetPivot(&rect, {0, 1});
    EXPECT_EQ(rect.GetWorldRect().Min(), before.Min());
    // Still compared with the rectangle from before the pivot change, so errors of both steps
    // would add up here.
    RectTransformExt::SetAnchor(&rect, {0, 0}, {0, 0});
    EXPECT_NEAR(rect.GetWorldRect().Min().x, before.Min().x, 1e-3f);
    EXPECT_NEAR(rect.GetWorldRect().Min().y, before.Min().y, 1e-3f);
    RectTransformExt::SetPivot(nullptr, {0, 0});  // nothing for a missing rectangle
}

TEST(SubscribeToText, EachValueBecomesTheLabelsText) {
    platform::Engine engine;
    auto& label = engine.CreateGameObject("label").AddComponent<platform::ui::Text>();
    platform::rx::ReactiveProperty<int> coins{5};
    // Subscribing delivers the current value at once: the label reads 5 before anything is set.
    auto subscription = SubscribeToText(coins, label);
    EXPECT_EQ(label.GetText(), "5");
    coins.SetValue(12);
    EXPECT_EQ(label.GetText(), "12");
    subscription->Dispose();
}

}  // namespace
}  // namespace core::ui

#include "core/ui/utils/add_ui_camera_to_stack.h"

namespace core::ui {
namespace {

TEST(AddUICameraToStack, TheTaggedUiCameraJoinsTheGameCamerasStackAsAnOverlay) {
    platform::Engine engine;
    auto& game = engine.CreateGameObject("GameCamera").AddComponent<platform::Camera>();
    auto& uiObject = engine.CreateGameObject("UiCamera");
    uiObject.SetTag("UiCamera");
    auto& ui = uiObject.AddComponent<platform::Camera>();
    auto& host = engine.CreateGameObject("stacker");
    // The host stays inactive while the game camera is assigned, because Awake already uses that
    // field. Added to an active object, the component would wake with the camera unset.
    host.SetActive(false);
    auto& stacker = host.AddComponent<AddUICameraToStack>();
    stacker.m_cameraWithStack = game;
    host.SetActive(true);  // created: Awake
    ASSERT_EQ(game.Stack().size(), 1u);
    EXPECT_EQ(game.Stack()[0].Get(), &ui);
    EXPECT_EQ(ui.RenderType, platform::CameraRenderType::Overlay);
    // Destroying the component undoes both changes: the UI camera leaves the stack and becomes a
    // Base camera again.
    stacker.Destroy();
    EXPECT_TRUE(game.Stack().empty());
    EXPECT_EQ(ui.RenderType, platform::CameraRenderType::Base);
}

}  // namespace
}  // namespace core::ui
