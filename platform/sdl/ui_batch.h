#pragma once
// The 2D pipeline: textured, coloured quads in screen pixels (origin bottom-left),
// batched until the texture or the sampling mode changes. Images use their texture's
// colour; glyphs use a one-channel atlas as coverage.

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/gl_resources.h"

namespace platform::sdl {

struct UiVertex {
    glm::vec2 Position;  // screen pixels
    glm::vec2 Uv;
    glm::vec4 Color;
};

enum class UiSampling { Rgba, Coverage };

class UiBatch {
public:
    UiBatch() = default;
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    bool Init();
    // Sets the viewport size, blending on, depth off.
    void Begin(glm::ivec2 screenPixels);
    // Sets that state again after something else drew in between (after an End), keeping
    // the counts of this frame.
    void Resume();
    // An axis-aligned quad from min to max (pixels) with uv from uvMin to uvMax.
    void Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, GLuint texture,
              UiSampling sampling = UiSampling::Rgba);
    void End();

    size_t DrawCalls() const { return m_drawCalls; }
    size_t Quads() const { return m_quads; }

private:
    void Flush();

    GlProgram m_program;
    GLuint m_vao = 0, m_vbo = 0;
    std::vector<UiVertex> m_vertices;
    GLuint m_texture = 0;
    UiSampling m_sampling = UiSampling::Rgba;
    glm::ivec2 m_screen{1, 1};
    size_t m_drawCalls = 0;
    size_t m_quads = 0;
};

}  // namespace platform::sdl
