#pragma once
// Placement of a UI element relative to its parent's rectangle. Anchors are fractions
// of the parent rectangle (min = max pins a point, min != max stretches); the pivot is
// the fraction of the element's own rectangle that sits at the anchored position;
// SizeDelta is what the element adds to the distance between its anchors.
// The engine Transform's local scale (x, y) scales the rectangle about its pivot;
// position and rotation of the Transform are ignored.

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/rect.h"

namespace platform::ui {

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(glm::vec2 v) { m_anchorMin = v; }
    glm::vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(glm::vec2 v) { m_anchorMax = v; }
    glm::vec2 Pivot() const { return m_pivot; }
    void SetPivot(glm::vec2 v) { m_pivot = v; }
    glm::vec2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 v) { m_anchoredPosition = v; }
    glm::vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(glm::vec2 v) { m_sizeDelta = v; }

    // Corners relative to the anchor corners (derived from the values above; setting
    // one keeps the other corner where it is).
    glm::vec2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    void SetOffsetMin(glm::vec2 v);
    glm::vec2 OffsetMax() const { return m_anchoredPosition + m_sizeDelta * (glm::vec2(1.0f) - m_pivot); }
    void SetOffsetMax(glm::vec2 v);
    // Shortcut for point anchors: SizeDelta is then the size.
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        m_anchorMin = min;
        m_anchorMax = max;
    }

    // The nearest ancestor RectTransform (null at the top of a UI tree).
    RectTransform* ParentRect() const;
    // The rectangle of this element in its own parent's space: what GetWorldRect of the
    // parent would be; the canvas rect for a canvas's own RectTransform.
    Rect ParentRectInCanvas() const;

    // The rectangle in its canvas's units. The parent rectangle is: the Canvas's own when
    // this object has a Canvas; else the nearest ancestor RectTransform's; else an empty
    // one at the origin. Computed on each call (walks up the parents).
    Rect GetWorldRect() const;
    // Same maths against a given parent rectangle (scale included).
    Rect RectIn(const Rect& parent) const;
    // The rect's size (same as GetWorldRect().Width/Height, without scale).
    glm::vec2 Size() const;

    bool CloneInto(GameObject& target) const override;

private:
    glm::vec2 m_anchorMin{0.5f, 0.5f};
    glm::vec2 m_anchorMax{0.5f, 0.5f};
    glm::vec2 m_pivot{0.5f, 0.5f};
    glm::vec2 m_anchoredPosition{0.0f, 0.0f};
    glm::vec2 m_sizeDelta{100.0f, 100.0f};
};

}  // namespace platform::ui
