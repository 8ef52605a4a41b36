/*
 * Keeps an image as a flat array of 8-bit RGBA pixels, row by row with the bottom row first, and
 * converts it to and from PNG. Image files run from the top down, so loading and encoding both
 * flip the rows. Loading takes the bytes through a format check and a size limit before the
 * decoder, and gives null with a logged error when a step fails. GetPixel32 wraps coordinates
 * outside the image by the wrap modes, while single-pixel writes outside it are ignored.
 */
#include "platform/render/texture2d.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/log/log.h"
#include "platform/render/stb_image_impl.h"

namespace platform {

Color32 Color32::From(glm::vec4 c) {
    const auto channel = [](float v) {
        if (!(v > 0.0f)) return uint8_t(0);  // NaN too
        if (v >= 1.0f) return uint8_t(255);
        // Rounds to the nearest step instead of cutting off: 0.5 is 127.5 steps and becomes 128.
        return static_cast<uint8_t>(std::lround(v * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Texture2D::Texture2D(int width, int height, Color32 fill)
    : m_width(std::clamp(width, 1, kMaxSize)), m_height(std::clamp(height, 1, kMaxSize)) {
    // The clamped size leaves at least one pixel, so 0x0 becomes 1x1, and Wrap can divide by the
    // size without meeting zero.
    if (width != m_width || height != m_height)
        Log::Error(Str("Texture2D: size ", width, "x", height, " clamped to ", m_width, "x", m_height));
    m_pixels.assign(size_t(m_width) * size_t(m_height), fill);
}

TexturePtr Texture2D::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Str("Texture2D: cannot open '", path, "'"));
        return nullptr;
    }
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromMemory(bytes, path);
}

TexturePtr Texture2D::LoadFromMemory(std::span<const uint8_t> bytes, std::string name) {
    int w = 0, h = 0;
    std::string why;
    if (!detail::ImageInfo(bytes, w, h, why)) {
        Log::Error(Str("Texture2D: '", name, "' is not an image we can read: ", why));
        return nullptr;
    }
    // The size comes from the header alone, so an oversized image is refused before memory is
    // spent on its pixels. It also means the constructor below has nothing to clamp, and the copy
    // loop can use w and h as the texture's own size.
    if (w <= 0 || h <= 0 || w > kMaxSize || h > kMaxSize) {
        Log::Error(Str("Texture2D: '", name, "' is ", w, "x", h, ", larger than ", kMaxSize, " a side"));
        return nullptr;
    }
    std::string error;
    const std::vector<uint8_t> rgba = detail::DecodeRgba(bytes, w, h, error);
    if (rgba.empty()) {
        Log::Error(Str("Texture2D: '", name, "' could not be decoded: ", error));
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(w, h);
    texture->m_name = std::move(name);
    // The file's first row is the top of the image; ours is the bottom.
    for (int y = 0; y < h; ++y) {
        // With h = 4, our row 0 takes file row 3 and our row 3 takes file row 0.
        const uint8_t* row = rgba.data() + size_t(h - 1 - y) * size_t(w) * 4;
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = row + size_t(x) * 4;
            texture->m_pixels[size_t(y) * size_t(w) + size_t(x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    return texture;
}

std::vector<uint8_t> Texture2D::EncodeToPng() const {
    std::vector<uint8_t> topDown(m_pixels.size() * 4);
    for (int y = 0; y < m_height; ++y) {
        const Color32* src = m_pixels.data() + size_t(m_height - 1 - y) * size_t(m_width);
        // Copies whole rows as raw bytes, which relies on Color32 being exactly four bytes in the
        // order r, g, b, a.
        std::copy_n(reinterpret_cast<const uint8_t*>(src), size_t(m_width) * 4, topDown.data() + size_t(y) * size_t(m_width) * 4);
    }
    std::vector<uint8_t> png = detail::EncodePngRgba(topDown.data(), m_width, m_height);
    if (png.empty()) Log::Error(Str("Texture2D: '", m_name, "' could not be encoded as PNG"));
    return png;
}

bool Texture2D::SavePng(const std::string& path) const {
    const std::vector<uint8_t> png = EncodeToPng();
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Closing flushes what is still buffered, so the single check below catches a failed open,
    // write or flush.
    out.close();
    if (!out) {
        Log::Error(Str("Texture2D: cannot write '", path, "'"));
        return false;
    }
    return true;
}

int Texture2D::Wrap(int i, int size, TextureWrapMode mode) const {
    switch (mode) {
        case TextureWrapMode::Clamp: return std::clamp(i, 0, size - 1);
        case TextureWrapMode::Mirror: {
            // The image and its reflection together repeat every 2 * size. With size 4, i = 4
            // gives 3 and i = 7 gives 0; i = -1 first becomes 7 and so gives 0 as well.
            const int period = 2 * size;
            int m = i % period;
            if (m < 0) m += period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default: {
            // The remainder keeps the sign of i in C++: with size 4, -1 % 4 is -1 and is moved up
            // to 3.
            int m = i % size;
            return m < 0 ? m + size : m;
        }
    }
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    x = Wrap(x, m_width, WrapU);
    y = Wrap(y, m_height, WrapV);
    return m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
}

glm::vec4 Texture2D::GetPixelBilinear(float u, float v) const {
    // NaN and infinity have no int value to convert to below, so they read the first pixel
    // instead.
    if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
    // Keep far-away coordinates within int range; the wrap modes repeat anyway.
    const float fx = std::clamp(u * float(m_width) - 0.5f, -1e6f, 1e6f);
    // Pixel centres lie half a pixel in, hence the 0.5. In a texture 4 high, v = 0.5 gives fy =
    // 1.5, an even mix of rows 1 and 2.
    const float fy = std::clamp(v * float(m_height) - 0.5f, -1e6f, 1e6f);
    // A plain int cast would round towards zero. For fx = -0.25, floor gives pixel -1 with weight
    // 0.75 for pixel 0, where the cast would give a negative weight.
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const int x0 = int(x0f), y0 = int(y0f);
    const float tx = fx - x0f, ty = fy - y0f;
    const glm::vec4 bottom = glm::mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    const glm::vec4 top = glm::mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return glm::mix(bottom, top, ty);
}

void Texture2D::SetPixel(int x, int y, glm::vec4 color) { SetPixel32(x, y, Color32::From(color)); }

void Texture2D::SetPixel32(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = color;
}

// All or nothing: a wrong count leaves the texture untouched. Colours are taken in storage order,
// bottom row first.
bool Texture2D::SetPixels(std::span<const glm::vec4> colors) {
    if (colors.size() != m_pixels.size()) {
        Log::Error(Str("Texture2D: ", colors.size(), " pixels for a ", m_width, "x", m_height, " texture"));
        return false;
    }
    std::transform(colors.begin(), colors.end(), m_pixels.begin(), Color32::From);
    return true;
}

bool Texture2D::SetPixels32(std::span<const Color32> colors) {
    if (colors.size() != m_pixels.size()) {
        Log::Error(Str("Texture2D: ", colors.size(), " pixels for a ", m_width, "x", m_height, " texture"));
        return false;
    }
    std::copy(colors.begin(), colors.end(), m_pixels.begin());
    return true;
}

// Returns a separate array in the same order SetPixels takes, so edits reach the texture only when
// they are set back.
std::vector<glm::vec4> Texture2D::GetPixels() const {
    std::vector<glm::vec4> out(m_pixels.size());
    std::transform(m_pixels.begin(), m_pixels.end(), out.begin(), [](Color32 c) { return c.ToVec4(); });
    return out;
}

}  // namespace platform
