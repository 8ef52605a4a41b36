// The image decoder: the platform's textures from memory (pictures, masks, icons) and the
// window's sprite decoding, both over the one image library, with the size limit taken
// from the header.
#include <span>
#include <string>

#include "fuzz_support.h"
#include "platform/render/stb_image_impl.h"
#include "platform/render/texture2d.h"
#include "platform/sdl/image_io.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    int width = 0, height = 0;
    std::string why;
    (void)platform::detail::ImageInfo(bytes, width, height, why);

    if (auto texture = platform::Texture2D::LoadFromMemory(bytes, "fuzz")) {
        if (texture->Width() < 1 || texture->Height() < 1 || texture->Width() > platform::Texture2D::kMaxSize ||
            texture->Height() > platform::Texture2D::kMaxSize)
            fuzz::Fail("a texture outside the size limit");
        (void)texture->GetPixel32(texture->Width() - 1, texture->Height() - 1);
        (void)texture->GetPixelBilinear(0.5f, 0.5f);
    }
    (void)platform::sdl::DecodeImageBytes(std::string(fuzz::Text(data, size)), "fuzz");
    return 0;
}
