/*
 * Resolves anchors, pivot and offsets into rectangles in canvas units. A rectangle is found by
 * recursing through RectTransform ancestors until an object with a Canvas supplies its own, and
 * nothing is cached.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace platform::ui {

bool RectTransform::CloneInto(GameObject& target) const {
    auto& c = target.AddComponent<RectTransform>();
    c.m_anchorMin = m_anchorMin;
    c.m_anchorMax = m_anchorMax;
    c.m_pivot = m_pivot;
    c.m_anchoredPosition = m_anchoredPosition;
    c.m_sizeDelta = m_sizeDelta;
    return true;
}

// Moves the low edges and keeps the high ones, which must be read before the size changes. With
// pivot 0.5 and a high edge at 50, setting -70 gives size 120 and position -10.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 offsetMax = OffsetMax();
    m_sizeDelta = offsetMax - v;
    m_anchoredPosition = v + m_sizeDelta * m_pivot;
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 offsetMin = OffsetMin();
    m_sizeDelta = v - offsetMin;
    m_anchoredPosition = offsetMin + m_sizeDelta * m_pivot;
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const glm::vec2 anchorLow = parent.Min() + glm::vec2(parent.Width, parent.Height) * m_anchorMin;
    const glm::vec2 anchorHigh = parent.Min() + glm::vec2(parent.Width, parent.Height) * m_anchorMax;
    const glm::vec2 scale = glm::vec2(GetTransform().LocalScale());
    // Scale applies to the finished size, so the element grows around its pivot point, which stays
    // put.
    const glm::vec2 size = (anchorHigh - anchorLow + m_sizeDelta) * scale;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * m_pivot + m_anchoredPosition;
    // In a parent 200 wide starting at 0, anchors 0 to 1 with size delta -20 and pivot 0.5 give
    // width 180 from x = 10.
    const glm::vec2 min = pivotPoint - size * m_pivot;
    return {min.x, min.y, size.x, size.y};
}

RectTransform* RectTransform::ParentRect() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (auto* parent = t->GetGameObject().GetComponent<RectTransform>()) return parent;
    }
    return nullptr;
}

Rect RectTransform::ParentRectInCanvas() const {
    // On a canvas object this is the canvas's own rectangle, which Size depends on.
    if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->GetRect();
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetWorldRect() : Rect{};
}

Rect RectTransform::GetWorldRect() const {
    if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->GetRect();
    return RectIn(ParentRectInCanvas());
}

glm::vec2 RectTransform::Size() const {
    const Rect parent = ParentRectInCanvas();
    if (GetComponent<Canvas>()) return {parent.Width, parent.Height};
    // Unlike RectIn, this leaves out the element's own local scale.
    return glm::vec2(parent.Width, parent.Height) * (m_anchorMax - m_anchorMin) + m_sizeDelta;
}

}  // namespace platform::ui
