#pragma once
// Image files for the window: decoding sprites (PNG, JPEG, ...) into TextureData and
// writing screenshots as PNG. The stb code is compiled privately here, so it cannot
// clash with another part of the program that carries its own copy.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/gl_resources.h"

namespace platform::sdl {

// Bottom row first, as TextureData keeps it; nullopt (logged) when unreadable.
std::optional<TextureData> DecodeImageFile(const std::string& path);
std::optional<TextureData> DecodeImageBytes(const std::string& bytes, const std::string& what);

// `rgba` has the top row first. False (logged) when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// GL gives the bottom row first; images want the top row first.
void FlipRows(std::vector<uint8_t>& rgba, int width, int height);

// The current frame buffer's colour (RGBA8), top row first.
std::vector<uint8_t> ReadFramebuffer(int width, int height);

}  // namespace platform::sdl
