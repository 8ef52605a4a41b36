#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, portrait by
// default and resizable. Events are read here and handed to the input bridge; the
// size in drawable pixels is what the engine's Screen and the GL viewport use.

#include <functional>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

namespace platform::sdl {

struct WindowDesc {
    std::string Title = "pencil-squad";
    int Width = 540;  // 9:16, a phone held upright
    int Height = 960;
    bool Resizable = true;
    bool Hidden = false;  // tests may keep it off screen
};

class Window {
public:
    // Opens the window and its context; IsOpen() tells whether that worked (the reason
    // is logged).
    explicit Window(WindowDesc desc = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsOpen() const { return m_window && m_context; }
    SDL_Window* Handle() const { return m_window; }
    SDL_GLContext Context() const { return m_context; }
    uint32_t Id() const;

    // Window size in screen points (mouse coordinates) and in drawable pixels.
    glm::ivec2 Size() const;
    glm::ivec2 DrawableSize() const;
    void SetSize(int width, int height);

    void MakeCurrent();
    void Swap();

    // Human-readable GL renderer and version, for the log.
    static std::string GlDescription();

private:
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
};

}  // namespace platform::sdl
