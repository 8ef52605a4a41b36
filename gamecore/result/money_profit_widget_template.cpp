/*
 * Builds the child objects of a coins widget under a given root and stores each part the widget
 * works with in its fields. Child, Label and ButtonAt create the objects, and BuildParts lays them
 * out. The widget component must exist before BuildParts runs, since it is passed in by reference.
 * The offer group, the no-thanks button and the no-offer group end up inactive, while the profit
 * row stays active.
 */
#include "gamecore/result/money_profit_widget_template.h"

#include <string>
#include <utility>

#include "gamecore/result/money_profit_widget.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gamecore {

namespace {

using platform::GameObject;

// Both anchors are the same point, so `size` is the object's real size and `position` its offset
// from that point. The "Multiplier" group, with anchor (0.5, 0.5) and position (0, 60), sits 60
// units above the middle of the root.
GameObject& Child(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    GameObject& child = parent.GetEngine().CreateGameObject(std::move(name), &parent.GetTransform());
    auto& rect = child.AddComponent<platform::ui::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return child;
}

platform::ui::Text& Label(GameObject& parent, std::string name, std::string text, int fontSize) {
    GameObject& object = parent.GetEngine().CreateGameObject(std::move(name), &parent.GetTransform());
    auto& rect = object.AddComponent<platform::ui::RectTransform>();
    // Anchors on opposite corners with a zero size delta make the text fill its parent, whatever
    // size that has.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& label = object.AddComponent<platform::ui::Text>(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(platform::ui::TextAlignment::MiddleCenter);
    // The text must not take the pointer, so that a press on the caption reaches the button under
    // it.
    label.SetRaycastTarget(false);
    return label;
}

platform::ui::Button& ButtonAt(GameObject& parent, std::string name, glm::vec2 position, glm::vec2 size,
                               glm::vec4 colour, const char* text) {
    GameObject& object = Child(parent, std::move(name), {0.5f, 0.5f}, position, size);
    object.AddComponent<platform::ui::Image>().SetColor(colour);
    auto& button = object.AddComponent<platform::ui::Button>();
    // A null text leaves the button bare; the yes button uses this because it carries two texts of
    // its own.
    if (text) Label(object, "Label", text, 48);
    return button;
}

constexpr glm::vec4 kGreen{0.25f, 0.7f, 0.3f, 1.0f};
constexpr glm::vec4 kOrange{0.95f, 0.6f, 0.15f, 1.0f};
constexpr glm::vec4 kGrey{0.45f, 0.45f, 0.5f, 1.0f};

}  // namespace

void MoneyProfitWidgetTemplate::BuildParts(GameObject& root, MoneyProfitWidget& widget) {
    if (!root.GetComponent<platform::ui::RectTransform>()) root.AddComponent<platform::ui::RectTransform>();

    GameObject& profit = Child(root, "Profit", {0.5f, 0.5f}, {0.0f, 260.0f}, {420.0f, 100.0f});
    auto& row = profit.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetChildAlignment(platform::ui::ChildAlignment::MiddleCenter);
    row.SetSpacing(12.0f);
    Child(profit, "Coin", {0.0f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f})
        .AddComponent<platform::ui::Image>("coin")
        .SetColor({1.0f, 0.8f, 0.2f, 1.0f});
    GameObject& amount = Child(profit, "Amount", {0.0f, 0.5f}, {0.0f, 0.0f}, {300.0f, 90.0f});
    widget.m_moneyProfitText = &Label(amount, "Text", "0", 64);
    widget.m_moneyProfitLayoutGroup = &row;

    GameObject& multiplier = Child(root, "Multiplier", {0.5f, 0.5f}, {0.0f, 60.0f}, {640.0f, 200.0f});
    widget.m_multiplierRectTransform = multiplier.GetHandle();
    platform::ui::Button& yes = ButtonAt(multiplier, "YesButton", {0.0f, 0.0f}, {560.0f, 180.0f}, kGreen, nullptr);
    widget.m_multiplierYesButton = &yes;
    // The title is anchored at 0.7 and the amount at 0.3 of the button's height: 126 and 54 units
    // up on a button 180 high.
    GameObject& title = Child(yes.GetGameObject(), "Title", {0.5f, 0.7f}, {0.0f, 0.0f}, {500.0f, 80.0f});
    widget.m_multiplierYesTitleText = &Label(title, "Text", "x2", 64);
    GameObject& multiplied = Child(yes.GetGameObject(), "Profit", {0.5f, 0.3f}, {0.0f, 0.0f}, {500.0f, 70.0f});
    widget.m_multiplierProfitText = &Label(multiplied, "Text", "0", 48);

    // This button hangs on the root and not in the offer group, so it can appear later than the
    // offer.
    widget.m_noThanksButton = &ButtonAt(root, "NoThanksButton", {0.0f, -120.0f}, {420.0f, 110.0f}, kGrey, NoThanksText);

    GameObject& noMultiplier = Child(root, "NoMultiplier", {0.5f, 0.5f}, {0.0f, -40.0f}, {640.0f, 260.0f});
    widget.m_noMultiplierRectTransform = noMultiplier.GetHandle();
    widget.m_noMultiplierContinue =
        &ButtonAt(noMultiplier, "ContinueButton", {0.0f, 60.0f}, {560.0f, 120.0f}, kGreen, ContinueText);
    widget.m_noMultiplierReplay =
        &ButtonAt(noMultiplier, "ReplayButton", {0.0f, -80.0f}, {560.0f, 120.0f}, kOrange, ReplayText);
    // The short pair lies side by side over the area of the long, stacked pair: x from -285 to -15
    // and from 15 to 285, which leaves a gap of 30. Showing both pairs together would overlap
    // them.
    widget.m_noMultiplierContinueShort =
        &ButtonAt(noMultiplier, "ContinueShortButton", {-150.0f, 0.0f}, {270.0f, 120.0f}, kGreen, ContinueText);
    widget.m_noMultiplierReplayShort =
        &ButtonAt(noMultiplier, "ReplayShortButton", {150.0f, 0.0f}, {270.0f, 120.0f}, kOrange, ReplayText);
    // Nothing shows before the widget picks its state.
    for (GameObject* part : {&multiplier, &noMultiplier, &widget.m_noThanksButton->GetGameObject()}) part->SetActive(false);
}

}  // namespace gamecore
