/*
 * Bakes a font file into glyph atlases on demand and turns text into positioned quads. Load must
 * succeed first; until then measuring gives 0 and layout gives no quads. Measuring, layout and the
 * texture lookup all go through AtlasFor, which rounds the size, bakes it once and keeps the
 * result, so the same pixel size gives quads and a texture that match. Text is decoded to code
 * points, broken into lines by scaled glyph advances, then aligned. Baking stays on the CPU; only
 * AtlasTexture and the destructor touch GL.
 */
#include "platform/sdl/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/log/log.h"

namespace platform::sdl {

namespace {
struct Range {
    int First, Count;
};
// Latin, Latin-1 and Cyrillic: what the game's languages need.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x400, 256}};
// Drawn for a code point outside kRanges, so it must lie inside them itself. U+FFFD from
// DecodeUtf8 is outside, so a broken byte shows as this mark too.
constexpr uint32_t kFallback = '?';
}  // namespace

struct Font::FontInfo {
    stbtt_fontinfo Info{};
    float Ascent = 0, Descent = 0, LineGap = 0;  // font units
};

struct Font::Atlas {
    int Size = 0;
    int Width = 0, Height = 0;
    std::vector<unsigned char> Pixels;
    std::vector<std::vector<stbtt_packedchar>> Chars;  // per range
    float Scale = 0;                                   // font units to pixels
    GLuint Texture = 0;

    // Chars runs parallel to kRanges, so the offset in a range is the index: U+0416 is 1046, 22
    // past 1024, and gives Chars[2][22].
    const stbtt_packedchar* Find(uint32_t cp) const {
        for (size_t r = 0; r < std::size(kRanges); ++r) {
            const Range& range = kRanges[r];
            if (cp >= uint32_t(range.First) && cp < uint32_t(range.First + range.Count)) return &Chars[r][cp - range.First];
        }
        return nullptr;
    }
    const stbtt_packedchar* FindOrFallback(uint32_t cp) const {
        const stbtt_packedchar* c = Find(cp);
        return c ? c : Find(kFallback);
    }
};

Font::Font() = default;

// The GL context must still be current here if an atlas was uploaded; sizes that were only
// measured own no texture.
Font::~Font() {
    for (auto& [size, atlas] : m_atlases)
        if (atlas->Texture) glDeleteTextures(1, &atlas->Texture);
}

bool Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The new font is checked in local data first, so a failed load leaves an earlier font and its
    // atlases as they were. A missing file reads as no bytes.
    auto info = std::make_unique<FontInfo>();
    if (bytes.empty() || !stbtt_InitFont(&info->Info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        Log::Error(Str("No font for the UI text at '", path, "'"));
        return false;
    }
    m_file = std::move(bytes);
    // stbtt keeps a pointer into the bytes; they have moved, so initialise again.
    stbtt_InitFont(&info->Info, m_file.data(), stbtt_GetFontOffsetForIndex(m_file.data(), 0));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info->Info, &ascent, &descent, &gap);
    info->Ascent = float(ascent);
    info->Descent = float(descent);
    info->LineGap = float(gap);
    m_info = std::move(info);
    // Atlases baked from an earlier font would otherwise still be found for their sizes.
    m_atlases.clear();
    return true;
}

Font::Atlas* Font::AtlasFor(float pixelSize) {
    if (!IsLoaded()) return nullptr;
    // Nearby sizes share an atlas: 20.4 bakes 20 and callers stretch it by 1.02. 200 is held to
    // 128 and stretched by 1.5625; 2 is raised to 4 and shrunk by 0.5.
    const int size = std::clamp(int(std::lround(pixelSize)), 4, kMaxBakedSize);
    auto it = m_atlases.find(size);
    if (it != m_atlases.end()) return it->second.get();

    auto atlas = std::make_unique<Atlas>();
    atlas->Size = size;
    atlas->Scale = stbtt_ScaleForPixelHeight(&m_info->Info, float(size));
    // The smallest square that holds all the glyphs wins; each further try starts over with
    // cleared pixels and glyph records.
    for (int side = 256; side <= 4096; side *= 2) {
        atlas->Width = atlas->Height = side;
        atlas->Pixels.assign(size_t(side) * size_t(side), 0);
        atlas->Chars.assign(std::size(kRanges), {});
        std::vector<stbtt_pack_range> ranges;
        for (size_t r = 0; r < std::size(kRanges); ++r) {
            // Chars already has its final length, so the pointer taken from this inner vector
            // stays valid while packing writes the glyph boxes through it.
            atlas->Chars[r].resize(size_t(kRanges[r].Count));
            stbtt_pack_range range{};
            range.font_size = float(size);
            range.first_unicode_codepoint_in_range = kRanges[r].First;
            range.num_chars = kRanges[r].Count;
            range.chardata_for_range = atlas->Chars[r].data();
            ranges.push_back(range);
        }
        stbtt_pack_context pack;
        // Stride 0 means tightly packed rows, and the 1 pixel of padding keeps linear filtering
        // from bleeding in a neighbouring glyph.
        if (!stbtt_PackBegin(&pack, atlas->Pixels.data(), side, side, 0, 1, nullptr)) break;
        const int ok = stbtt_PackFontRanges(&pack, m_file.data(), 0, ranges.data(), int(ranges.size()));
        stbtt_PackEnd(&pack);
        if (ok) {
            Atlas* out = atlas.get();
            m_atlases.emplace(size, std::move(atlas));
            return out;
        }
    }
    Log::Error(Str("The glyphs of size ", size, " do not fit an atlas"));
    return nullptr;
}

std::vector<uint32_t> Font::DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        uint32_t cp = c;
        if (c >= 0x80) {
            // The lead byte gives the number of continuation bytes and the top bits of the code
            // point: C3 A9 starts with 3, then (3 << 6) | 0x29 makes 233, U+00E9.
            if ((c & 0xE0) == 0xC0) extra = 1, cp = c & 0x1F;
            else if ((c & 0xF0) == 0xE0) extra = 2, cp = c & 0x0F;
            else if ((c & 0xF8) == 0xF0) extra = 3, cp = c & 0x07;
            else extra = n;  // a stray continuation byte or an invalid lead
        }
        // The last byte needed must exist. An extra of n fails this at any i, so invalid leads
        // take the same path as sequences cut off by the end.
        bool valid = i + extra < n;
        for (size_t k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            // A broken sequence shows as one replacement mark and never reads past the end.
            out.push_back(0xFFFD);
            // Only the bad lead is skipped and the bytes after it are decoded afresh: C3 41 gives
            // U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

float Font::LineHeight(float pixelSize) {
    if (!IsLoaded()) return 0.0f;
    // The exact size is used, not the baked one; Layout reaches the same height through Scale * k.
    // Descent is negative in stb_truetype, so subtracting it adds the part below the baseline.
    const float scale = stbtt_ScaleForPixelHeight(&m_info->Info, pixelSize);
    return (m_info->Ascent - m_info->Descent + m_info->LineGap) * scale;
}

float Font::MeasureLine(const std::string& text, float pixelSize) {
    Atlas* atlas = AtlasFor(pixelSize);
    if (!atlas) return 0.0f;
    // Advances are in pixels of the baked size, hence the factor. A '\n' is no break here: it has
    // no glyph and counts as the fallback mark.
    const float k = pixelSize / float(atlas->Size);
    float width = 0.0f;
    for (uint32_t cp : DecodeUtf8(text))
        if (const stbtt_packedchar* c = atlas->FindOrFallback(cp)) width += c->xadvance * k;
    return width;
}

std::vector<GlyphQuad> Font::Layout(const std::string& text, float pixelSize, const Rect& rect,
                                    ui::TextAlignment alignment) {
    std::vector<GlyphQuad> quads;
    Atlas* atlas = AtlasFor(pixelSize);
    if (!atlas || text.empty() || pixelSize <= 0.0f) return quads;
    const float k = pixelSize / float(atlas->Size);
    auto advance = [&](uint32_t cp) {
        const stbtt_packedchar* c = atlas->FindOrFallback(cp);
        return c ? c->xadvance * k : 0.0f;
    };

    // Lines: hard breaks, then greedy wrapping at spaces; a word wider than the
    // rectangle stays on its own line.
    std::vector<std::vector<uint32_t>> lines(1);
    const std::vector<uint32_t> cps = DecodeUtf8(text);
    const float maxWidth = rect.Width;
    std::vector<uint32_t> word;
    float lineWidth = 0.0f;
    // Ends the current word. With 60 used of 100, a space of 5 and a word of 40 make 105, so the
    // word opens a new line and the space is dropped. The first word on a line never wraps, which
    // avoids an empty line before an overlong word; a width of 0 or less turns wrapping off.
    auto flushWord = [&] {
        float w = 0.0f;
        for (uint32_t cp : word) w += advance(cp);
        auto& line = lines.back();
        const float space = line.empty() ? 0.0f : advance(' ');
        if (!line.empty() && maxWidth > 0.0f && lineWidth + space + w > maxWidth) {
            lines.emplace_back();
            lineWidth = 0.0f;
        } else if (!line.empty()) {
            line.push_back(' ');
            lineWidth += space;
        }
        // The last line is looked up again because emplace_back may have moved the lines and left
        // the reference dangling.
        lines.back().insert(lines.back().end(), word.begin(), word.end());
        lineWidth += w;
        word.clear();
    };
    for (uint32_t cp : cps) {
        if (cp == '\n') {
            flushWord();
            lines.emplace_back();
            lineWidth = 0.0f;
        } else if (cp == ' ') {
            // The space that ends a word is not stored; flushWord puts one back before the next
            // word. In "a  b" the second space is pushed here and the other before b, while spaces
            // at the start of a line are dropped.
            if (!word.empty()) flushWord();
            else if (!lines.back().empty()) {  // runs of spaces are kept
                lines.back().push_back(' ');
                lineWidth += advance(' ');
            }
        } else if (cp != '\r') {
            word.push_back(cp);
        }
    }
    if (!word.empty()) flushWord();

    const float scale = atlas->Scale * k;
    const float ascent = m_info->Ascent * scale;
    const float lineHeight = (m_info->Ascent - m_info->Descent + m_info->LineGap) * scale;
    const float blockHeight = lineHeight * float(lines.size());
    // This relies on the alignment values running row by row: 4 is column 1 and row 1, centre and
    // middle.
    const int column = int(alignment) % 3;  // left, centre, right
    const int row = int(alignment) / 3;     // upper, middle, lower
    const float top = row == 0 ? 0.0f : row == 1 ? (rect.Height - blockHeight) * 0.5f : rect.Height - blockHeight;

    for (size_t i = 0; i < lines.size(); ++i) {
        float width = 0.0f;
        for (uint32_t cp : lines[i]) width += advance(cp);
        // A line wider than the rectangle makes this negative when centred or right-aligned; a
        // centred one then spills evenly on both sides.
        float pen = column == 0 ? 0.0f : column == 1 ? (rect.Width - width) * 0.5f : rect.Width - width;
        const float baseline = top + float(i) * lineHeight + ascent;  // downwards from the rect's top
        for (uint32_t cp : lines[i]) {
            const stbtt_packedchar* c = atlas->FindOrFallback(cp);
            if (!c) continue;
            // A space has an empty box: it moves the pen but makes no quad.
            if (c->x1 > c->x0 && c->y1 > c->y0) {
                GlyphQuad q;
                const float x0 = pen + c->xoff * k, x1 = pen + c->xoff2 * k;
                const float y0 = baseline + c->yoff * k, y1 = baseline + c->yoff2 * k;  // y0 above y1
                // Flips to the bottom-left origin: with Y 10 and Height 100, glyph edges 20 and 35
                // below the top become 90 and 75.
                q.Min = {rect.X + x0, rect.Y + rect.Height - y1};
                q.Max = {rect.X + x1, rect.Y + rect.Height - y0};
                // Atlas row 0 is uploaded first (v = 0): the glyph's top is at the smaller v.
                q.UvMin = {float(c->x0) / float(atlas->Width), float(c->y1) / float(atlas->Height)};
                q.UvMax = {float(c->x1) / float(atlas->Width), float(c->y0) / float(atlas->Height)};
                quads.push_back(q);
            }
            pen += c->xadvance * k;
        }
    }
    return quads;
}

GLuint Font::AtlasTexture(float pixelSize) {
    Atlas* atlas = AtlasFor(pixelSize);
    if (!atlas) return 0;
    // Uploaded once per atlas, with a GL context current; measuring and layout work without one.
    if (!atlas->Texture) {
        glGenTextures(1, &atlas->Texture);
        glBindTexture(GL_TEXTURE_2D, atlas->Texture);
        // Rows are tightly packed single bytes. The setting stays in force for later uploads.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas->Width, atlas->Height, 0, GL_RED, GL_UNSIGNED_BYTE, atlas->Pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return atlas->Texture;
}

}  // namespace platform::sdl
