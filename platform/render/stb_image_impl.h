#pragma once
// Thin wrappers over stb_image / stb_image_write (compiled in stb_image_impl.cpp).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::detail {

// The size of a PNG image, from a walk over its chunks without decoding: the signature,
// an IHDR of a known kind first, every chunk inside the file, image data that is not
// empty and an IEND. False, with the reason in `error`, for anything else (other image
// kinds included), so the decoder only ever sees images that passed.
bool ImageInfo(std::span<const uint8_t> bytes, int& width, int& height, std::string& error);
// RGBA8 pixels, top row first; empty with `error` set on failure (also when the image
// fails ImageInfo's check).
std::vector<uint8_t> DecodeRgba(std::span<const uint8_t> bytes, int& width, int& height, std::string& error);
// PNG bytes from RGBA8 pixels, top row first; empty on failure.
std::vector<uint8_t> EncodePngRgba(const uint8_t* topRowFirst, int width, int height);

}  // namespace platform::detail
