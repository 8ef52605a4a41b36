#pragma once
// What a finished load of the addressable store hands out (Asset); the catalogue's
// entries and types are in catalogue_entry.h.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/catalogue_entry.h"

namespace platform::assets {

// A loaded asset. Which members are filled depends on the type:
//   Template, Scene          EngineKey
//   Text                     Path, Text
//   Json, Config             Path, Text (as read), Json (parsed)
//   AudioClip, Sprite, Atlas Path, Text (the file's bytes)
struct Asset {
    AssetType Type = AssetType::Text;
    std::string Key;
    std::string Name;
    std::string Path;
    std::string Text;
    nlohmann::json Json;
    std::string EngineKey;
};

}  // namespace platform::assets
