/*
 * Moves pictures between encoded bytes, TextureData and the frame buffer, turning rows over where
 * the two row orders meet. Files are read whole and passed to the in-memory decoder, which checks
 * the size, decodes and hands the result to TextureData::FromTopDownRgba. For a screenshot,
 * ReadFramebuffer fetches and flips the pixels, and WritePng then takes them as they are. Failures
 * to decode or write are logged and returned, not thrown by this code.
 */
#include "platform/sdl/image_io.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "platform/log/log.h"
#include "platform/render/stb_image_impl.h"
#include "platform/render/texture2d.h"
#include "platform/sdl/gl.h"

namespace platform::sdl {

// Decoding goes through the platform's one image library, with the texture's size limit
// checked from the header before any pixel is decoded.
std::optional<TextureData> DecodeImageBytes(const std::string& bytes, const std::string& what) {
    // A view without a copy, valid only while bytes lives, which covers this whole call.
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    int w = 0, h = 0;
    std::string why;
    if (!detail::ImageInfo(data, w, h, why)) {
        Log::Error(Str("The image '", what, "' cannot be read: ", why));
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || w > Texture2D::kMaxSize || h > Texture2D::kMaxSize) {
        Log::Error(Str("The image '", what, "' is ", w, "x", h, ", larger than ", Texture2D::kMaxSize, " a side"));
        return std::nullopt;
    }
    std::string error;
    const std::vector<uint8_t> pixels = detail::DecodeRgba(data, w, h, error);
    // An empty result is how the decoder reports failure, with the reason in error.
    if (pixels.empty()) {
        Log::Error(Str("The image '", what, "' cannot be decoded: ", error));
        return std::nullopt;
    }
    return TextureData::FromTopDownRgba(w, h, pixels.data());
}

std::optional<TextureData> DecodeImageFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(Str("The image '", path, "' cannot be read"));
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DecodeImageBytes(bytes, path);
}

void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
    const size_t row = size_t(std::max(width, 0)) * 4;
    // A buffer too short for the given size is left as it is, since the swaps below would run past
    // its end.
    if (rgba.size() < row * size_t(std::max(height, 0))) return;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends towards the middle. With height 5, rows 0 and 4 then 1 and 3
    // change places and row 2 stays; going the full height would swap everything back.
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
    // With an error code the call does not throw. A folder that could not be made shows up below,
    // when the file fails to open.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    const std::vector<uint8_t> png = detail::EncodePngRgba(rgba.data(), width, height);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Writing to a stream that failed to open also fails, so this one test covers encoding,
    // opening and writing.
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()))) {
        Log::Error(Str("The screenshot cannot be written to '", path, "'"));
        return false;
    }
    return true;
}

std::vector<uint8_t> ReadFramebuffer(int width, int height) {
    // Negative sides become 0 before the cast, which would otherwise turn them into enormous
    // sizes.
    std::vector<uint8_t> pixels(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4);
    if (pixels.empty()) return pixels;
    // Rows are packed without padding, matching the width * 4 stride that FlipRows assumes. The
    // pixels come from the frame buffer currently bound for reading.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    FlipRows(pixels, width, height);
    return pixels;
}

}  // namespace platform::sdl
