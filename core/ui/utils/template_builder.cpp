/*
 * Builds UI objects in layers: Child creates an object and places it through Layout, Label and
 * Picture add a component to such a child, and ButtonWithLabel joins a picture, a button and a
 * label. The returned references point to objects created in the parent's engine, which the caller
 * may go on configuring.
 */
#include "core/ui/utils/template_builder.h"

#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace core::ui::build {

platform::ui::RectTransform& Layout(platform::GameObject& object, const Place& place) {
    auto* rect = object.GetComponent<platform::ui::RectTransform>();
    // Reuses an existing rectangle, so Layout can also be called again to move an object.
    if (!rect) rect = &object.AddComponent<platform::ui::RectTransform>();
    rect->SetAnchors(place.AnchorMin, place.AnchorMax);
    rect->SetAnchoredPosition(place.Position);
    // The size is relative to the anchors: with a point anchor, 100 by 100 is the size itself,
    // while with Stretch() zero means exactly as large as the parent.
    rect->SetSizeDelta(place.Size);
    return *rect;
}

platform::GameObject& Child(platform::GameObject& parent, std::string name, const Place& place) {
    platform::GameObject& child = parent.GetEngine().CreateGameObject(std::move(name), &parent.GetTransform());
    Layout(child, place);
    return child;
}

platform::ui::Text& Label(platform::GameObject& parent, std::string name, std::string text, const Place& place,
                          int fontSize) {
    auto& label = Child(parent, std::move(name), place).AddComponent<platform::ui::Text>(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(platform::ui::TextAlignment::MiddleCenter);
    // Lets a click on the text reach the button below it.
    label.SetRaycastTarget(false);
    return label;
}

platform::GameObject& Picture(platform::GameObject& parent, std::string name, const Place& place, glm::vec4 color,
                              std::string sprite) {
    platform::GameObject& object = Child(parent, std::move(name), place);
    object.AddComponent<platform::ui::Image>(std::move(sprite)).SetColor(color);
    return object;
}

platform::GameObject& ButtonWithLabel(platform::GameObject& parent, std::string name, std::string text,
                                      const Place& place, glm::vec4 color, std::function<void()> onClick,
                                      int fontSize) {
    platform::GameObject& object = Picture(parent, std::move(name), place, color);
    auto& button = object.AddComponent<platform::ui::Button>();
    // An empty function is not subscribed, since calling one would throw.
    if (onClick) button.OnClick += std::move(onClick);
    // The label is a child of the button's object and fills it, so it follows the button's size.
    Label(object, "Label", std::move(text), Stretch(), fontSize);
    return object;
}

}  // namespace core::ui::build
