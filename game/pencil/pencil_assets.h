#pragma once
// The textures and override materials that pencil looks name by asset key, each made
// once and shared by every pencil wearing it. A key that names nothing is logged once
// and stays unresolved: the model keeps its own texture or material there.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/pencil/pencil_looks.h"
#include "platform/render/material.h"
#include "platform/render/texture2d.h"

namespace platform::assets {
class AssetStore;
}

namespace game::pencil {

class PencilAssets {
public:
    using TextureLoader = std::function<platform::TexturePtr(const std::string& key)>;
    using MaterialLoader = std::function<platform::MaterialPtr(const std::string& key)>;

    PencilAssets(TextureLoader textures, MaterialLoader materials);
    // Reads the store's image entries and material documents at once
    // (platform::LoadTextureNow, platform::LoadMaterialNow); the store must outlive it.
    static std::shared_ptr<PencilAssets> FromStore(const platform::assets::AssetStore& store);

    // Null when the key is empty or names nothing.
    platform::TexturePtr Texture(const std::string& key);
    platform::MaterialPtr Material(const std::string& key);
    // The looks with what their keys name filled in.
    std::vector<PencilMaterialLook> Resolve(std::vector<PencilMaterialLook> looks);

private:
    TextureLoader m_textureLoader;
    MaterialLoader m_materialLoader;
    std::unordered_map<std::string, platform::TexturePtr> m_textures;
    std::unordered_map<std::string, platform::MaterialPtr> m_materials;
};

}  // namespace game::pencil
