#include "platform/render/masked_picture_shaders.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace platform {

namespace {

// Kept by pointer, so a shader found once stays valid when more are registered.
std::vector<std::unique_ptr<MaskedPictureShader>>& Registered() {
    static std::vector<std::unique_ptr<MaskedPictureShader>> shaders;
    return shaders;
}

}  // namespace

void MaskedPictureShaders::Register(MaskedPictureShader shader) {
    for (auto& known : Registered()) {
        if (known->Shader == shader.Shader) {
            *known = std::move(shader);
            return;
        }
    }
    Registered().push_back(std::make_unique<MaskedPictureShader>(std::move(shader)));
}

const MaskedPictureShader* MaskedPictureShaders::Find(std::string_view shaderName) {
    for (const auto& known : Registered())
        if (known->Shader == shaderName) return known.get();
    return nullptr;
}

}  // namespace platform
