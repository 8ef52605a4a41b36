/*
 * Turns RGBA pixels and shader sources into GL objects and owns those objects until they are
 * replaced or destroyed. TextureData holds pixels on the CPU side with the bottom row first.
 * TextureCache keeps one GL texture per live TextureData object, keyed by its address, and Get
 * compares the stored version, size and sampling flags to decide whether to upload again.
 * GlProgram builds a program from two stages and remembers uniform locations until the next Build.
 * Constructors, destructors and methods here call GL directly, so a GL context must be current
 * throughout their lives.
 */
#include "platform/sdl/gl_resources.h"

#include <algorithm>
#include <cstring>

#include "platform/log/log.h"

namespace platform::sdl {

TextureData TextureData::FromTopDownRgba(int width, int height, const uint8_t* rgba) {
    TextureData t;
    if (width <= 0 || height <= 0 || !rgba) return t;
    t.Width = width;
    t.Height = height;
    t.Pixels.resize(size_t(width) * size_t(height) * 4);
    const size_t row = size_t(width) * 4;
    // Source row y lands in row height - 1 - y: with height 3, row 0 goes to row 2, row 1 stays
    // and row 2 goes to row 0. Both sides are tightly packed, so a whole row moves in one copy.
    for (int y = 0; y < height; ++y) std::memcpy(&t.Pixels[size_t(height - 1 - y) * row], rgba + size_t(y) * row, row);
    t.Version = 1;
    return t;
}

TextureData TextureData::Solid(glm::vec4 colour, int size) {
    TextureData t;
    t.Width = t.Height = std::max(1, size);
    t.Pixels.resize(size_t(t.Width) * size_t(t.Height) * 4);
    // Adding 0.5 makes the truncating casts below round to nearest: 0.5 gives 127.5 + 0.5 = 128.
    // The clamp comes first so that 1.0 ends at 255.5, which truncates to 255 and still fits a
    // byte.
    const glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    for (size_t i = 0; i < t.Pixels.size(); i += 4) {
        t.Pixels[i] = uint8_t(c.r);
        t.Pixels[i + 1] = uint8_t(c.g);
        t.Pixels[i + 2] = uint8_t(c.b);
        t.Pixels[i + 3] = uint8_t(c.a);
    }
    t.Version = 1;
    return t;
}

namespace {
GLuint CompileStage(GLenum stage, const char* source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    // The null length array tells GL that the source ends at its terminating zero.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(Str("Shader '", name, "' (", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", ") does not compile: ", log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    m_name = name;
    // Locations belong to one linked program, so the remembered ones must go with it. The old
    // program is deleted before compiling, so a failed Build leaves IsValid false instead of
    // keeping the previous shader.
    m_uniforms.clear();
    if (m_program) glDeleteProgram(m_program);
    m_program = 0;
    const GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, name);
    const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, name);
    // Both stages are compiled before this test, so errors in both are logged in one run. The
    // stage that did compile still has to be deleted here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it once the program itself is deleted,
    // so no shader names need to be kept.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(Str("Shader '", name, "' does not link: ", log));
        glDeleteProgram(program);
        return false;
    }
    m_program = program;
    return true;
}

// Looks the name up in the map first and asks GL only once per name and Build. A missing uniform
// is remembered as -1, which the glUniform calls silently ignore. The Set overloads write to the
// program in use, so call Use before them.
GLint GlProgram::Uniform(const char* name) {
    auto it = m_uniforms.find(name);
    if (it != m_uniforms.end()) return it->second;
    const GLint location = glGetUniformLocation(m_program, name);
    m_uniforms.emplace(name, location);
    return location;
}

TextureCache::TextureCache() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    // One opaque white texel leaves a colour unchanged when multiplied with it, so it can stand in
    // for an absent texture. The filters must be set because GL's default minifying filter expects
    // mipmaps, and there are none.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : m_entries) glDeleteTextures(1, &entry.Name);
    glDeleteTextures(1, &m_white);
}

// Leaves the texture bound on the active texture unit, replacing whatever was bound there. The
// entry must already have a GL name.
void TextureCache::Upload(Entry& entry, const TextureData& data) {
    glBindTexture(GL_TEXTURE_2D, entry.Name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A matching size lets the existing storage be overwritten. A new entry is 0 by 0 while valid
    // data has positive sides, so the first upload takes the other branch and allocates.
    if (entry.Width == data.Width && entry.Height == data.Height)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, data.Width, data.Height, GL_RGBA, GL_UNSIGNED_BYTE, data.Pixels.data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, data.Width, data.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data.Pixels.data());
    const GLint wrap = data.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint filter = data.Linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // These are the values Get compares next time; leaving one out would cause an upload on every
    // call or a missed change.
    entry.Version = data.Version;
    entry.Width = data.Width;
    entry.Height = data.Height;
    entry.Repeat = data.Repeat;
    entry.Linear = data.Linear;
    ++m_uploads;
}

GLuint TextureCache::Get(const std::shared_ptr<const TextureData>& texture) {
    if (!texture || !texture->IsValid()) return m_white;
    auto it = m_entries.find(texture.get());
    // The map is keyed by address, and a freed address can be used again. The weak pointer tells
    // the two objects apart: lock gives null for a dead source, which never equals the valid
    // texture passed in.
    if (it != m_entries.end() && it->second.Source.lock() != texture) {
        // Same address, different description: the old one is gone.
        glDeleteTextures(1, &it->second.Name);
        m_entries.erase(it);
        it = m_entries.end();
    }
    if (it == m_entries.end()) {
        Entry entry;
        // Held weakly, so the cache does not keep the pixels alive. The GL texture outlives them
        // until Collect, or a new object at the same address, removes it.
        entry.Source = texture;
        glGenTextures(1, &entry.Name);
        it = m_entries.emplace(texture.get(), entry).first;
        Upload(it->second, *texture);
        return it->second.Name;
    }
    Entry& entry = it->second;
    // Pixels changed without a new Version are not noticed here when size and flags stay the same.
    if (entry.Version != texture->Version || entry.Width != texture->Width || entry.Height != texture->Height ||
        entry.Repeat != texture->Repeat || entry.Linear != texture->Linear)
        Upload(entry, *texture);
    return entry.Name;
}

void TextureCache::Collect() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Dead entries are found only by this walk, so textures pile up if it is not called now
        // and then. Erase returns the next iterator, which is why only the other branch advances.
        if (it->second.Source.expired()) {
            glDeleteTextures(1, &it->second.Name);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::sdl
