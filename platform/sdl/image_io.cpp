#include "platform/sdl/image_io.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/log/log.h"
#include "platform/sdl/gl.h"

namespace platform::sdl {

std::optional<TextureData> DecodeImageBytes(const std::string& bytes, const std::string& what) {
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX)) {
        Log::Error(Str("The image '", what, "' is empty or too large"));
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &w, &h,
                                            &channels, 4);
    if (!pixels) {
        Log::Error(Str("The image '", what, "' cannot be decoded: ", stbi_failure_reason()));
        return std::nullopt;
    }
    TextureData t = TextureData::FromTopDownRgba(w, h, pixels);
    stbi_image_free(pixels);
    return t;
}

std::optional<TextureData> DecodeImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Str("The image '", path, "' cannot be read"));
        return std::nullopt;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImageBytes(bytes, path);
}

void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
    const size_t row = size_t(std::max(width, 0)) * 4;
    if (rgba.size() < row * size_t(std::max(height, 0))) return;
    std::vector<uint8_t> tmp(row);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = &rgba[size_t(y) * row];
        uint8_t* b = &rgba[size_t(height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
        Log::Error(Str("No picture to write to '", path, "'"));
        return false;
    }
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error(Str("The screenshot cannot be written to '", path, "'"));
        return false;
    }
    return true;
}

std::vector<uint8_t> ReadFramebuffer(int width, int height) {
    std::vector<uint8_t> pixels(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4);
    if (pixels.empty()) return pixels;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    FlipRows(pixels, width, height);
    return pixels;
}

}  // namespace platform::sdl
