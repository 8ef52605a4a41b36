#pragma once
// Pieces for building UI templates in code: placing a child in its parent (a point anchor
// with a size, or a stretch), labels, flat pictures and buttons with a label. The layers'
// panel templates build from these.

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/ref.h"

namespace platform {
class GameObject;
}
namespace platform::ui {
class RectTransform;
class Text;
}  // namespace platform::ui

namespace core::ui::build {

// Placement in the parent: a point anchor (min = max) with a size, or a stretch.
struct Place {
    glm::vec2 AnchorMin{0.5f, 0.5f};
    glm::vec2 AnchorMax{0.5f, 0.5f};
    glm::vec2 Position{0.0f, 0.0f};
    glm::vec2 Size{100.0f, 100.0f};
};

inline Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) { return {anchor, anchor, position, size}; }
inline Place Stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}}; }

// The object's rectangle (added when missing), placed.
platform::ui::RectTransform& Layout(platform::GameObject& object, const Place& place);
platform::GameObject& Child(platform::GameObject& parent, std::string name, const Place& place);
// A centred label that lets clicks through.
platform::ui::Text& Label(platform::GameObject& parent, std::string name, std::string text, const Place& place,
                          int fontSize);
// A flat-coloured picture (of a sprite, when given).
platform::GameObject& Picture(platform::GameObject& parent, std::string name, const Place& place, glm::vec4 color,
                              std::string sprite = {});
// A picture that is a button, with a centred label; the click goes to `onClick` when set.
platform::GameObject& ButtonWithLabel(platform::GameObject& parent, std::string name, std::string text,
                                      const Place& place, glm::vec4 color, std::function<void()> onClick, int fontSize);

// A button's handler that reaches the component while it exists (the button usually dies
// with it anyway).
template <class T>
std::function<void()> Call(T& target, void (T::*method)()) {
    return [ref = platform::Ref<T>(&target), method] {
        if (T* t = ref.Get()) (t->*method)();
    };
}

template <class T, class A>
std::function<void(A)> CallWith(T& target, void (T::*method)(A)) {
    return [ref = platform::Ref<T>(&target), method](A value) {
        if (T* t = ref.Get()) (t->*method)(value);
    };
}

}  // namespace core::ui::build
