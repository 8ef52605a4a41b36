#pragma once
// Sprites for the canvas renderer from the addressable store: an image's sprite key
// is looked up in the catalogue (a "Sprite" entry) and its file decoded once. Keys
// that are missing or unreadable are remembered too, so a broken sprite is reported
// once and then drawn as its colour.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/sdl/canvas_renderer.h"

namespace platform::assets {
class AssetStore;
}

namespace platform::sdl {

class AssetSprites final : public ISpriteSource {
public:
    explicit AssetSprites(const assets::AssetStore& store) : m_store(store) {}
    std::shared_ptr<const TextureData> FindSprite(const std::string& key) override;

private:
    const assets::AssetStore& m_store;
    std::unordered_map<std::string, std::shared_ptr<const TextureData>> m_cache;
};

}  // namespace platform::sdl
