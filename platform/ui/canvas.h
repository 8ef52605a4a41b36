#pragma once
// The root of a UI tree. Everything under the canvas's object with a RectTransform is
// laid out in canvas units, where the canvas is ReferenceResolution wide and high.
// Canvases draw (once there is drawing) in ascending SortOrder.

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/rect.h"

namespace platform::ui {

class Canvas : public Component {
public:
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }

    glm::vec2 ReferenceResolution() const { return m_referenceResolution; }
    // Components below 1 are raised to 1.
    void SetReferenceResolution(glm::vec2 resolution);

    // The canvas's own rectangle in canvas units: origin at the bottom-left.
    Rect GetRect() const { return {0.0f, 0.0f, m_referenceResolution.x, m_referenceResolution.y}; }

private:
    int m_sortOrder = 0;
    glm::vec2 m_referenceResolution{1080.0f, 1920.0f};  // portrait phone
};

}  // namespace platform::ui
