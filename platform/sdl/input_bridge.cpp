/*
 * Translates SDL events into calls on the engine's Input and Screen. Positions pass through
 * ToScreen, which depends on the sizes last given to SetWindowMetrics, so those must be set before
 * the first mouse event and are refreshed on a resize. The left button drives one touch whose
 * state is m_pressed and m_touchAt, and Handle and CancelPress keep begin and end calls paired.
 * Handle returns true only for a quit or window close request.
 */
#include "platform/sdl/input_bridge.h"

#include <algorithm>

#include "platform/engine/input.h"
#include "platform/engine/screen.h"

namespace platform::sdl {

void InputBridge::SetWindowMetrics(glm::ivec2 points, glm::ivec2 pixels) {
    // At least 1 in each direction, so ToScreen never divides by zero when a window reports an
    // empty size.
    m_points = glm::max(points, glm::ivec2(1));
    m_pixels = glm::max(pixels, glm::ivec2(1));
    // SetSize is called only on a real change, so repeated metrics do not reach the Screen again.
    if (m_screen.Width() != m_pixels.x || m_screen.Height() != m_pixels.y) m_screen.SetSize(m_pixels.x, m_pixels.y);
}

glm::vec2 InputBridge::ToScreen(glm::vec2 points) const {
    const glm::vec2 scale = glm::vec2(m_pixels) / glm::vec2(m_points);
    // The half point aims at the middle of the point, not its corner. In an 800x600 window with
    // 1600x1200 pixels, point (10, 20) becomes (10.5, 20.5) * 2 = (21, 41), and flipping y gives
    // (21, 1159).
    const glm::vec2 px = (points + 0.5f) * scale;
    return {px.x, float(m_pixels.y) - px.y};
}

void InputBridge::CancelPress() {
    if (!m_pressed) return;
    // Clearing the flag means the button release that may still arrive finds no press and sends no
    // second end for this finger. Calling this with nothing held does nothing.
    m_pressed = false;
    m_input.CancelTouch(kMouseFinger);
}

bool InputBridge::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelPress();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The lookup gives null when the window no longer exists; the old metrics then
                // stay.
                if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID)) {
                    glm::ivec2 points, pixels;
                    SDL_GetWindowSize(window, &points.x, &points.y);
                    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
                    SetWindowMetrics(points, pixels);
                }
            }
            break;
        case SDL_MOUSEMOTION: {
            const glm::vec2 p = ToScreen({float(event.motion.x), float(event.motion.y)});
            m_input.SetPointer(p);
            // A move is sent only while held and only when the position changed, so an unmoved
            // finger gets no move calls. The pointer above is updated in either case.
            if (m_pressed && p != m_touchAt) {
                m_input.MoveTouch(kMouseFinger, p);
                m_touchAt = p;
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            const float steps = float(event.wheel.y);
            // SDL reports reversed values in flipped mode, so negating them gives both modes the
            // same sign.
            m_input.AddMouseScroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const glm::vec2 p = ToScreen({float(event.button.x), float(event.button.y)});
            m_input.SetPointer(p);
            if (event.button.button == SDL_BUTTON_LEFT) {
                // The flag filters out unpaired events: a second press while held is ignored, and
                // so is a release after CancelPress.
                if (down && !m_pressed) {
                    m_pressed = true;
                    m_input.BeginTouch(kMouseFinger, p);
                    m_touchAt = p;
                } else if (!down && m_pressed) {
                    m_pressed = false;
                    // A release away from the last motion moves the finger there first.
                    if (p != m_touchAt) m_input.MoveTouch(kMouseFinger, p);
                    m_input.EndTouch(kMouseFinger);
                }
            } else {
                // Buttons other than right and middle, such as the side buttons, become -1 and are
                // dropped, though they still moved the pointer above.
                const int button = event.button.button == SDL_BUTTON_RIGHT    ? int(MouseButton::Right)
                                   : event.button.button == SDL_BUTTON_MIDDLE ? int(MouseButton::Middle)
                                                                              : -1;
                if (button >= 0) down ? m_input.PressMouseButton(button) : m_input.ReleaseMouseButton(button);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat sends further key-down events while a key is held; skipping them gives
            // the engine one press per hold.
            if (event.key.repeat) break;
            if (auto key = MapKey(event.key.keysym.sym))
                event.type == SDL_KEYDOWN ? m_input.PressKey(*key) : m_input.ReleaseKey(*key);
            break;
        }
        default: break;
    }
    return false;
}

std::optional<KeyCode> InputBridge::MapKey(SDL_Keycode key) {
    // Works by offset: SDLK_c is 2 past SDLK_a and so becomes KeyCode::A + 2. This needs KeyCode
    // to keep its letters, digits and F1 to F12 each in one unbroken ascending run, as SDL does.
    if (key >= SDLK_a && key <= SDLK_z) return KeyCode(int(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKQUOTE: return KeyCode::Backquote;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        // Keys without a mapping give nullopt, and Handle ignores them.
        default: return std::nullopt;
    }
}

}  // namespace platform::sdl
