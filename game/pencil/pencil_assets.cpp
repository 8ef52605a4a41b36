/*
 * Looks up textures and materials by key through two loader callbacks and remembers each answer,
 * so a key reaches its loader once. Resolve sends a whole list of looks through both caches, which
 * is how looks naming the same key come to share one object.
 */
#include "game/pencil/pencil_assets.h"

#include "platform/render/material_assets.h"
#include "platform/render/texture_assets.h"

namespace game::pencil {

namespace {
// A miss is kept too, so a bad key is read (and logged) once, not for every pencil.
template <class Ptr, class Loader>
Ptr Cached(std::unordered_map<std::string, Ptr>& cache, const Loader& load, const std::string& key) {
    // An empty key returns before the cache is touched, so it neither calls the loader nor leaves
    // an entry.
    if (key.empty()) return nullptr;
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    Ptr value = load ? load(key) : nullptr;
    cache.emplace(key, value);
    return value;
}
}  // namespace

PencilAssets::PencilAssets(TextureLoader textures, MaterialLoader materials)
    : m_textureLoader(std::move(textures)), m_materialLoader(std::move(materials)) {}

std::shared_ptr<PencilAssets> PencilAssets::FromStore(const platform::assets::AssetStore& store) {
    return std::make_shared<PencilAssets>(
        [&store](const std::string& key) { return platform::LoadTextureNow(store, key); },
        [&store](const std::string& key) { return platform::LoadMaterialNow(store, key); });
}

platform::TexturePtr PencilAssets::Texture(const std::string& key) { return Cached(m_textures, m_textureLoader, key); }

platform::MaterialPtr PencilAssets::Material(const std::string& key) {
    return Cached(m_materials, m_materialLoader, key);
}

// Works on its own copy of the list. A texture or material already set wins over its key, so
// resolving a resolved list again changes nothing.
std::vector<PencilMaterialLook> PencilAssets::Resolve(std::vector<PencilMaterialLook> looks) {
    for (PencilMaterialLook& look : looks) {
        if (!look.Texture) look.Texture = Texture(look.MainTexture);
        if (!look.Material) look.Material = Material(look.OverrideMaterial);
    }
    return looks;
}

}  // namespace game::pencil
