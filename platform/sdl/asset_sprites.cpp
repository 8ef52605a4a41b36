/*
 * Turns sprite keys into decoded pixels: a key's first request goes through the catalogue to the
 * file, and later ones are answered from the map.
 */
#include "platform/sdl/asset_sprites.h"

#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "platform/sdl/image_io.h"

namespace platform::sdl {

std::shared_ptr<const TextureData> AssetSprites::FindSprite(const std::string& key) {
    if (const auto it = m_cache.find(key); it != m_cache.end()) return it->second;
    std::shared_ptr<const TextureData> sprite;
    const assets::CatalogueEntry* entry = m_store.Find(key);
    if (!entry) {
        Log::Warning(Str("No sprite '", key, "' in the catalogue: drawn as its colour"));
    } else if (entry->Type != assets::AssetType::Sprite) {
        Log::Warning(Str("'", key, "' is not a sprite: drawn as its colour"));
    } else if (auto decoded = DecodeImageFile(entry->ResolvedPath)) {
        sprite = std::make_shared<TextureData>(std::move(*decoded));
    }
    // A null result is stored as well, and nothing here removes entries, so later catalogue
    // changes for a requested key go unnoticed.
    m_cache.emplace(key, sprite);
    return sprite;
}

}  // namespace platform::sdl
