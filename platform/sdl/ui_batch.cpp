/*
 * Gathers coloured quads in a CPU-side vertex list and draws them as one triangle batch per run of
 * equal texture and sampling mode. Init builds the program and vertex layout, and needs a current
 * GL context. Within a frame, Begin resets the counts and the GL state, Quad appends vertices, and
 * End draws what is still pending. Submission order is drawing order, since depth testing is off.
 */
#include "platform/sdl/ui_batch.h"

namespace platform::sdl {

namespace {
// Maps pixels to clip space without flipping y: on a 540 pixel wide screen x = 0 gives -1, 270
// gives 0 and 540 gives 1.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// With uCoverage set, only the red channel is read, and it scales the alpha while the vertex
// colour keeps its rgb.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 oColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    oColor = uCoverage != 0 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
)";
}  // namespace

UiBatch::~UiBatch() {
    if (m_vbo) glDeleteBuffers(1, &m_vbo);
    if (m_vao) glDeleteVertexArrays(1, &m_vao);
}

bool UiBatch::Init() {
    if (!m_program.Build("ui", kVertex, kFragment)) return false;
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glEnableVertexAttribArray(0);
    // The attribute indices match the layout locations in the vertex shader. The vertex array also
    // records the buffer bound at this moment, so m_vbo has to be bound first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, Uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, Color)));
    glBindVertexArray(0);
    return true;
}

void UiBatch::Begin(glm::ivec2 screenPixels) {
    // At least one pixel each way, because the vertex shader divides by this size.
    m_screen = glm::max(screenPixels, glm::ivec2(1));
    m_drawCalls = m_quads = 0;
    Resume();
}

void UiBatch::Resume() {
    // Pending quads are dropped here, not drawn, so a batch in progress needs End before this
    // call.
    m_vertices.clear();
    m_texture = 0;
    glViewport(0, 0, m_screen.x, m_screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's alpha builds up as coverage: 0.5 drawn over
    // 0.5 leaves 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiBatch::Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color, GLuint texture,
                   UiSampling sampling) {
    // Swapped corners are dropped too, so a mirrored image has to swap its uv instead of min and
    // max.
    if (color.a <= 0.0f || max.x <= min.x || max.y <= min.y) return;
    // Flush draws with the stored texture and sampling, so it has to run before the new ones are
    // assigned.
    if (!m_vertices.empty() && (texture != m_texture || sampling != m_sampling)) Flush();
    m_texture = texture;
    m_sampling = sampling;
    const UiVertex a{{min.x, min.y}, {uvMin.x, uvMin.y}, color};
    const UiVertex b{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
    const UiVertex c{{max.x, max.y}, {uvMax.x, uvMax.y}, color};
    const UiVertex d{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
    m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
    ++m_quads;
}

void UiBatch::Flush() {
    if (m_vertices.empty()) return;
    m_program.Use();
    m_program.Set("uScreen", glm::vec2(m_screen));
    m_program.Set("uTexture", 0);
    m_program.Set("uCoverage", m_sampling == UiSampling::Coverage ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vertices.size() * sizeof(UiVertex)), m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(m_vertices.size()));
    glBindVertexArray(0);
    m_vertices.clear();
    ++m_drawCalls;
}

void UiBatch::End() { Flush(); }

}  // namespace platform::sdl
