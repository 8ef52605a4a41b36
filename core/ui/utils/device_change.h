#pragma once
// Watches the screen: one instance in a scene reports size and orientation changes
// to everyone through the two process-wide events.

#include <functional>

#include <glm/glm.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"

namespace core::ui {

// What the device reports, lying flat included.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class DeviceChange : public platform::Component {
public:
    // Where the device orientation is read; by default the screen's orientation. The
    // window backend or a test may replace it.
    static inline std::function<DeviceOrientation(const platform::Screen&)> ReadDeviceOrientation;

    static inline float CheckDelay = 0.5f;
    static inline glm::vec2 resolution{0.0f};
    static inline DeviceOrientation orientation = DeviceOrientation::Portrait;

    static inline platform::Signal<glm::vec2> OnResolutionChange;
    static inline platform::Signal<DeviceOrientation> OnOrientationChange;

    bool IsAlive() const { return m_isAlive; }

protected:
    void OnEnable() override;
    void OnDestroy() override { m_isAlive = false; }

private:
    platform::Routine Watch();
    bool m_isAlive = true;
    bool m_started = false;
};

}  // namespace core::ui
