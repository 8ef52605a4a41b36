#pragma once
// Base of everything a canvas will draw. Every change to what is visible bumps
// Version(), so a renderer (or a test) can tell a stale element from a fresh one
// without comparing fields.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/component.h"

namespace platform::ui {

class Graphic : public Component {
public:
    glm::vec4 Color() const { return m_color; }
    void SetColor(glm::vec4 color) { Change(m_color, color); }
    // Whether hit tests (once there are any) may stop at this element.
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) { m_raycastTarget = value; }

    uint64_t Version() const { return m_version; }

protected:
    Graphic() = default;
    // For CloneInto of drawn elements: colour and raycast target.
    void CopyGraphicTo(Graphic& target) const {
        target.m_color = m_color;
        target.m_raycastTarget = m_raycastTarget;
    }
    // Assigns and bumps the version when the value differs.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        ++m_version;
        return true;
    }

private:
    glm::vec4 m_color{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_raycastTarget = true;
    uint64_t m_version = 0;
};

}  // namespace platform::ui
