#include "platform/render/texture_assets.h"

#include "platform/assets/asset_store.h"
#include "platform/log/log.h"

namespace platform {

TexturePtr LoadTextureNow(const assets::AssetStore& store, std::string_view keyOrName) {
    const assets::CatalogueEntry* entry = store.Find(keyOrName);
    if (!entry) {
        Log::Error(Str("LoadTextureNow: no asset '", keyOrName, "' in the catalogue"));
        return nullptr;
    }
    if (entry->Type != assets::AssetType::Sprite) {
        Log::Error(Str("LoadTextureNow: '", keyOrName, "' is a ", assets::ToString(entry->Type), ", not an image"));
        return nullptr;
    }
    // The link could have changed since the catalogue was read.
    std::string why;
    const std::string path = assets::ResolveInside(store.ContentDirectory(), entry->Path, why);
    if (path.empty()) {
        Log::Error(Str("LoadTextureNow: '", keyOrName, "' refused: ", why));
        return nullptr;
    }
    TexturePtr texture = Texture2D::LoadFromFile(path);
    if (texture) texture->SetName(entry->Key);
    return texture;
}

}  // namespace platform
