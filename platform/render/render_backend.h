#pragma once
// What draws a frame. The engine's OnRender hands the backend, for each camera in
// drawing order, the camera's RenderList between one BeginFrame and one EndFrame.
// The null backend draws nothing and counts, for headless runs and tests; the window
// backend (OpenGL) lives elsewhere and consumes the same lists.

#include <memory>

#include "platform/render/render_list.h"
#include "platform/render/texture2d.h"

namespace platform {

struct FrameInfo {
    int64_t FrameCount = 0;
    int Width = 0;  // the screen, in pixels
    int Height = 0;
};

class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void BeginFrame(const FrameInfo& frame) = 0;
    // One camera's view; cameras come base first (by depth), each followed by its
    // overlay stack.
    virtual void Draw(const RenderList& list) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame, bottom row first; null when the backend has no image.
    virtual TexturePtr ReadPixels() = 0;
};

class NullRenderBackend final : public IRenderBackend {
public:
    void BeginFrame(const FrameInfo& frame) override {
        m_last = frame;
        ++m_frames;
        m_inFrame = true;
    }
    void Draw(const RenderList& list) override {
        ++m_lists;
        m_items += list.Size();
        m_lastListSize = list.Size();
    }
    void EndFrame() override { m_inFrame = false; }
    TexturePtr ReadPixels() override { return nullptr; }

    int64_t Frames() const { return m_frames; }
    int64_t Lists() const { return m_lists; }
    int64_t Items() const { return m_items; }
    size_t LastListSize() const { return m_lastListSize; }
    const FrameInfo& LastFrame() const { return m_last; }
    bool InFrame() const { return m_inFrame; }

private:
    FrameInfo m_last;
    int64_t m_frames = 0;
    int64_t m_lists = 0;
    int64_t m_items = 0;
    size_t m_lastListSize = 0;
    bool m_inFrame = false;
};

}  // namespace platform
