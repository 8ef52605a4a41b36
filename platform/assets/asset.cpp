/*
 * Names asset types and answers small questions about catalogue entries. Catalogue parsing turns
 * text into a type here, log messages turn it back, and both directions search one table.
 */
#include "platform/assets/asset.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform::assets {

namespace {

// A new type needs a row here and a larger array size; without the row it prints as "?" and its
// name cannot be parsed.
constexpr std::array<std::pair<AssetType, std::string_view>, 8> kAssetTypeNames{{
    {AssetType::Template, "Template"},
    {AssetType::Scene, "Scene"},
    {AssetType::Text, "Text"},
    {AssetType::Json, "Json"},
    {AssetType::Config, "Config"},
    {AssetType::AudioClip, "AudioClip"},
    {AssetType::Sprite, "Sprite"},
    {AssetType::SpriteAtlas, "SpriteAtlas"},
}};

}  // namespace

std::string_view ToString(AssetType type) {
    for (const auto& [t, name] : kAssetTypeNames)
        if (t == type) return name;
    return "?";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
    for (const auto& [t, n] : kAssetTypeNames)
        if (n == name) return t;
    return std::nullopt;
}

bool IsFileBacked(AssetType type) { return type != AssetType::Template && type != AssetType::Scene; }

bool CatalogueEntry::HasLabel(std::string_view label) const {
    return std::find(Labels.begin(), Labels.end(), label) != Labels.end();
}

}  // namespace platform::assets
