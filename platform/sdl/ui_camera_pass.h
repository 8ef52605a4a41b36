#pragma once
// The window's UI camera pass: at each frame's render hook it collects what the engine's
// UiCamera sees (platform/render/ui_camera.h: the 3D models hanging under canvas
// elements) and keeps one scene frame per host; the runner's canvas renderer then draws
// each canvas's models right after that canvas, with their own depth clear, so the
// canvases above cover them. Without a UiCamera (or with nothing under the canvases on
// its layers) nothing is drawn. Make it after the runner and let it go before.
//
//   platform::sdl::UiCameraPass uiModels(engine, window);

#include <vector>

#include "platform/common/subscription.h"
#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "platform/sdl/canvas_renderer.h"
#include "platform/sdl/gl_render_backend.h"
#include "platform/sdl/scene_frame.h"

namespace platform {
class Engine;
}

namespace platform::sdl {

class WindowRunner;

class UiCameraPass final : public ICanvasOverlay {
public:
    UiCameraPass(Engine& engine, WindowRunner& runner);
    ~UiCameraPass() override;
    UiCameraPass(const UiCameraPass&) = delete;
    UiCameraPass& operator=(const UiCameraPass&) = delete;

    bool Covers(const ui::Canvas& canvas) const override;
    void DrawOver(const ui::Canvas& canvas) override;

    // What the last render hook collected: one per host.
    struct View {
        Ref<ui::Canvas> Canvas;
        Rect PixelRect;
        SceneFrame Frame;
    };
    const std::vector<View>& Views() const { return m_views; }

    // The render hook's work; public for tests that draw outside the frame loop.
    void Collect();

private:
    Engine& m_engine;
    WindowRunner& m_runner;
    GlRenderBackend m_convert;  // render lists to scene frames, with its own caches
    std::vector<View> m_views;
    Subscription m_render;
};

}  // namespace platform::sdl
