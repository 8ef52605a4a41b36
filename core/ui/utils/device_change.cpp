/*
 * Polls the screen from a routine and raises an event when its size or orientation differs from
 * the last reading. The readings and events live in the engine's DeviceChangeState, while the
 * component only keeps the routine going until it is destroyed.
 */
#include "core/ui/utils/device_change.h"

#include <cmath>

namespace core::ui {

namespace {

DeviceOrientation FromScreen(const platform::Screen& screen) {
    switch (screen.Orientation()) {
        case platform::ScreenOrientation::Portrait: return DeviceOrientation::Portrait;
        case platform::ScreenOrientation::PortraitUpsideDown: return DeviceOrientation::PortraitUpsideDown;
        case platform::ScreenOrientation::LandscapeLeft: return DeviceOrientation::LandscapeLeft;
        case platform::ScreenOrientation::LandscapeRight: return DeviceOrientation::LandscapeRight;
    }
    return DeviceOrientation::Unknown;
}

DeviceOrientation Read(const DeviceChangeState& state, const platform::Screen& screen) {
    return state.ReadDeviceOrientation ? state.ReadDeviceOrientation(screen) : FromScreen(screen);
}

// Leaves out Unknown, FaceUp and FaceDown, which say nothing about how the picture is turned.
bool IsScreenOrientation(DeviceOrientation o) {
    return o == DeviceOrientation::Portrait || o == DeviceOrientation::PortraitUpsideDown ||
           o == DeviceOrientation::LandscapeLeft || o == DeviceOrientation::LandscapeRight;
}

}  // namespace

void DeviceChange::OnEnable() {
    // Enabling the component again must not start a second watch beside the first.
    if (m_started) return;
    m_started = true;
    StartRoutine(Watch());
}

platform::Routine DeviceChange::Watch() {
    const platform::Screen& screen = GetEngine().GetScreen();
    DeviceChangeState& state = Of(GetEngine());
    // The first reading is only stored, so listeners hear of changes but not of the starting
    // values.
    state.resolution = glm::vec2(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    state.orientation = Read(state, screen);
    while (m_isAlive) {
        co_await platform::WaitSecondsRealtime{state.CheckDelay};
        // The component may have been destroyed during the wait.
        if (!m_isAlive) co_return;
        const float width = static_cast<float>(screen.Width()), height = static_cast<float>(screen.Height());
        if (width != std::ceil(state.resolution.x) || height != std::ceil(state.resolution.y)) {
            // Stored before raising, so a listener that reads the state sees the new size.
            state.resolution = glm::vec2(width, height);
            state.OnResolutionChange.Raise(state.resolution);
        }
        const DeviceOrientation now = Read(state, screen);
        // Portrait, then FaceUp, then Portrait raises nothing, because lying flat leaves the
        // stored orientation alone.
        if (IsScreenOrientation(now) && now != state.orientation) {
            state.orientation = now;
            state.OnOrientationChange.Raise(now);
        }
    }
}

}  // namespace core::ui
