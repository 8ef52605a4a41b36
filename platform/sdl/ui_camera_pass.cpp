/*
 * Turns the models seen by the engine's UiCamera into scene frames and draws them over the canvas
 * they belong to. Collect runs on the engine's render hook and rebuilds the view list, which
 * Covers and DrawOver then search by canvas id. The views last until the next Collect.
 */
#include "platform/sdl/ui_camera_pass.h"

#include "platform/engine/engine.h"
#include "platform/render/ui_camera.h"
#include "platform/ui/canvas.h"
#include "platform/sdl/window_runner.h"

namespace platform::sdl {

UiCameraPass::UiCameraPass(Engine& engine, WindowRunner& runner) : m_engine(engine), m_runner(runner) {
    m_render = m_engine.OnRender.Connect([this] { Collect(); });
    // The overlay is registered only here, so a runner that was not ready at construction never
    // gets it.
    if (m_runner.IsReady()) m_runner.Canvas().SetOverlay(this);
}

UiCameraPass::~UiCameraPass() {
    // Another overlay may have taken the place since, and that one must stay.
    if (m_runner.IsReady() && m_runner.Canvas().Overlay() == this) m_runner.Canvas().SetOverlay(nullptr);
}

void UiCameraPass::Collect() {
    // Cleared before the early returns, so a vanished camera or an empty canvas leaves no models
    // of the previous frame.
    m_views.clear();
    const UiCamera* camera = UiCamera::Find(m_engine);
    if (!camera) return;
    std::vector<UiModelView> views = CollectUiModelViews(m_engine, *camera);
    if (views.empty()) return;
    FrameInfo frame;
    frame.FrameCount = m_engine.GetTime().FrameCount();
    frame.Width = m_engine.GetScreen().Width();
    frame.Height = m_engine.GetScreen().Height();
    // One frame of the converter per host: each one is the only layer of its frame.
    m_convert.BeginFrame(frame);
    for (const UiModelView& view : views) m_convert.Draw(view.List);
    m_convert.EndFrame();
    const std::vector<SceneFrame>& frames = m_convert.LastFrame();
    // Views and frames are paired by index, up to the shorter of the two lists.
    for (size_t i = 0; i < views.size() && i < frames.size(); ++i) {
        View& out = m_views.emplace_back();
        out.Canvas = views[i].Canvas;
        out.PixelRect = views[i].PixelRect;
        out.Frame = frames[i];
        // Over the canvas, not instead of it.
        out.Frame.Clear = SceneClear::Depth;
        out.Frame.Sky.Enabled = false;
    }
}

bool UiCameraPass::Covers(const ui::Canvas& canvas) const {
    for (const View& view : m_views)
        if (view.Canvas.Id() == canvas.Id()) return true;
    return false;
}

void UiCameraPass::DrawOver(const ui::Canvas& canvas) {
    const glm::ivec2 size{m_engine.GetScreen().Width(), m_engine.GetScreen().Height()};
    for (const View& view : m_views)
        if (view.Canvas.Id() == canvas.Id()) m_runner.Scene().Render(view.Frame, size);
}

}  // namespace platform::sdl
