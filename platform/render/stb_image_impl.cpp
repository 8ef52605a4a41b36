// The one place stb_image and stb_image_write are compiled. Static linkage keeps
// their symbols inside this file, so other libraries (tools, the window backend)
// may compile their own copy without clashing at link time; platform code reaches
// them only through the wrappers below.

#include "platform/render/stb_image_impl.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO_WARNINGS
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <climits>
#include <cstring>

namespace platform::detail {

namespace {

// Reads a big-endian number, the byte order PNG uses: bytes 0, 0, 1, 0 give 256. Each byte is
// widened before its shift so that the top one can't land in the sign bit of an int. The caller
// must have checked that four bytes are there.
uint32_t U32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }
bool Type(const uint8_t* p, const char* type) { return std::memcmp(p, type, 4) == 0; }

// The bit depths PNG allows for each colour type; any other type number is refused.
bool DepthFits(uint8_t colorType, uint8_t depth) {
    switch (colorType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;  // grey
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;                 // palette
        case 2: case 4: case 6: return depth == 8 || depth == 16;                            // rgb, grey+alpha, rgba
        default: return false;
    }
}

}  // namespace

// `header` and `data` record what the walk has met so far. The size is written as soon as the
// header passes, so width and height may be set even when a later chunk makes the result false.
bool ImageInfo(std::span<const uint8_t> bytes, int& width, int& height, std::string& error) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // DecodeRgba passes the size to stb_image as an int, so anything larger has to stop here.
    if (bytes.size() > size_t(INT_MAX)) {
        error = "the file is too large";
        return false;
    }
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        error = "not a PNG image";
        return false;
    }
    bool header = false;
    bool data = false;
    size_t at = 8;
    // A chunk has 12 bytes besides its body: length, type and checksum. This test makes the length
    // and type readable and keeps the subtraction below from wrapping.
    while (at + 12 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t length = U32(chunk);
        // Subtracting on the file's side avoids a sum that a huge length could overflow. In a file
        // of 100 bytes with at = 33, a body may hold at most 55.
        if (length > bytes.size() - at - 12) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        const uint8_t* body = chunk + 8;
        if (!header) {
            if (!Type(chunk + 4, "IHDR") || length != 13) {
                error = "the image does not start with its header";
                return false;
            }
            const uint32_t w = U32(body), h = U32(body + 4);
            // The bytes after the two sizes are bit depth, colour type, compression, filter and
            // interlace, the last being 0 or 1. The length of 13 checked above keeps body[12]
            // inside the chunk.
            if (w == 0 || h == 0 || w > uint32_t(INT_MAX) || h > uint32_t(INT_MAX) || !DepthFits(body[9], body[8]) ||
                body[10] != 0 || body[11] != 0 || body[12] > 1) {
                error = "the image header is not one of a PNG image";
                return false;
            }
            width = int(w);
            height = int(h);
            header = true;
        } else if (Type(chunk + 4, "IDAT")) {
            // Empty image data would send the decoder through a null buffer.
            if (length == 0) {
                error = "an image data chunk is empty";
                return false;
            }
            data = true;
        } else if (Type(chunk + 4, "IEND")) {
            if (!data) {
                error = "the image has no image data";
                return false;
            }
            // The walk ends here, so bytes after IEND are not looked at.
            return true;
        }
        // Steps over the body and its checksum, which is not compared. The step is at least 12, so
        // the loop ends even on empty chunks.
        at += 12 + size_t(length);
    }
    error = header ? "the image ends before its IEND chunk" : "the image has no header";
    return false;
}

std::vector<uint8_t> DecodeRgba(std::span<const uint8_t> bytes, int& width, int& height, std::string& error) {
    if (!ImageInfo(bytes, width, height, error)) return {};
    int comp = 0;
    // The final 4 asks for four channels whatever the file holds, which is what the size of the
    // copy below relies on. `comp` receives the file's own channel count and is not used.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &comp, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = reason ? reason : "unreadable image";
        return {};
    }
    std::vector<uint8_t> out(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    return out;
}

std::vector<uint8_t> EncodePngRgba(const uint8_t* topRowFirst, int width, int height) {
    int length = 0;
    // The stride of width * 4 means rows must be packed without padding. The returned buffer is
    // ours to release, so it is copied and then freed.
    unsigned char* png = stbi_write_png_to_mem(topRowFirst, width * 4, width, height, 4, &length);
    if (!png) return {};
    std::vector<uint8_t> out(png, png + length);
    STBIW_FREE(png);
    return out;
}

}  // namespace platform::detail
