#pragma once
// The display as the game sees it: size in pixels, density, the safe area (the part
// not covered by notches and system bars) and the orientation. Headless for now:
// tests and the later window backend set the values.

#include "platform/engine/rect.h"
#include "platform/signal/signal.h"

namespace platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    float Dpi() const { return m_dpi; }
    // The whole screen unless a safe area was set.
    Rect SafeArea() const { return m_hasSafeArea ? m_safeArea : Rect{0, 0, float(m_width), float(m_height)}; }
    ScreenOrientation Orientation() const { return m_orientation; }
    bool IsLandscape() const {
        return m_orientation == ScreenOrientation::LandscapeLeft || m_orientation == ScreenOrientation::LandscapeRight;
    }

    void SetSize(int width, int height);
    void SetDpi(float dpi) { m_dpi = dpi; }
    void SetSafeArea(Rect area);
    void ClearSafeArea();
    void SetOrientation(ScreenOrientation orientation);

    // Raised after the size, safe area or orientation changed.
    Signal<> Changed;

private:
    int m_width = 1080;
    int m_height = 1920;
    float m_dpi = 326.0f;
    Rect m_safeArea;
    bool m_hasSafeArea = false;
    ScreenOrientation m_orientation = ScreenOrientation::Portrait;
};

}  // namespace platform
