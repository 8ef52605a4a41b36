#pragma once
// Fits a panel's rectangle to the screen's safe area, edge by edge, and again whenever
// the device-change watcher reports a new size or orientation.

#include <glm/glm.hpp>

#include "platform/common/subscription.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rect.h"
#include "platform/signal/signal.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace core::ui {

class UIScreenSafeArea : public platform::Component {
public:
    platform::Ref<platform::ui::CanvasScaler> m_CanvasScaler;         // found among the parents when empty
    platform::Ref<platform::ui::RectTransform> m_TargetRectTransform;  // its own rectangle when empty
    bool m_LeftSide = true;
    bool m_RightSide = true;
    bool m_UpSide = true;
    bool m_BottomSide = true;

    void ResizeSafeArea();
    platform::Rect GetScreenSafeArea() const;

    struct Offsets {
        glm::vec2 Min;
        glm::vec2 Max;
    };
    // The offsets for safe area `safe` on a `screen`-sized screen at the reference resolution.
    static Offsets ComputeOffsets(const platform::Rect& safe, glm::vec2 screen, glm::vec2 reference, bool left, bool right,
                                  bool up, bool bottom);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription m_resolution;
    platform::Subscription m_orientation;
};

}  // namespace core::ui
