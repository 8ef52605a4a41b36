// Pictures' data (content/pictures/coloring_config.json): the document read by its
// "$type" as start-up binds it, checked picture by picture, and every picture built the
// way a level places it (regions, slot anchors, colliders over the region map's texels)
// with stand-in textures under the keys the document names.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/config/config_assets.h"
#include "fuzz_project.h"
#include "fuzz_support.h"
#include "game/coloring/coloring_config.h"
#include "game/coloring/picture_template.h"
#include "game/pencil/pencil_layers.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/texture2d.h"

namespace {


// Small stand-ins for the textures the content names (the picture's numbers are the input
// here, not the images): a region map whose first channel holds the content's region
// values (multiples of 20) in bands, a slot-mask gradient, an opaque colour image. Keys the
// catalogue does not know have no texture, as in the game.
platform::TexturePtr ContentTexture(const std::string& key) {
    static auto* store = [] {
        auto* s = new platform::assets::AssetStore();
        s->LoadCatalogue();
        return s;
    }();
    static auto* cache = new std::map<std::string, platform::TexturePtr>();
    auto it = cache->find(key);
    if (it != cache->end()) return it->second;
    platform::TexturePtr texture;
    if (store->Find(key)) {
        constexpr int kSide = 16;
        texture = std::make_shared<platform::Texture2D>(kSide, kSide);
        texture->SetName(key);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const auto band = uint8_t(20 * ((x / 3 + y / 5) % 7));
                const auto ramp = uint8_t((x * kSide + y) % 256);
                texture->SetPixel32(x, y, {band, ramp, uint8_t(255 - ramp), 255});
            }
    }
    cache->emplace(key, texture);
    return texture;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::RegisterLayerTypes();
    (void)fuzz::GameEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const nlohmann::json document = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
    if (document.is_discarded()) return 0;
    game::coloring::ColoringConfig checked;
    (void)game::coloring::LoadColoringConfig(document, checked);

    platform::di::Container container;
    if (!core::ConfigAssetTypes::Bind(document, container)) return 0;
    auto* config = container.TryResolve<game::coloring::ColoringConfig>();
    if (!config) return 0;
    for (int id : {-1, 0, 3}) (void)config->GetColoringItem(id);

    platform::Engine& engine = fuzz::GameEngine();
    game::coloring::PictureAssets assets(ContentTexture);
    const game::coloring::PictureTemplateDesc desc;
    for (const game::coloring::ColoringItem& item : config->Items()) {
        (void)game::coloring::PictureWorldSize(item.Picture, desc);
        platform::GameObject& root = engine.CreateGameObject("picture");
        root.SetActive(false);
        game::coloring::BuildPicture(root, item.Picture, assets, desc);
        engine.DestroyImmediate(root);
    }
    return 0;
}
