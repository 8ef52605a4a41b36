/*
 * Turns each OnRender signal into one backend frame: base cameras are gathered and sorted, then
 * each one's item list is collected and drawn at once, followed by its overlays, all between one
 * BeginFrame and one EndFrame.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace platform {

RenderSystem::RenderSystem(Engine& engine, std::shared_ptr<IRenderBackend> backend)
    : m_engine(engine), m_backend(std::move(backend)) {
    RenderSettings::Of(engine);  // made now, not in the middle of a frame's walk
    m_render = m_engine.OnRender.Connect([this] { RenderFrame(); });
}

void RenderSystem::RenderFrame() {
    if (!m_backend) return;
    FrameInfo frame;
    frame.FrameCount = m_engine.GetTime().FrameCount();
    frame.Width = m_engine.GetScreen().Width();
    frame.Height = m_engine.GetScreen().Height();

    std::vector<Camera*> bases;
    for (Camera* c : Camera::AllCameras(m_engine))
        if (c->RenderType == CameraRenderType::Base) bases.push_back(c);
    // The sort is stable so that cameras of equal Depth keep the order AllCameras gave them:
    // depths 1, 0, 1 draw as second, first, third.
    std::stable_sort(bases.begin(), bases.end(), [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });

    m_backend->BeginFrame(frame);
    for (Camera* base : bases) {
        m_backend->Draw(CollectRenderItems(m_engine, *base, m_options));
        for (const Ref<Camera>& overlay : base->Stack())
            if (Camera* o = overlay.Get(); o && o->IsActiveAndEnabled())
                m_backend->Draw(CollectRenderItems(m_engine, *o, m_options));
    }
    m_backend->EndFrame();
}

}  // namespace platform
