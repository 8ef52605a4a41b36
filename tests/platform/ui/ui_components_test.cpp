/*
 * Checks sliders, texts, images, rect transforms and canvas groups through their public setters
 * and getters, on objects made by a real engine. No frame is stepped here: a setter's effect is
 * read straight back as a stored value, a version number, a change event or a computed rectangle.
 * The slider, text and image tests share one theme, that out-of-range input is pulled into range
 * and a call that changes nothing stays quiet. The last two tests build small object trees,
 * because world rectangles and group alpha depend on the ancestors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace platform::ui {
namespace {

class UiTest : public ::testing::Test {
protected:
    Engine engine;
    // Built from the engine, so it must stay declared after it: members initialise in declaration
    // order.
    GameObject& go = engine.CreateGameObject("ui");
};

TEST_F(UiTest, SliderClampsAndNotifiesOnlyOnChange) {
    Slider& s = go.AddComponent<Slider>();
    std::vector<float> seen;
    s.OnValueChanged += [&](float v) { seen.push_back(v); };

    s.SetValue(0.5f);
    s.SetValue(0.5f);   // same value: quiet
    s.SetValue(7.0f);   // clamped to 1
    s.SetValue(2.0f);   // still 1: quiet
    s.SetValue(-1.0f);  // 0
    // NaN raises no event, so the list still ends with the 0 from the call before. The silent
    // setter that follows stores 0.25 without adding to it.
    s.SetValue(std::numeric_limits<float>::quiet_NaN());
    s.SetValueWithoutNotify(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    EXPECT_EQ(s.Value(), 0.25f);

    // A narrower range clamps the value and says so; a wider one leaves it alone.
    seen.clear();
    // The stored 0.25 lies below the new minimum and moves to 0.5, which is the single event
    // expected. Raising the maximum to 10 leaves 0.5 in range and adds none.
    s.SetMinValue(0.5f);
    s.SetMaxValue(10.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f}));
    EXPECT_FLOAT_EQ(s.NormalizedValue(), 0.0f);
    // Halfway through 0.5..10 is 0.5 + 0.5 * 9.5 = 5.25.
    s.SetNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(s.Value(), 5.25f);

    // Turning whole numbers on rounds the value already held, without waiting for the next
    // SetValue.
    s.SetWholeNumbers(true);
    EXPECT_EQ(s.Value(), 5.0f);  // 5.25 rounds
    s.SetValue(3.6f);
    EXPECT_EQ(s.Value(), 4.0f);
}

TEST_F(UiTest, SliderWithReversedOrEmptyRange) {
    Slider& s = go.AddComponent<Slider>();
    s.SetMinValue(10.0f);  // 10..1: value moves to 1
    EXPECT_EQ(s.Value(), 1.0f);
    // With the ends reversed the clamp still works between 1 and 10, so 20 stops at 10. The
    // normalized value is measured from the minimum, which is 10 here, hence 0.
    s.SetValue(20.0f);
    EXPECT_EQ(s.Value(), 10.0f);
    EXPECT_FLOAT_EQ(s.NormalizedValue(), 0.0f);
    s.SetMaxValue(10.0f);
    EXPECT_EQ(s.NormalizedValue(), 0.0f);  // empty range, no division by zero
}

TEST_F(UiTest, TextAndImageSettersStoreAndBumpVersionOnlyOnChange) {
    Text& text = go.AddComponent<Text>("Play");
    EXPECT_EQ(text.GetText(), "Play");
    const uint64_t v0 = text.Version();
    text.SetText("Play");
    EXPECT_EQ(text.Version(), v0);
    text.SetText("Spielen");
    // A size of 0 is raised to 1. That still differs from the size held before, so it counts as
    // one of the four version steps checked below.
    text.SetFontSize(0);
    text.SetAlignment(TextAlignment::MiddleCenter);
    text.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(text.GetText(), "Spielen");
    EXPECT_EQ(text.FontSize(), 1);
    EXPECT_EQ(text.Alignment(), TextAlignment::MiddleCenter);
    EXPECT_EQ(text.Color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(text.Version(), v0 + 4);

    Image& image = engine.CreateGameObject("icon").AddComponent<Image>("icons/coin");
    EXPECT_EQ(image.SpriteKey(), "icons/coin");
    EXPECT_EQ(image.FillAmount(), 1.0f);
    // Pairs of input and expected fill. NaN comes last and gives 0, which the version check after
    // the loop relies on.
    const float fills[][2] = {{0.3f, 0.3f}, {-2.0f, 0.0f}, {4.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& [in, out] : fills) {
        image.SetFillAmount(in);
        EXPECT_EQ(image.FillAmount(), out) << in;
    }
    const uint64_t v1 = image.Version();
    // The fill is already 0 from the last pair, so this must not raise the version.
    image.SetFillAmount(0.0f);
    EXPECT_EQ(image.Version(), v1);
    image.SetType(ImageType::Filled);
    image.SetSpriteKey("icons/gem");
    EXPECT_EQ(image.Version(), v1 + 2);
}

TEST_F(UiTest, WorldRectFollowsAnchorsPivotAndParents) {
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.SetReferenceResolution({1000.0f, 2000.0f});
    go.AddComponent<RectTransform>();

    // Stretched over the top half with 10 units of margin all round.
    GameObject& panelObject = engine.CreateGameObject("panel", &go.GetTransform());
    RectTransform& panel = panelObject.AddComponent<RectTransform>();
    // The anchors span x 0..1000 and y 1000..2000. A size delta of -20 shrinks that to 980 by 980,
    // and the default pivot splits the loss evenly, 10 on either side.
    panel.SetAnchorMin({0.0f, 0.5f});
    panel.SetAnchorMax({1.0f, 1.0f});
    panel.SetSizeDelta({-20.0f, -20.0f});
    EXPECT_EQ(panel.GetWorldRect(), (Rect{10.0f, 1010.0f, 980.0f, 980.0f}));

    // A 100×50 button pinned to the panel's bottom-left corner by its own bottom-left,
    // 5 units in; an object between them without a RectTransform is skipped.
    GameObject& holder = engine.CreateGameObject("holder", &panelObject.GetTransform());
    RectTransform& button = engine.CreateGameObject("button", &holder.GetTransform()).AddComponent<RectTransform>();
    // Both anchors sit on one point, so the size delta is the full size. The corner lands at 10 +
    // 5 = 15 and 1010 + 5 = 1015.
    button.SetAnchorMin({0.0f, 0.0f});
    button.SetAnchorMax({0.0f, 0.0f});
    button.SetPivot({0.0f, 0.0f});
    button.SetAnchoredPosition({5.0f, 5.0f});
    button.SetSizeDelta({100.0f, 50.0f});
    EXPECT_EQ(button.GetWorldRect(), (Rect{15.0f, 1015.0f, 100.0f, 50.0f}));

    EXPECT_EQ(go.GetComponent<RectTransform>()->GetWorldRect(), canvas.GetRect());
    // Zero and negative resolutions are raised to 1 on both axes.
    canvas.SetReferenceResolution({0.0f, -5.0f});
    EXPECT_EQ(canvas.ReferenceResolution(), glm::vec2(1.0f, 1.0f));
}

TEST_F(UiTest, CanvasGroupsCombineDownTheHierarchy) {
    CanvasGroup& root = go.AddComponent<CanvasGroup>();
    root.SetAlpha(0.5f);
    root.SetInteractable(false);
    GameObject& child = engine.CreateGameObject("child", &go.GetTransform());
    CanvasGroup& inner = child.AddComponent<CanvasGroup>();
    inner.SetAlpha(0.5f);
    // The leaf has no group of its own, so its results come entirely from its ancestors: alphas
    // multiply, 0.5 * 0.5 = 0.25, and one non-interactable group is enough to switch interaction
    // off.
    GameObject& leaf = engine.CreateGameObject("leaf", &child.GetTransform());

    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));

    inner.SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));
    // A disabled group drops out together with its ignore flag, so the root counts again. Alpha is
    // 0.5 before and after, which leaves the interactable check to tell the two states apart.
    inner.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);  // only the root's now
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));

    root.SetAlpha(3.0f);
    EXPECT_EQ(root.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(engine.CreateGameObject("alone")), 1.0f);
}

}  // namespace
}  // namespace platform::ui
