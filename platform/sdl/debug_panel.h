#pragma once
// The in-game debug options panel: a Dear ImGui window listing what
// platform::debug::DebugOptions holds, by category: actions as buttons, bools as
// check boxes, ints and floats as number fields, text as a field applied on Enter;
// options without a setter are shown read-only. F1 or the backquote key shows and
// hides it. Options are called by category and name after the panel is built, so an
// action that adds or removes options does not pull the list from under the panel.

#include <string>

#include <SDL.h>

namespace platform::debug {
class DebugOptions;
}

namespace platform::sdl {

class Window;

class DebugPanel {
public:
    explicit DebugPanel(Window& window, debug::DebugOptions* options = nullptr);
    ~DebugPanel();
    DebugPanel(const DebugPanel&) = delete;
    DebugPanel& operator=(const DebugPanel&) = delete;

    bool IsReady() const { return m_ready; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    // Gives the event to the panel; true when the game should not see it (the panel is
    // open and the pointer or the keyboard is on it).
    bool Handle(const SDL_Event& event);
    // Builds and draws the panel over the frame (nothing while hidden).
    void Draw();

    static bool IsToggleKey(SDL_Keycode key) { return key == SDLK_F1 || key == SDLK_BACKQUOTE; }

private:
    Window& m_window;
    debug::DebugOptions* m_options;
    bool m_ready = false;
    bool m_visible = false;
    std::string m_editingText;  // "category/name" of the text field being typed in
    std::string m_textBuffer;
};

}  // namespace platform::sdl
