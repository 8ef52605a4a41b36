/*
 * Turns the authored JSON of skin looks into the structures the template builders take. The JSON
 * is first read whole into plain records, then each look is checked and converted, and the frame
 * settings are copied across as tiling and offset pairs. A document that cannot be read gives no
 * result, while a bad look costs only itself.
 */
#include "meta/gallery/slots/skin_looks.h"

#include <nlohmann/json.hpp>

#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace meta {

namespace {

// The match is exact and case-sensitive: "Vase" gives nullopt, and the caller then drops that
// look.
std::optional<SkinShape> ShapeOf(const std::string& name) {
    if (name == "frame") return SkinShape::Frame;
    if (name == "vase") return SkinShape::Vase;
    if (name == "plant") return SkinShape::Plant;
    if (name == "statue") return SkinShape::Statue;
    if (name == "column") return SkinShape::Column;
    return std::nullopt;
}

}  // namespace

std::optional<SkinLooks> ReadSkinLooks(const nlohmann::json& json, std::string_view source) {
    SkinLooksDocument document;
    const auto result = platform::json::FromJson(json, document);
    if (!result.Ok()) {
        platform::Log::Error(platform::Str("The skins' looks '", source, "' cannot be read: ", result.Message()));
        return std::nullopt;
    }
    SkinLooks looks;
    for (const SkinLookRecord& record : document.m_looks) {
        const std::optional<SkinShape> shape = ShapeOf(record.Shape);
        if (record.Key.empty() || !shape) {
            platform::Log::Error(platform::Str("The skin look '", record.Key, "' in '", source, "' has no key or the unknown shape '",
                                               record.Shape, "': left out"));
            continue;
        }
        SkinLook look;
        look.Key = record.Key;
        look.Shape = *shape;
        look.Color = record.Color;
        look.Accent = record.Accent;
        // The size multiplies bar widths and heights, so zero, a negative number or NaN falls back
        // to 1; 0.5 stays 0.5.
        look.Size = record.Size > 0.0f ? record.Size : 1.0f;
        look.AnimatedCover = record.AnimatedCover;
        looks.Looks.push_back(std::move(look));
    }
    for (const FrameSettingRecord& record : document.m_frameSettings)
        looks.FrameSettings.push_back({record.Id, {record.TilingX, record.TilingY}, {record.OffsetX, record.OffsetY}});
    return looks;
}

}  // namespace meta
