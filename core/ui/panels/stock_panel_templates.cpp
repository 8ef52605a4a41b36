/*
 * Builds the object trees of six stock panels in code and registers one builder per template key.
 * Each builder receives an empty root, adds the panel component, then creates the children and
 * stores references or handles to them in the panel's public fields, which take the place of
 * wiring done in an editor. The panels' own code works through those fields, so a child that is
 * added but not assigned stays unknown to its panel. Register is the only entry point; the
 * builders and their helpers are private to this file.
 */
#include "core/ui/panels/stock_panel_templates.h"

#include <string>

#include "core/ui/panels/coins_panel.h"
#include "core/ui/panels/loading_panel.h"
#include "core/ui/panels/message_boards.h"
#include "core/ui/panels/transact_panel.h"
#include "core/ui/utils/template_builder.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace core {

namespace {

using ui::build::Call;
using platform::GameObject;

// Each child gets its RectTransform at once, which Place relies on when it looks the component up.
// The returned reference is to an object the engine created under the parent; the caller does not
// own it.
GameObject& Child(GameObject& parent, std::string name) {
    GameObject& child = parent.GetEngine().CreateGameObject(std::move(name), &parent.GetTransform());
    child.AddComponent<platform::ui::RectTransform>();
    return child;
}

platform::ui::Text& Label(GameObject& parent, std::string name, std::string text) {
    return Child(parent, std::move(name)).AddComponent<platform::ui::Text>(std::move(text));
}

// A button with its label; the click goes to `onClick`.
platform::ui::Text& ButtonWithLabel(GameObject& parent, std::string name, std::string text,
                                    std::function<void()> onClick) {
    // The image and the button sit on the outer object and the text on a child named "Label". The
    // text is what gets returned, because the panels rewrite the label but reach the button only
    // through its click event.
    GameObject& object = Child(parent, std::move(name));
    object.AddComponent<platform::ui::Image>();
    object.AddComponent<platform::ui::Button>().OnClick += std::move(onClick);
    return Label(object, "Label", std::move(text));
}

void BuildConfirm(GameObject& root) {
    root.AddComponent<platform::ui::RectTransform>();
    root.AddComponent<platform::ui::Image>();
    auto& panel = root.AddComponent<ConfirmPopupPanel>();
    panel.m_layerOrder = StockPanelTemplates::PopupOrder;
    panel.m_message = &Label(root, "Message", "");
    // The text given here is what the panel's Awake can save as the default label, so it is what a
    // button of type None shows. Call binds the click to this very panel instance.
    panel.m_buttonName =
        &ButtonWithLabel(root, "Button", StockPanelTemplates::ConfirmButtonText, Call(panel, &ConfirmPopupPanel::OnClick));
}

void BuildDialogue(GameObject& root) {
    root.AddComponent<platform::ui::RectTransform>();
    root.AddComponent<platform::ui::Image>();
    auto& panel = root.AddComponent<DialoguePopupPanel>();
    panel.m_layerOrder = StockPanelTemplates::PopupOrder;
    panel.m_message = &Label(root, "Message", "");
    // Each button is tied to its own handler and its own label field; swapping one of the pair
    // without the other would show "Accept" on the button that runs the decline action.
    panel.m_confirmButtonName = &ButtonWithLabel(root, "ConfirmButton", StockPanelTemplates::DialogueConfirmText,
                                                 Call(panel, &DialoguePopupPanel::OnConfirmButtonClick));
    panel.m_declineButtonName = &ButtonWithLabel(root, "DeclineButton", StockPanelTemplates::DialogueDeclineText,
                                                 Call(panel, &DialoguePopupPanel::OnDeclineButtonClick));
}

void BuildNotification(GameObject& root) {
    root.AddComponent<platform::ui::RectTransform>();
    root.AddComponent<platform::ui::Image>();
    auto& panel = root.AddComponent<NotificationPopupPanel>();
    panel.m_layerOrder = StockPanelTemplates::PopupOrder;
    // The text starts empty and is filled from the panel data in Initialize.
    panel.m_message = &Label(root, "Message", "");
}

void BuildLoading(GameObject& root) {
    root.AddComponent<platform::ui::RectTransform>();
    auto& panel = root.AddComponent<LoadingPanel>();
    panel.m_layerOrder = StockPanelTemplates::LoadingOrder;
    auto& background = Child(root, "Background").AddComponent<platform::ui::Image>();
    // Alpha 0 makes the cover fully transparent at first; the panel holds the image in m_bgImage
    // and can change it from there.
    background.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    panel.m_bgImage = &background;
    GameObject& spinner = Child(root, "Spinner");
    spinner.AddComponent<platform::ui::Image>("loading_spinner");
    // The spinner starts inactive, and the panel gets the whole object rather than its image, so
    // it can be switched on and off as a unit.
    spinner.SetActive(false);
    panel.m_loadingTransform = &spinner;
}

void BuildTransact(GameObject& root) {
    root.AddComponent<platform::ui::RectTransform>();
    auto& panel = root.AddComponent<TransactPanel>();
    panel.m_layerOrder = StockPanelTemplates::TransactOrder;
    GameObject& curtain = Child(root, "Curtain");
    curtain.AddComponent<platform::ui::Image>();
    // The animator lives on the curtain child, not on the root. TransactPanel registers its clip
    // event handlers on the animator's object, so the two may differ as long as m_animator is set.
    panel.m_animator = &curtain.AddComponent<platform::anim::Animator>(TransactPanel::DefaultController());
}

constexpr glm::vec4 kCoinGold{1.0f, 0.8f, 0.2f, 1.0f};

// Pins an object to one point of its parent and gives it a fixed size. Both anchors get the same
// value, so the size delta is the real size; with the anchors spread over the parent, as for the
// root, a delta of zero means "as large as the parent". The object must already have a
// RectTransform.
platform::ui::RectTransform& Place(GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto* rect = object.GetComponent<platform::ui::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return *rect;
}

// The counter at the top of the screen: a row of the coin (where icons land) and the
// number; the icon prototype waits, hidden, in a layer of its own over the whole panel.
void BuildCoins(GameObject& root) {
    root.AddComponent<platform::ui::Canvas>();
    auto& rootRect = root.AddComponent<platform::ui::RectTransform>();
    rootRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rootRect.SetSizeDelta({0.0f, 0.0f});
    auto& panel = root.AddComponent<CoinsPanel>();
    panel.m_layerOrder = StockPanelTemplates::CoinsOrder;
    panel.m_defaultFormat.assign(1, '0');  // the game's coins are whole: no cents on the counter

    GameObject& content = Child(root, "Content");
    // Anchor (0.5, 1) is the middle of the top edge, and y = -120 moves the row down from there.
    panel.m_contentRectTransform = &Place(content, {0.5f, 1.0f}, {0.0f, -120.0f}, {360.0f, 100.0f});
    content.AddComponent<platform::ui::Image>().SetColor({0.1f, 0.12f, 0.2f, 0.8f});
    auto& row = content.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetSpacing(16.0f);
    // The numbers fit the 360 by 100 row: 16 + 80 + 16 + 230 + 16 = 358 across, and 10 + 80 + 10 =
    // 100 down. A wider number or a larger coin needs a larger row as well.
    row.SetPadding({16, 16, 10, 10});
    row.SetChildAlignment(platform::ui::ChildAlignment::MiddleCenter);
    panel.m_contentLayoutGroup = &row;

    GameObject& coin = Child(content, "CoinIcon");
    Place(coin, {0.0f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
    coin.AddComponent<platform::ui::Image>(StockPanelTemplates::CoinSprite).SetColor(kCoinGold);
    panel.m_targetTag = coin.GetHandle();

    GameObject& counter = Child(content, "CoinsValue");
    Place(counter, {0.0f, 0.5f}, {0.0f, 0.0f}, {230.0f, 80.0f});
    auto& label = counter.AddComponent<platform::ui::Text>("0");
    label.SetFontSize(56);
    label.SetAlignment(platform::ui::TextAlignment::MiddleLeft);
    label.SetRaycastTarget(false);
    panel.m_coinsValue = &label;

    GameObject& icons = Child(root, "FlyingCoins");
    auto& iconsRect = *icons.GetComponent<platform::ui::RectTransform>();
    // Stretched over the whole root, so icons placed in this layer are not confined to the
    // counter's row.
    iconsRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    iconsRect.SetSizeDelta({0.0f, 0.0f});
    GameObject& proto = Child(icons, "CoinIconPrototype");
    Place(proto, {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    auto& protoImage = proto.AddComponent<platform::ui::Image>(StockPanelTemplates::CoinSprite);
    protoImage.SetColor(kCoinGold);
    protoImage.SetRaycastTarget(false);
    // The prototype itself stays inactive; the pool is given its handle as the pattern for the
    // flying icons.
    proto.SetActive(false);
    panel.m_coinPool.m_proto = proto.GetHandle();
}

}  // namespace

void StockPanelTemplates::Register(platform::TemplateRegistry& templates) {
    // Skips a key that is already taken, so calling Register twice changes nothing. If
    // "CoinsPanel" was registered earlier, that template stays and the other five are still added.
    // The builders are plain function pointers and carry no state.
    const auto add = [&templates](const char* key, void (*build)(GameObject&)) {
        if (!templates.Has(key)) templates.Register(key, build);
    };
    add(ConfirmPopup, &BuildConfirm);
    add(DialoguePopup, &BuildDialogue);
    add(NotificationPopup, &BuildNotification);
    add(Loading, &BuildLoading);
    add(Transact, &BuildTransact);
    add(Coins, &BuildCoins);
}

}  // namespace core
