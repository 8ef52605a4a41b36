/*
 * Stores the display values and raises Changed after a real change only, so setting the same value
 * repeatedly stays silent.
 */
#include "platform/engine/screen.h"

namespace platform {

void Screen::SetSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    Changed.Raise();
}

void Screen::SetSafeArea(Rect area) {
    // After ClearSafeArea the old rectangle remains stored, so the flag must be tested too.
    if (m_hasSafeArea && area == m_safeArea) return;
    m_safeArea = area;
    m_hasSafeArea = true;
    Changed.Raise();
}

void Screen::ClearSafeArea() {
    if (!m_hasSafeArea) return;
    m_hasSafeArea = false;
    Changed.Raise();
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (orientation == m_orientation) return;
    m_orientation = orientation;
    Changed.Raise();
}

}  // namespace platform
