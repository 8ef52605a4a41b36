#pragma once
// The channel of a picture's mask textures that holds the slot levels. One channel for
// the whole picture, so three grey masks can share one texture. The numbers are authored
// in content.

#include <glm/vec3.hpp>

namespace game::coloring {

enum class ColoringChannelMask { R = 0, G = 1, B = 2 };

// The selector the mask reading and the material use: R (1, 0, 0), G (0, 1, 0),
// B (0, 0, 1); any other value (0, 0, 0), which reads every texel as slot 0.
inline glm::vec3 ToVector(ColoringChannelMask mask) {
    switch (mask) {
        case ColoringChannelMask::R: return {1.0f, 0.0f, 0.0f};
        case ColoringChannelMask::G: return {0.0f, 1.0f, 0.0f};
        case ColoringChannelMask::B: return {0.0f, 0.0f, 1.0f};
    }
    return {0.0f, 0.0f, 0.0f};
}

}  // namespace game::coloring
