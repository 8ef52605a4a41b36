#pragma once
// What the addressable store knows about an asset: its type and its catalogue entry.
// The type list is kept short on purpose; adding a type means a name in
// kAssetTypeNames' table and a case in AssetStore's reader.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::assets {

enum class AssetType {
    Template,     // an engine template registered in code (TemplateRegistry); no file
    Scene,        // an engine scene registered in code (SceneManager); no file
    Text,         // a text file
    Json,         // a JSON file, parsed
    Config,       // a JSON file holding a configuration record, parsed
    AudioClip,    // a sound file, as bytes
    Sprite,       // an image file, as bytes
    SpriteAtlas,  // an atlas file, as bytes
};

std::string_view ToString(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);
// True for the types that read a file under the content folder.
bool IsFileBacked(AssetType type);

struct CatalogueEntry {
    std::string Key;   // unique in the store (often 32 hex digits, any string works)
    std::string Name;  // address name; may be shared by several entries
    std::vector<std::string> Labels;
    AssetType Type = AssetType::Text;
    std::string Path;          // file types: as written in the catalogue, relative to the content folder
    std::string ResolvedPath;  // file types: the checked absolute path
    std::string EngineKey;     // Template/Scene: the registered template key / scene name

    bool HasLabel(std::string_view label) const;
};

}  // namespace platform::assets
