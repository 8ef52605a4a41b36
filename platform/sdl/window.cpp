/*
 * Owns the SDL video subsystem reference, the window and its OpenGL context. The constructor gives
 * up at the first step that fails and leaves the later handles null, which the other methods check
 * before they call SDL. The context is current once construction succeeds.
 */
#include "platform/sdl/window.h"

#include "platform/log/log.h"
#include "platform/sdl/gl.h"

namespace platform::sdl {

Window::Window(WindowDesc desc) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(Str("The window cannot open: SDL video: ", SDL_GetError()));
        return;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // High-DPI lets the drawable hold more pixels than the window has points, which is why Size
    // and DrawableSize can differ.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (desc.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= desc.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    m_window = SDL_CreateWindow(desc.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc.Width,
                                desc.Height, flags);
    if (!m_window) {
        Log::Error(Str("The window cannot open: ", SDL_GetError()));
        return;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        Log::Error(Str("No OpenGL 3.3 core context: ", SDL_GetError()));
        // The window handle stays set here although IsOpen() is false; the destructor still
        // destroys it.
        return;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    // Pacing is ours (the frame rate the game asks for), not the display's.
    SDL_GL_SetSwapInterval(0);
    Log::Info(Str("Window ", desc.Width, "x", desc.Height, ", ", GlDescription()));
}

Window::~Window() {
    // The context goes before the window it was created for, and both before the video subsystem.
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user shuts SDL down, which also frees what it set up on the side (D-Bus).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// SDL numbers its windows from 1, so 0 means there is none.
uint32_t Window::Id() const { return m_window ? SDL_GetWindowID(m_window) : 0; }

glm::ivec2 Window::Size() const {
    // Stays 0 x 0 when there is no window.
    glm::ivec2 s{0};
    if (m_window) SDL_GetWindowSize(m_window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 s{0};
    if (m_window) SDL_GL_GetDrawableSize(m_window, &s.x, &s.y);
    return s;
}

void Window::SetSize(int width, int height) {
    if (m_window) SDL_SetWindowSize(m_window, width, height);
}

void Window::MakeCurrent() {
    if (IsOpen()) SDL_GL_MakeCurrent(m_window, m_context);
}

void Window::Swap() {
    if (m_window) SDL_GL_SwapWindow(m_window);
}

std::string Window::GlDescription() {
    // glGetString returns null when it fails, for example with no current context; the question
    // marks stand in for that.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return Str("GL ", version ? version : "?", " on ", renderer ? renderer : "?");
}

}  // namespace platform::sdl
