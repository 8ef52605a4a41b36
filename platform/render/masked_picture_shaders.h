#pragma once
// Shaders that draw a picture through a slot mask (a colouring picture). The layer that
// owns such a shader registers its name and the names of the properties it reads; a
// backend that can draw masked pictures (the window's) draws every material of a
// registered shader that way, and any other material as a plain mesh.

#include <string>
#include <string_view>

namespace platform {

struct MaskedPictureShader {
    std::string Shader;          // the material's shader name
    std::string MainTexture;     // texture: the picture
    std::string MaskTexture;     // texture: the slot of each texel, in one channel
    std::string ChannelMask;     // vector: which channel of the mask holds the slots
    std::string PartCount;       // number: the slots (the mask's levels)
    std::string UnlockParts;     // float array: per slot, coloured or locked
    std::string LineArtTexture;  // texture (optional): drawn over the locked slots
};

class MaskedPictureShaders {
public:
    // Adds `shader`, or replaces the one registered under the same shader name.
    static void Register(MaskedPictureShader shader);
    // The registered shader of that name; null when there is none.
    static const MaskedPictureShader* Find(std::string_view shaderName);
};

}  // namespace platform
