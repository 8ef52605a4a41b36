#pragma once
// The window run of an engine: opens the window, and each frame pumps events into
// the engine's input and screen, steps the engine by the paced, measured delta, draws
// the scene (SceneSource fills it; without one, the sky alone), the canvas UI over it
// and the debug panel on top, saves a screenshot when asked, and presents. It ends
// when the window is closed, the engine asks to quit, or after MaxFrames frames.
//
// Frames are numbered as the engine counts them (Time::FrameCount: 1 for the first
// Step); a screenshot at F saves the picture of the frame whose Step had that number.
// With FixedStep every frame steps the engine by exactly that delta and nobody waits
// for the clock, so which frame shows what no longer depends on the machine's speed.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/canvas_renderer.h"
#include "platform/sdl/debug_panel.h"
#include "platform/sdl/font.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/gl_resources.h"
#include "platform/sdl/input_bridge.h"
#include "platform/sdl/scene_frame.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/ui_batch.h"
#include "platform/sdl/window.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

struct WindowScreenshot {
    long Frame = 0;
    std::string Path;
};

struct WindowRunOptions {
    std::optional<long> MaxFrames;
    std::vector<WindowScreenshot> Screenshots;
    // The delta of every frame instead of the paced, measured one (no pacing either).
    std::optional<float> FixedStep;
};

class WindowRunner {
public:
    WindowRunner(Engine& engine, WindowDesc desc = {});
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    // The window, its context and every pipeline are ready.
    bool IsReady() const { return m_ready; }

    // Fills the scene of each frame (tests, tools). Called after the Step.
    std::function<void(SceneFrame&)> SceneSource;
    // The frames to draw, one per camera in order (the render backend's own, read in
    // place: nothing is copied per frame); used instead of SceneSource when set. No
    // frame: the sky alone.
    std::function<const std::vector<SceneFrame>&()> SceneLayers;
    void SetSprites(ISpriteSource* sprites) { m_canvas->SetSprites(sprites); }

    // Reads every pending event; false once the window was asked to close.
    bool PollEvents();
    // Draws the frame into the back buffer (no swap).
    void Render();
    void Present() { m_window->Swap(); }
    // The back buffer as drawn by Render, top row first.
    std::vector<uint8_t> ReadPixels() const;
    bool SaveScreenshot(const std::string& path) const;

    // The loop; `step` steps the game by the delta. Returns the number of frames run.
    long Run(const WindowRunOptions& options, const std::function<void(float)>& step, FramePacer pacer = FramePacer::System());

    Window& GetWindow() { return *m_window; }
    InputBridge& Input() { return *m_input; }
    DebugPanel& Panel() { return *m_panel; }
    CanvasRenderer& Canvas() { return *m_canvas; }
    SceneRenderer& Scene() { return *m_scene; }
    Font& GetFont() { return *m_font; }
    glm::ivec2 PixelSize() const { return m_window->DrawableSize(); }

private:
    Engine& m_engine;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<InputBridge> m_input;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<UiBatch> m_batch;
    std::unique_ptr<Font> m_font;
    std::unique_ptr<CanvasRenderer> m_canvas;
    std::unique_ptr<SceneRenderer> m_scene;
    std::unique_ptr<DebugPanel> m_panel;
    bool m_ready = false;
};

}  // namespace platform::sdl
