/*
 * Ties the window, input, renderers and debug panel to one engine and drives them frame by frame.
 * Run polls events, calls the step, renders into the back buffer, saves the screenshots due and
 * then swaps. Scene, canvas and panel are drawn in that order, each over the one before. The
 * drawing objects exist only if the window opened, and Render does nothing until all pipelines
 * have started.
 */
#include "platform/sdl/window_runner.h"

#include "platform/debug/debug_options.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/sdl/image_io.h"

namespace platform::sdl {

WindowRunner::WindowRunner(Engine& engine, WindowDesc desc) : m_engine(engine) {
    m_window = std::make_unique<Window>(desc);
    m_input = std::make_unique<InputBridge>(engine.GetInput(), engine.GetScreen());
    // From here on only m_window and m_input are set; the other members stay null and m_ready
    // stays false.
    if (!m_window->IsOpen()) return;
    m_input->SetWindowMetrics(m_window->Size(), m_window->DrawableSize());
    m_textures = std::make_unique<TextureCache>();
    m_batch = std::make_unique<UiBatch>();
    m_font = std::make_unique<Font>();
    // The renderers are handed references to the batch, textures and font, so those are made first
    // and released later in the destructor.
    m_canvas = std::make_unique<CanvasRenderer>(*m_batch, *m_textures, *m_font);
    m_scene = std::make_unique<SceneRenderer>(*m_textures);
    m_panel = std::make_unique<DebugPanel>(*m_window, &debug::DebugOptions::Of(engine));
    // A missing font leaves text out but the game playable.
    m_font->Load();
    m_ready = m_batch->Init() && m_scene->Init();
    if (!m_ready) Log::Error("The window's drawing pipelines cannot start");
}

WindowRunner::~WindowRunner() {
    // GL objects go while their context is still there.
    if (m_window && m_window->IsOpen()) m_window->MakeCurrent();
    m_panel.reset();
    m_scene.reset();
    m_canvas.reset();
    m_font.reset();
    m_batch.reset();
    m_textures.reset();
    m_input.reset();
    m_window.reset();
}

bool WindowRunner::PollEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The panel sees each event first. It is null when the window failed to open.
        const bool panelTook = m_panel && m_panel->Handle(event);
        if (panelTook) {
            // The pointer went to the panel: a drag of the game's finger ends there.
            if (event.type == SDL_MOUSEBUTTONDOWN) m_input->CancelPress();
            // Window and quit events go on to the input bridge even if the panel took them, so
            // resizing and closing still reach it.
            if (event.type != SDL_WINDOWEVENT && event.type != SDL_QUIT) continue;
        }
        // A close request does not stop the loop: the rest of the queue is still read, and false
        // is returned at the end.
        if (m_input->Handle(event)) open = false;
    }
    return open;
}

void WindowRunner::Render() {
    if (!m_ready) return;
    m_window->MakeCurrent();
    const glm::ivec2 size = m_window->DrawableSize();
    if (SceneLayers) {
        const std::vector<SceneFrame>& frames = SceneLayers();
        // An empty list still draws a default frame, so the back buffer does not keep an old
        // picture.
        if (frames.empty()) m_scene->Render(SceneFrame{}, size);
        else m_scene->Render(frames, size);
    } else {
        SceneFrame frame;
        if (SceneSource) SceneSource(frame);
        m_scene->Render(frame, size);
    }
    m_canvas->Draw(m_engine);
    m_panel->Draw();
    m_textures->Collect();
    m_scene->Collect();
}

std::vector<uint8_t> WindowRunner::ReadPixels() const {
    const glm::ivec2 size = m_window->DrawableSize();
    return ReadFramebuffer(size.x, size.y);
}

bool WindowRunner::SaveScreenshot(const std::string& path) const {
    const glm::ivec2 size = m_window->DrawableSize();
    const bool ok = WritePng(path, size.x, size.y, ReadPixels());
    if (ok) Log::Info(Str("Screenshot of frame ", m_engine.GetTime().FrameCount(), " saved to ", path));
    return ok;
}

long WindowRunner::Run(const WindowRunOptions& options, const std::function<void(float)>& step, FramePacer pacer) {
    long frames = 0;
    // A limit of 0 runs no frame at all; an unset one runs until a close or quit.
    while (!options.MaxFrames || frames < *options.MaxFrames) {
        // Leaving here skips the step, so this pass is not counted.
        if (!PollEvents() || m_engine.IsQuitRequested()) break;
        step(options.FixedStep ? *options.FixedStep : pacer.NextFrame(m_engine.GetApplication().TargetFrameRate()));
        ++frames;
        Render();
        const long frame = m_engine.GetTime().FrameCount();
        // Screenshots are read from the back buffer, whose contents are undefined after a swap, so
        // they come before Present.
        for (const WindowScreenshot& shot : options.Screenshots)
            if (shot.Frame == frame && !shot.Path.empty()) SaveScreenshot(shot.Path);
        Present();
        // A quit requested during the step still gets its frame drawn, presented and counted;
        // checking here avoids another round of event polling.
        if (m_engine.IsQuitRequested()) break;
    }
    return frames;
}

}  // namespace platform::sdl
