#pragma once
// Watches the screen: one instance in a scene reports size and orientation changes
// to everyone listening to its engine's events.

#include <functional>

#include <glm/glm.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"

namespace core::ui {

// What the device reports, lying flat included.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The watch of one engine's screen: what was read last and the two events. Made with the
// engine (the project container serves it), so a new engine starts afresh.
struct DeviceChangeState {
    explicit DeviceChangeState(platform::Engine&) {}

    // Where the device orientation is read; by default the screen's orientation. The
    // window backend or a test may replace it.
    std::function<DeviceOrientation(const platform::Screen&)> ReadDeviceOrientation;

    float CheckDelay = 0.5f;
    glm::vec2 resolution{0.0f};
    DeviceOrientation orientation = DeviceOrientation::Portrait;

    platform::Signal<glm::vec2> OnResolutionChange;
    platform::Signal<DeviceOrientation> OnOrientationChange;
};

class DeviceChange : public platform::Component {
public:
    // The engine's watch state, made on first use.
    static DeviceChangeState& Of(platform::Engine& engine) { return engine.GetExtension<DeviceChangeState>(); }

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
