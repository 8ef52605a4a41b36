#include "platform/ui/rect_transform.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace platform::ui {

Rect RectTransform::RectIn(const Rect& parent) const {
    const glm::vec2 anchorLow = parent.Min() + glm::vec2(parent.Width, parent.Height) * m_anchorMin;
    const glm::vec2 anchorHigh = parent.Min() + glm::vec2(parent.Width, parent.Height) * m_anchorMax;
    const glm::vec2 size = anchorHigh - anchorLow + m_sizeDelta;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * m_pivot + m_anchoredPosition;
    const glm::vec2 min = pivotPoint - size * m_pivot;
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::GetWorldRect() const {
    if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->GetRect();
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (const auto* parent = t->GetGameObject().GetComponent<RectTransform>()) return RectIn(parent->GetWorldRect());
    }
    return RectIn(Rect{});
}

}  // namespace platform::ui
