#pragma once
// Text for the canvas: a TrueType font (DejaVu Sans from fonts-dejavu-core by default)
// baked with stb_truetype into one-channel glyph atlases, one per pixel size, and a
// layout that places glyph quads in a rectangle as the Text element asks: lines split
// at '\n' and wrapped at spaces to the rectangle's width, then aligned
// horizontally and vertically.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/rect.h"
#include "platform/sdl/gl.h"
#include "platform/ui/text.h"

namespace platform::sdl {

struct GlyphQuad {
    glm::vec2 Min, Max;      // screen pixels, origin bottom-left
    glm::vec2 UvMin, UvMax;  // in the atlas
};

class Font {
public:
    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kMaxBakedSize = 128;  // larger text scales the biggest atlas

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False (logged) when the file is missing or not a font.
    bool Load(const std::string& path = kDefaultFile);
    bool IsLoaded() const { return !m_file.empty(); }

    // Glyph quads of `text` at `pixelSize` in `rect` (screen pixels).
    std::vector<GlyphQuad> Layout(const std::string& text, float pixelSize, const Rect& rect,
                                  ui::TextAlignment alignment);
    // Width of one line in pixels (no wrapping).
    float MeasureLine(const std::string& text, float pixelSize);
    float LineHeight(float pixelSize);

    // The GL texture of the atlas Layout used for that size (uploaded on first use).
    GLuint AtlasTexture(float pixelSize);
    size_t AtlasCount() const { return m_atlases.size(); }

    static std::vector<uint32_t> DecodeUtf8(const std::string& text);

private:
    struct Atlas;
    Atlas* AtlasFor(float pixelSize);

    std::vector<unsigned char> m_file;
    struct FontInfo;
    std::unique_ptr<FontInfo> m_info;
    std::map<int, std::unique_ptr<Atlas>> m_atlases;
};

}  // namespace platform::sdl
