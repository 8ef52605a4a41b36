#pragma once
// A CPU-readable RGBA8 texture. Pixel (0, 0) is the bottom-left corner and uv (0, 0)
// maps there, as in the engine's textures: loading a PNG (whose rows run top-down)
// flips it, saving flips it back. SetPixel(s) change the CPU copy only; Apply() bumps
// Version() so a GPU backend uploads the pixels again.
//
// Reads outside the texture follow the wrap mode (Repeat wraps, Clamp takes the edge,
// Mirror reflects). GetPixel returns colours in 0..1: a one-channel read is
// GetPixel(x, y).r.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
    static Color32 From(glm::vec4 c);
    glm::vec4 ToVec4() const { return glm::vec4(r, g, b, a) / 255.0f; }
};

static_assert(sizeof(Color32) == 4, "pixels are uploaded as packed RGBA bytes");

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

class Texture2D;
using TexturePtr = std::shared_ptr<Texture2D>;

class Texture2D {
public:
    // Largest side we accept, from code or from a file (a hostile PNG header can ask
    // for gigabytes).
    static constexpr int kMaxSize = 8192;

    // Sizes are clamped to 1..kMaxSize (a zero-sized texture has no pixel to read).
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 255});

    // PNG (or any format stb_image reads) from a file or from memory; null with a
    // logged error when it cannot be read or is larger than kMaxSize.
    static TexturePtr LoadFromFile(const std::string& path);
    static TexturePtr LoadFromMemory(std::span<const uint8_t> bytes, std::string name = "memory");
    // PNG bytes of the current pixels; empty on failure.
    std::vector<uint8_t> EncodeToPng() const;
    bool SavePng(const std::string& path) const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    FilterMode Filter = FilterMode::Bilinear;
    TextureWrapMode WrapU = TextureWrapMode::Repeat;
    TextureWrapMode WrapV = TextureWrapMode::Repeat;
    void SetWrapMode(TextureWrapMode mode) { WrapU = WrapV = mode; }

    glm::vec4 GetPixel(int x, int y) const { return GetPixel32(x, y).ToVec4(); }
    Color32 GetPixel32(int x, int y) const;
    // Filtered read at uv (0..1 across the texture; texel centres at (i + 0.5) / size).
    glm::vec4 GetPixelBilinear(float u, float v) const;
    // Writes inside the texture only; a write outside is ignored.
    void SetPixel(int x, int y, glm::vec4 color);
    void SetPixel32(int x, int y, Color32 color);
    // Row by row from the bottom; the span must hold Width() * Height() entries.
    bool SetPixels(std::span<const glm::vec4> colors);
    bool SetPixels32(std::span<const Color32> colors);
    std::vector<glm::vec4> GetPixels() const;
    const std::vector<Color32>& GetPixels32() const { return m_pixels; }
    // The raw RGBA bytes, bottom row first, for uploads.
    const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(m_pixels.data()); }

    void Apply() { ++m_version; }
    uint64_t Version() const { return m_version; }

private:
    int Wrap(int i, int size, TextureWrapMode mode) const;

    std::string m_name;
    int m_width;
    int m_height;
    std::vector<Color32> m_pixels;
    uint64_t m_version = 1;
};

}  // namespace platform
