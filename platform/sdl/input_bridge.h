#pragma once
// SDL events into the engine: the left mouse button is one finger (press = Began,
// drag = Moved, held still = Stationary, release = Ended; a click is a tap), the
// pointer follows the mouse, right and middle buttons stay mouse buttons, keys go to
// the key input, and a resize sets the engine's Screen to the drawable size.
//
// The left button is not also reported as mouse button 0: the UI event system reads
// both the mouse and the touches, and one press must not reach a button twice.
//
// Coordinates: SDL's are window points from the top-left; the engine's are screen
// pixels from the bottom-left (platform/engine/rect.h). A point is mapped to the
// centre of the pixel under it.

#include <optional>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/engine/key_code.h"

namespace platform {
class Input;
class Screen;
}  // namespace platform

namespace platform::sdl {

class InputBridge {
public:
    static constexpr int kMouseFinger = 0;

    InputBridge(Input& input, Screen& screen) : m_input(input), m_screen(screen) {}

    // Window size in points and in drawable pixels (they differ on high-density displays).
    void SetWindowMetrics(glm::ivec2 points, glm::ivec2 pixels);
    glm::ivec2 PixelSize() const { return m_pixels; }

    // Feeds one event; true when it asks the game to close.
    bool Handle(const SDL_Event& event);
    // Ends a held finger (lost focus, or the debug panel took the mouse).
    void CancelPress();
    bool IsPressed() const { return m_pressed; }

    // Window points (top-left origin) to engine screen pixels (bottom-left origin).
    glm::vec2 ToScreen(glm::vec2 points) const;
    static std::optional<KeyCode> MapKey(SDL_Keycode key);

private:
    Input& m_input;
    Screen& m_screen;
    glm::ivec2 m_points{1, 1};
    glm::ivec2 m_pixels{1, 1};
    bool m_pressed = false;
    glm::vec2 m_touchAt{0.0f};  // where the finger was last sent
};

}  // namespace platform::sdl
