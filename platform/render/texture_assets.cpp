/*
 * Resolves a key or name to an image file, decodes that file within the same call and labels the
 * texture with the entry's key, so the file path does not show in its name.
 */
#include "platform/render/texture_assets.h"

#include "platform/assets/asset_store.h"
#include "platform/log/log.h"

namespace platform {

TexturePtr LoadTextureNow(const assets::AssetStore& store, std::string_view keyOrName) {
    const assets::CatalogueEntry* entry = nullptr;
    const std::string path =
        assets::FindAssetFile(store, keyOrName, assets::AssetType::Sprite, "an image", "LoadTextureNow", &entry);
    if (path.empty()) return nullptr;
    TexturePtr texture = Texture2D::LoadFromFile(path);
    if (texture) texture->SetName(entry->Key);
    return texture;
}

}  // namespace platform
