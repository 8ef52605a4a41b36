#pragma once
// Connects an engine's OnRender to the active backend: each frame it collects one
// RenderList per enabled base camera (rising Depth, then enable order), followed by
// the lists of that camera's enabled overlay stack, and hands them to the backend.
// Without a backend it does nothing (nothing is collected).

#include <memory>

#include "platform/common/subscription.h"
#include "platform/render/render_backend.h"
#include "platform/signal/signal.h"

namespace platform {

class Engine;

class RenderSystem {
public:
    RenderSystem(Engine& engine, std::shared_ptr<IRenderBackend> backend = nullptr);
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void SetBackend(std::shared_ptr<IRenderBackend> backend) { m_backend = std::move(backend); }
    const std::shared_ptr<IRenderBackend>& Backend() const { return m_backend; }
    CollectOptions& Options() { return m_options; }

    // What OnRender calls; public for tools that draw outside the frame loop.
    void RenderFrame();

private:
    Engine& m_engine;
    std::shared_ptr<IRenderBackend> m_backend;
    CollectOptions m_options;
    Subscription m_render;
};

}  // namespace platform
