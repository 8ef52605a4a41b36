#pragma once
// Small GL building blocks for the window's pipelines: shader programs, and the plain
// texture description the renderers take (pixels with a version: a new version means
// the pixels changed and the GPU copy is uploaded again).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/gl.h"

namespace platform::sdl {

// RGBA8 pixels; the first row is the bottom one (v = 0), as GL takes it.
struct TextureData {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;  // Width * Height * 4
    uint64_t Version = 0;         // bump after changing Pixels
    bool Repeat = false;          // wrap (tiling) instead of clamping at the edges
    bool Linear = true;           // false: nearest texel (slot masks must not blend)

    bool IsValid() const { return Width > 0 && Height > 0 && Pixels.size() == size_t(Width) * size_t(Height) * 4; }
    // Row 0 at the top, as image files store them, to row 0 at the bottom.
    static TextureData FromTopDownRgba(int width, int height, const uint8_t* rgba);
    static TextureData Solid(glm::vec4 colour, int size = 1);
};

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (the compiler's message logged) when a stage or the link fails.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    bool IsValid() const { return m_program != 0; }
    void Use() const { glUseProgram(m_program); }
    GLint Uniform(const char* name);

    void Set(const char* name, int value) { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) { glUniform1f(Uniform(name), value); }
    void Set(const char* name, glm::vec2 v) { glUniform2f(Uniform(name), v.x, v.y); }
    void Set(const char* name, glm::vec3 v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
    void Set(const char* name, glm::vec4 v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const glm::mat4& m) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, &m[0][0]); }

private:
    GLuint m_program = 0;
    std::string m_name;
    std::unordered_map<std::string, GLint> m_uniforms;
};

// GPU copies of TextureData, uploaded on first use and again when the version or the
// size changes; copies of descriptions that are gone are freed by Collect.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A texture name to bind; a white texel for null or invalid data.
    GLuint Get(const std::shared_ptr<const TextureData>& texture);
    GLuint White() const { return m_white; }
    void Collect();
    size_t Count() const { return m_entries.size(); }
    // How many uploads happened (tests check re-upload on a version change).
    uint64_t Uploads() const { return m_uploads; }

private:
    struct Entry {
        std::weak_ptr<const TextureData> Source;
        GLuint Name = 0;
        uint64_t Version = 0;
        int Width = 0, Height = 0;
        bool Repeat = false, Linear = true;
    };
    void Upload(Entry& entry, const TextureData& data);
    std::unordered_map<const TextureData*, Entry> m_entries;
    GLuint m_white = 0;
    uint64_t m_uploads = 0;
};

}  // namespace platform::sdl
