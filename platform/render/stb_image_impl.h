#pragma once
// Thin wrappers over stb_image / stb_image_write (compiled in stb_image_impl.cpp).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::detail {

// Size from the header only, without decoding.
bool ImageInfo(std::span<const uint8_t> bytes, int& width, int& height);
// RGBA8 pixels, top row first; empty with `error` set on failure.
std::vector<uint8_t> DecodeRgba(std::span<const uint8_t> bytes, int& width, int& height, std::string& error);
// PNG bytes from RGBA8 pixels, top row first; empty on failure.
std::vector<uint8_t> EncodePngRgba(const uint8_t* topRowFirst, int width, int height);

}  // namespace platform::detail
