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

namespace platform::detail {

bool ImageInfo(std::span<const uint8_t> bytes, int& width, int& height) {
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) return false;
    int comp = 0;
    return stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &comp) != 0;
}

std::vector<uint8_t> DecodeRgba(std::span<const uint8_t> bytes, int& width, int& height, std::string& error) {
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) {
        error = "no data";
        return {};
    }
    int comp = 0;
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
    unsigned char* png = stbi_write_png_to_mem(topRowFirst, width * 4, width, height, 4, &length);
    if (!png) return {};
    std::vector<uint8_t> out(png, png + length);
    STBIW_FREE(png);
    return out;
}

}  // namespace platform::detail
