/*
 * Assembles the object trees of the shop's module, panel and list entry, and registers the three
 * builders by name. Each builder adds the components first or as it goes, then hands pointers to
 * the finished pieces over through SetParts, which also connects the buttons. The panel's list is
 * left empty with a content of no height; ShopPanel fills and sizes it when it is initialized. The
 * entry holds all its badges at once, and the entry's own code decides which are active.
 */
#include "meta/shop/shop_templates.h"

#include "core/addressables/assets_provider.h"
#include "core/ui/utils/template_builder.h"
#include "meta/shop/shop_module.h"
#include "meta/shop/shop_module_ui.h"
#include "meta/shop/ui/shop_item.h"
#include "meta/shop/ui/shop_panel.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace meta {

namespace {

using core::ui::build::At;
using core::ui::build::ButtonWithLabel;
using core::ui::build::Child;
using core::ui::build::Label;
using core::ui::build::Picture;
using core::ui::build::Stretch;

constexpr glm::vec4 kWindow{0.98f, 0.95f, 0.88f, 0.97f};
constexpr glm::vec4 kClose{0.85f, 0.3f, 0.3f, 1.0f};
// Also the neutral tint of the icons, as white leaves a sprite's colours unchanged.
constexpr glm::vec4 kOwned{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kNotOwned{0.78f, 0.76f, 0.72f, 1.0f};
constexpr glm::vec4 kBadge{0.2f, 0.55f, 0.95f, 1.0f};
constexpr glm::vec4 kPrice{1.0f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 kGreen{0.25f, 0.7f, 0.3f, 1.0f};

// A decoration that lets clicks through to the entry's button.
platform::GameObject& Deco(platform::GameObject& parent, std::string name, const core::ui::build::Place& place,
                           glm::vec4 color, std::string sprite = {}) {
    platform::GameObject& object = Picture(parent, std::move(name), place, color, std::move(sprite));
    object.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    return object;
}

// Every badge gets the same place at the bottom centre. They do not collide because at most one of
// try, price, video, free and equipped is on for any state that UpdateInfo passes to BadgesFor.
platform::GameObject& Badge(platform::GameObject& parent, std::string name, std::string text, glm::vec4 color) {
    platform::GameObject& badge = Deco(parent, std::move(name), At({0.5f, 0.0f}, {0.0f, 40.0f}, {240.0f, 60.0f}), color);
    Label(badge, "Label", std::move(text), Stretch(), 34);
    return badge;
}

}  // namespace

void ShopTemplates::BuildModule(platform::GameObject& root) {
    root.AddComponent<ShopModule>();
    // The UI role lives on a child object, so the logic and the UI are separate components under
    // one module root.
    auto& ui = root.GetEngine().CreateGameObject("Ui", &root.GetTransform()).AddComponent<ShopModuleUi>();
    ui.m_startPanelRef = core::PanelAssetReference(PanelKey);
}

void ShopTemplates::BuildPanel(platform::GameObject& root) {
    root.AddComponent<platform::ui::RectTransform>();
    auto& panel = root.AddComponent<ShopPanel>();
    // The anchors span the full width and the lower 48 percent of the height, leaving the rest of
    // the screen free for the gallery.
    platform::GameObject& window = Picture(root, "Window", {{0.0f, 0.0f}, {1.0f, 0.48f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, kWindow);
    Label(window, "Title", "SHOP", At({0.5f, 1.0f}, {0.0f, -60.0f}, {600.0f, 90.0f}), 64);
    platform::GameObject& close =
        ButtonWithLabel(window, ShopPanel::CloseButtonName, "X", At({1.0f, 1.0f}, {-80.0f, -60.0f}, {110.0f, 110.0f}), kClose,
                        nullptr, 60);

    // Stretched over the window but 40 narrower and 160 shorter. With a centred pivot the shift of
    // -60 turns this into gaps of 140 above, for the title and close button, and 20 below.
    platform::GameObject& list = Child(window, "List", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -60.0f}, {-40.0f, -160.0f}});
    platform::GameObject& content = Child(list, "Content", {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}});
    // The top pivot goes with the top anchors: when the panel sets the height for its rows, the
    // content grows downwards and its first row stays put.
    content.GetComponent<platform::ui::RectTransform>()->SetPivot({0.5f, 1.0f});
    auto& scroll = list.AddComponent<platform::ui::ScrollRect>();
    // The list itself is the window through which the content is scrolled.
    scroll.SetParts(list.GetComponent<platform::ui::RectTransform>(), content.GetComponent<platform::ui::RectTransform>());
    panel.SetParts(&scroll, close.GetComponent<platform::ui::Button>());
}

void ShopTemplates::BuildEntry(platform::GameObject& root) {
    // A starting size; ShopPanel sets the size from its description when it lays the entry out.
    root.AddComponent<platform::ui::RectTransform>().SetSizeDelta({300.0f, 340.0f});
    auto& entry = root.AddComponent<Shop::Ui::ShopItem>();
    Shop::Ui::ShopItemParts parts;
    parts.LockedBackground = &Deco(root, "LockedBackground", Stretch(), kNotOwned);
    // Covers the same area as the locked background; BadgesFor turns on exactly one of the two.
    parts.EnableBackground = &Deco(root, "EnableBackground", Stretch(), kOwned);
    parts.Icon = Deco(root, "Icon", At({0.5f, 0.6f}, {0.0f, 0.0f}, {200.0f, 200.0f}), kOwned).GetComponent<platform::ui::Image>();
    parts.LockedIcon =
        Deco(root, "LockedIcon", At({0.5f, 0.6f}, {0.0f, 0.0f}, {200.0f, 200.0f}), kOwned).GetComponent<platform::ui::Image>();
    parts.Try = &Badge(root, "Try", "TRY", kBadge);
    // The label stays empty because the number is the separate CostValue text, a child of the
    // badge that shows and hides with it.
    parts.Price = &Badge(root, "Price", "", kPrice);
    parts.CostValue = &Label(*parts.Price, "CostValue", "0", Stretch(), 38);
    parts.Ads = &Badge(root, "Ads", "AD", kBadge);
    parts.Free = &Badge(root, "Free", "FREE", kGreen);
    parts.Equiped = &Badge(root, "Equiped", "ON", kGreen);
    parts.Locked = &Deco(root, "Locked", At({0.5f, 0.6f}, {0.0f, 0.0f}, {120.0f, 120.0f}), {0.3f, 0.3f, 0.3f, 0.8f});
    // Lies outside the Locked badge, since SetInfo switches it by the level alone.
    parts.UnlockLevel = &Label(root, "UnlockLevel", "", At({0.5f, 1.0f}, {0.0f, -30.0f}, {280.0f, 50.0f}), 30);
    // Drawn last, so taps anywhere on the entry reach it; named after the skin when listed.
    platform::GameObject& button = Picture(root, "Button", Stretch(), {1.0f, 1.0f, 1.0f, 0.0f});
    // Zero alpha keeps this picture unseen while it still receives the tap; the Deco pieces under
    // it have raycasts turned off.
    parts.Button = &button.AddComponent<platform::ui::Button>();
    entry.SetParts(parts);
}

// Only the builders are handed over here; no object is created.
void ShopTemplates::Register(platform::TemplateRegistry& templates) {
    templates.Register(Module, &BuildModule);
    templates.Register(Panel, &BuildPanel);
    templates.Register(Entry, &BuildEntry);
}

}  // namespace meta
