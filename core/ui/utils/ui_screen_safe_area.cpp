/*
 * Converts the screen's safe area from pixels into offsets at the canvas scaler's reference
 * resolution and sets them on the target rectangle. Awake does this once, and between OnEnable and
 * OnDisable each resolution or orientation signal does it again through ResizeSafeArea.
 */
#include "core/ui/utils/ui_screen_safe_area.h"

#include "core/ui/utils/device_change.h"
#include "platform/signal/signal.h"

namespace core::ui {

// Depends on its arguments alone. Both screen sides must be non-zero because they are divisors;
// ResizeSafeArea checks that before calling.
UIScreenSafeArea::Offsets UIScreenSafeArea::ComputeOffsets(const platform::Rect& safe, glm::vec2 screen,
                                                           glm::vec2 reference, bool left, bool right, bool up,
                                                           bool bottom) {
    Offsets o;
    o.Min = glm::vec2(left ? safe.X / screen.x * reference.x : 0.0f, bottom ? safe.Y / screen.y * reference.y : 0.0f);
    // The far edges are negative, since they pull inwards. On a screen 2000 wide with a safe area
    // at X 100 and width 1800, a reference width of 1000 gives 50 on the left and -(2000 - 1800 -
    // 100) / 2000 * 1000 = -50 on the right.
    o.Max = glm::vec2(right ? -(screen.x - safe.Width - safe.X) / screen.x * reference.x : 0.0f,
                      up ? -(screen.y - safe.Height - safe.Y) / screen.y * reference.y : 0.0f);
    return o;
}

platform::Rect UIScreenSafeArea::GetScreenSafeArea() const { return GetEngine().GetScreen().SafeArea(); }

void UIScreenSafeArea::Awake() {
    if (!m_TargetRectTransform) m_TargetRectTransform = GetGameObject().GetComponent<platform::ui::RectTransform>();
    ResizeSafeArea();
}

void UIScreenSafeArea::OnEnable() {
    DeviceChangeState& device = DeviceChange::Of(GetEngine());
    // The handlers capture this, so the connections are held in members that OnDisable resets.
    m_resolution = device.OnResolutionChange.Connect([this](glm::vec2) { ResizeSafeArea(); });
    m_orientation = device.OnOrientationChange.Connect([this](DeviceOrientation) { ResizeSafeArea(); });
}

void UIScreenSafeArea::OnDisable() {
    m_resolution.Reset();
    m_orientation.Reset();
}

void UIScreenSafeArea::ResizeSafeArea() {
    // Empty references are looked up again at each call, so a scaler or rectangle that was absent
    // during Awake can still be picked up later.
    if (!m_CanvasScaler) m_CanvasScaler = GetGameObject().GetComponentInParent<platform::ui::CanvasScaler>(true);
    if (!m_TargetRectTransform) m_TargetRectTransform = GetGameObject().GetComponent<platform::ui::RectTransform>();
    auto* scaler = m_CanvasScaler.Get();
    auto* target = m_TargetRectTransform.Get();
    if (!scaler || !target) return;
    const platform::Screen& screen = GetEngine().GetScreen();
    if (screen.Width() <= 0 || screen.Height() <= 0) return;
    const Offsets o = ComputeOffsets(GetScreenSafeArea(), glm::vec2(screen.Width(), screen.Height()),
                                     scaler->ReferenceResolution(), m_LeftSide, m_RightSide, m_UpSide, m_BottomSide);
    target->SetOffsetMin(o.Min);
    target->SetOffsetMax(o.Max);
}

}  // namespace core::ui
