/*
 * Holds pictures in memory as four bytes per texel, rows from the top, and moves them to and from
 * PNG files through stb. Loading widens whatever the file holds to RGBA, so the rest of the code
 * deals with one layout. Saving goes the other way and drops the channels that carry no
 * information, which loading restores.
 */
#include "tools/masktool/image.h"

#include <filesystem>

// The one translation unit of the tools that holds stb's implementation.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace tools::masktool {

// A width or height of zero or less gives a default image instead of an error.
Image Image::Filled(int width, int height, Color color) {
    Image image;
    if (width <= 0 || height <= 0) return image;
    image.Width = width;
    image.Height = height;
    image.Rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < image.Rgba.size(); i += 4) {
        image.Rgba[i] = color.R;
        image.Rgba[i + 1] = color.G;
        image.Rgba[i + 2] = color.B;
        image.Rgba[i + 3] = color.A;
    }
    return image;
}

Color Image::Get(int x, int y) const {
    if (!Contains(x, y)) return {};
    // The casts come before the multiplication so that it is done in size_t, not int. In an image
    // 10 wide, texel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
    return {Rgba[i], Rgba[i + 1], Rgba[i + 2], Rgba[i + 3]};
}

void Image::Set(int x, int y, Color color) {
    if (!Contains(x, y)) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
    Rgba[i] = color.R;
    Rgba[i + 1] = color.G;
    Rgba[i + 2] = color.B;
    Rgba[i + 3] = color.A;
}

// The view borrows the pixels: it must not be used after the image is destroyed or its Rgba is
// reallocated.
game::coloring::MaskImageView Image::View() const {
    game::coloring::MaskImageView view;
    view.Pixels = Rgba.empty() ? nullptr : Rgba.data();
    view.Width = Width;
    view.Height = Height;
    view.Channels = 4;
    return view;
}

std::optional<Image> LoadPng(const std::string& path, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // The last argument asks stb for four channels; channels receives the file's own count, which
    // is not needed.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        error = "cannot read " + path + ": " + (reason ? reason : "unknown error");
        return std::nullopt;
    }
    Image image;
    image.Width = width;
    image.Height = height;
    image.Rgba.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return image;
}

bool SavePng(const std::string& path, const Image& image, std::string& error) {
    if (image.Empty()) {
        error = "cannot write " + path + ": the image is empty";
        return false;
    }
    bool opaque = true, grey = true;
    for (size_t i = 0; i < image.Rgba.size(); i += 4) {
        if (image.Rgba[i + 3] != 255) opaque = false;
        if (image.Rgba[i] != image.Rgba[i + 1] || image.Rgba[i] != image.Rgba[i + 2]) grey = false;
    }
    // An opaque grey mask is written with one channel, an opaque coloured image with three. A
    // single texel with alpha below 255 makes the whole file RGBA, even if it is grey.
    const int channels = opaque ? (grey ? 1 : 3) : 4;
    std::vector<std::uint8_t> packed;
    packed.reserve(static_cast<size_t>(image.Width) * static_cast<size_t>(image.Height) * static_cast<size_t>(channels));
    for (size_t i = 0; i < image.Rgba.size(); i += 4)
        for (int c = 0; c < channels; ++c) packed.push_back(image.Rgba[i + static_cast<size_t>(c)]);
    const std::filesystem::path target(path);
    std::error_code ec;
    // The error code keeps this call from throwing; a directory that could not be made shows up as
    // a failed write below.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    if (!stbi_write_png(path.c_str(), image.Width, image.Height, channels, packed.data(), image.Width * channels)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tools::masktool
