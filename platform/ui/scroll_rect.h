#pragma once
// A scroll view: a viewport rectangle and a content rectangle (usually its child) that a
// pointer drag or the mouse wheel moves, kept clamped so the content never leaves a gap
// inside the viewport (content smaller than the viewport sits at its top-left).
//
//   auto& scroll = list.AddComponent<ui::ScrollRect>(ui::ScrollRectDesc{.Horizontal = false});
//   scroll.SetParts(&viewportRect, &contentRect);
//   // after changing the content's size:
//   scroll.Clamp();
//
// A drag starts with a press inside the viewport (mouse button 0 or the first touch) and
// moves the content once the pointer has gone DragThreshold canvas units; it follows the
// pointer until release. The mouse wheel's steps of a frame (Input::MouseScrollDelta, fed by
// the window) reach ScrollRect::WheelAt through the UI's event system, which scrolls the
// top-most scroll view under the pointer. Units are the root canvas's.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/signal/signal.h"

namespace platform::ui {

class RectTransform;

struct ScrollRectDesc {
    bool Horizontal = false;
    bool Vertical = true;
    float WheelStep = 60.0f;      // canvas units per wheel step
    float DragThreshold = 12.0f;  // canvas units before a press becomes a drag
};

class ScrollRect : public Component {
public:
    explicit ScrollRect(ScrollRectDesc desc = {}) : m_desc(desc) {}
    const ScrollRectDesc& Desc() const { return m_desc; }
    void SetParts(RectTransform* viewport, RectTransform* content);
    RectTransform* Viewport() const { return m_viewport.Get(); }
    RectTransform* Content() const { return m_content.Get(); }

    // Moves the content by `delta` canvas units on the enabled axes, then clamps.
    void Scroll(glm::vec2 delta);
    // Wheel steps: positive goes towards the top (or the left).
    void Wheel(float steps);
    // Puts the content back inside its limits; raises OnValueChanged when it moved.
    void Clamp();
    // 0..1 per axis: x 0 = left edge shown, y 1 = top edge shown; 0 on an axis the
    // content does not overflow.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    bool IsDragging() const { return m_dragging; }
    // While dragging and in the frame a drag ended: a release that ends a drag is no tap,
    // so buttons on the content ask this before acting on their click.
    bool SwallowsClick() const;

    // The top-most enabled scroll view whose viewport holds the screen point gets the
    // wheel steps; false when there is none.
    static bool WheelAt(glm::vec2 screenPosition, float steps);

    Signal<glm::vec2> OnValueChanged;  // the normalised position after a move

    bool CloneInto(GameObject& target) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The canvas point of a screen point, through the viewport's root canvas.
    bool ToCanvas(glm::vec2 screen, glm::vec2& canvasPoint) const;
    bool ViewportHolds(glm::vec2 screen) const;
    // How far the content must move to be inside its limits.
    glm::vec2 Correction() const;
    void Move(glm::vec2 delta);

    ScrollRectDesc m_desc;
    Ref<RectTransform> m_viewport;
    Ref<RectTransform> m_content;
    bool m_pressed = false;
    bool m_dragging = false;
    glm::vec2 m_pressPoint{0.0f};
    glm::vec2 m_lastPoint{0.0f};
    uint64_t m_enableOrder = 0;
    int64_t m_dragEndFrame = -1;
};

}  // namespace platform::ui
