#include <gtest/gtest.h>

#include "core/ui/utils/device_change.h"
#include "core/ui/utils/transform_extension.h"
#include "core/ui/utils/ui_curve_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace core::ui {
namespace {

TEST(UICurveLayoutGroup, FlatCurveSpreadsThreeChildrenOverTheWalkedLength) {
    platform::Engine engine;
    auto& layoutObject = engine.CreateGameObject("stars");
    auto& layout = layoutObject.AddComponent<UICurveLayoutGroup>();
    layout.m_animationCurve = platform::anim::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    layout.m_cachedRect = platform::Rect{0.0f, 0.0f, 100.0f, 10.0f};
    std::vector<platform::ui::RectTransform*> stars;
    for (int i = 0; i < 3; ++i)
        stars.push_back(&engine.CreateGameObject("star", &layoutObject.GetTransform()).AddComponent<platform::ui::RectTransform>());
    auto& hidden = engine.CreateGameObject("hidden", &layoutObject.GetTransform()).AddComponent<platform::ui::RectTransform>();
    hidden.GetGameObject().SetActive(false);

    EXPECT_NEAR(layout.CurveLength(), 0.98f, 1e-5f);
    layout.UpdateLayout();
    EXPECT_NEAR(stars[0]->AnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(stars[1]->AnchoredPosition().x, 49.0f, 1e-3f);
    EXPECT_NEAR(stars[2]->AnchoredPosition().x, 98.0f, 1e-3f);
    EXPECT_NEAR(stars[1]->AnchoredPosition().y, 5.0f, 1e-4f);
    EXPECT_EQ(hidden.AnchoredPosition(), glm::vec2(0.0f));
}

TEST(UICurveLayoutGroup, NoCurveOrOneStepPlacesAtTheOrigin) {
    UICurveLayoutGroup layout;
    EXPECT_EQ(layout.CurveLength(), 0.0f);
    EXPECT_EQ(layout.PositionAt(0.3f), glm::vec2(0.0f));
    layout.m_animationCurve = platform::anim::AnimationCurve::Linear(0, 0, 1, 1);
    layout.m_curveStepsCount = 1;
    EXPECT_EQ(layout.CurveLength(), 0.0f);
    EXPECT_EQ(layout.PositionAt(0.0f), glm::vec2(0.0f));
}

TEST(DeviceChange, ReportsResolutionAndScreenOrientationsButNotLyingFlat) {
    platform::Engine engine;
    engine.GetScreen().SetSize(1080, 1920);
    DeviceOrientation reported = DeviceOrientation::Portrait;
    DeviceChange::ReadDeviceOrientation = [&](const platform::Screen&) { return reported; };
    std::vector<glm::vec2> sizes;
    std::vector<DeviceOrientation> turns;
    auto a = DeviceChange::OnResolutionChange += [&](glm::vec2 s) { sizes.push_back(s); };
    auto b = DeviceChange::OnOrientationChange += [&](DeviceOrientation o) { turns.push_back(o); };
    auto& watcher = engine.CreateGameObject("watcher").AddComponent<DeviceChange>();
    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1f);
    };
    steps(6);
    EXPECT_TRUE(sizes.empty());
    reported = DeviceOrientation::FaceUp;
    steps(6);
    EXPECT_TRUE(turns.empty());
    reported = DeviceOrientation::LandscapeLeft;
    engine.GetScreen().SetSize(1920, 1080);
    steps(6);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], glm::vec2(1920, 1080));
    EXPECT_EQ(turns, std::vector<DeviceOrientation>{DeviceOrientation::LandscapeLeft});
    engine.Destroy(watcher.GetGameObject());
    steps(1);
    DeviceChange::OnResolutionChange -= a;
    DeviceChange::OnOrientationChange -= b;
    DeviceChange::ReadDeviceOrientation = nullptr;
}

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
