/*
 * Drives the widgets as game code would: show them with data, hide them, click them, and read back
 * state, data and animator. The widget's own state changes within the ShowWidget or HideWidget
 * call, while the animator follows at the next engine step, so animator checks come after a Step.
 * Each test gets a new fixture and with it a fresh engine.
 */
#include <gtest/gtest.h>

#include "core/ui/widgets/button_widget.h"
#include "core/ui/widgets/ui_animated_widget.h"
#include "tests/support/core/ui_test_support.h"

namespace uitest {
namespace {

class WidgetTest : public ::testing::Test {
protected:
    // Puts an Animator running PanelGraph() on a child of the given object and wraps it with
    // default show and hide settings. The wrapper refers to the animator, which the engine's scene
    // holds.
    std::shared_ptr<core::UIPanelAnimator> Entry(platform::GameObject& object) {
        auto& animator = m_engine.CreateGameObject("anim", &object.GetTransform())
                             .AddComponent<platform::anim::Animator>(PanelGraph());
        return std::make_shared<core::UIPanelAnimator>(platform::Ref<platform::anim::Animator>(&animator),
                                                       core::UIPanelAnimator::Config{}, core::UIPanelAnimator::Config{});
    }
    platform::Engine m_engine;
};

TEST_F(WidgetTest, ShowAndHideDriveTheAnimatorAndState) {
    auto& object = m_engine.CreateGameObject("widget");
    auto& widget = object.AddComponent<core::UiAnimatedWidget<>>();
    widget.m_uiPanelAnimator = Entry(object);
    EXPECT_EQ(widget.RequiredPanelDataType(), nullptr);
    EXPECT_FALSE(widget.IsShowed().Value());

    auto data = std::make_shared<TestData>(4);
    widget.ShowWidget(data, true);
    EXPECT_TRUE(widget.IsShowed().Value());
    // The widget holds the very same data object, not a copy, and hiding lets go of it.
    EXPECT_EQ(widget.BaseData(), data);
    m_engine.Step(0.1f);
    EXPECT_TRUE(widget.GetUIPanelAnimator()->IsShow());  // instant: at the next animator update
    widget.HideWidget(true);
    EXPECT_FALSE(widget.IsShowed().Value());
    EXPECT_EQ(widget.BaseData(), nullptr);
    m_engine.Step(0.1f);
    EXPECT_TRUE(widget.GetUIPanelAnimator()->IsHide());
}

TEST_F(WidgetTest, TypedWidgetTakesItsDataAndRejectsOthers) {
    // No panel animator is assigned here, so showing must also work without one.
    auto& widget = m_engine.CreateGameObject("typed").AddComponent<core::UiAnimatedWidget<TestData>>();
    EXPECT_EQ(widget.RequiredPanelDataType(), &typeid(TestData));
    widget.ShowWidget(std::make_shared<TestData>(7));
    ASSERT_NE(widget.Data(), nullptr);
    EXPECT_EQ(widget.Data()->Value, 7);
    // Data of another type is refused with an exception, not silently taken as null.
    EXPECT_THROW(widget.ShowWidget(std::make_shared<OtherData>()), std::bad_cast);
}

TEST_F(WidgetTest, ButtonIsClickableOnlyWhileShown) {
    auto& object = m_engine.CreateGameObject("button");
    auto& button = object.AddComponent<platform::ui::Button>();
    auto& target = m_engine.CreateGameObject("target").AddComponent<platform::anim::Animator>(
        std::make_shared<const platform::anim::AnimatorController>(*platform::anim::ParseController(
            R"({"name": "Press", "parameters": [{"name": "click", "type": "Trigger"}],
                "layers": [{"defaultState": "idle", "states": [{"name": "idle"}]}]})")));
    // Template data is set before Awake: build the widget on an inactive object.
    auto& host = m_engine.CreateGameObject("host");
    host.SetActive(false);
    auto& widget = host.AddComponent<core::ButtonWidget>();
    widget.m_button = &button;
    widget.m_targetAnimator = &target;
    host.SetActive(true);

    int clicks = 0;
    const auto token = widget.AddListener([&] { ++clicks; });
    widget.HideWidget();
    EXPECT_FALSE(button.Click());
    widget.ShowWidget(nullptr);
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 1);
    // The trigger stays set because the controller has a single state and no transition that would
    // consume it.
    EXPECT_TRUE(target.IsTriggerSet("click"));
    widget.RemoveListener(token);
    // Click reports whether the button accepted the click, not whether anyone listened.
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(clicks, 1);
    // Switching the widget switches the game object it sits on.
    widget.SetActive(false);
    EXPECT_FALSE(host.ActiveSelf());
}

}  // namespace
}  // namespace uitest
