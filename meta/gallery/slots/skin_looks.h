#pragma once
// The skins' looks as authored data (the "m_looks" part of content/resources/ShopSkins.json):
//   {"m_looks": [{"Key": "Shop/frame_oak", "Shape": "frame", "Color": "#8B5A2B",
//                 "Accent": "#F2D7A0", "Size": 1.0, "AnimatedCover": true}, ...],
//    "m_frameSettings": [{"Id": 0, "TilingX": 1, "TilingY": 1, "OffsetX": 0, "OffsetY": 0}, ...]}
// Shapes: "frame", "vase", "plant", "statue", "column". Every frame lists the same tiling
// and offset per picture id. The shop's content installer registers each look's template
// under its key when the project installs, so the shop's configs can name them as Prefab.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/configs/config_color.h"
#include "meta/gallery/slots/skin_templates.h"
#include <nlohmann/json_fwd.hpp>

namespace meta {

struct SkinLookRecord {
    std::string Key;
    std::string Shape = "frame";
    game::ConfigColor Color;
    game::ConfigColor Accent;
    float Size = 1.0f;
    bool AnimatedCover = true;
    template <class V>
    void Visit(V& v) {
        v("Key", Key);
        v("Shape", Shape);
        v("Color", Color);
        v("Accent", Accent);
        v("Size", Size);
        v("AnimatedCover", AnimatedCover);
    }
};

struct FrameSettingRecord {
    int Id = 0;
    float TilingX = 1.0f, TilingY = 1.0f, OffsetX = 0.0f, OffsetY = 0.0f;
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("TilingX", TilingX);
        v("TilingY", TilingY);
        v("OffsetX", OffsetX);
        v("OffsetY", OffsetY);
    }
};

struct SkinLooksDocument {
    std::vector<SkinLookRecord> m_looks;
    std::vector<FrameSettingRecord> m_frameSettings;
    template <class V>
    void Visit(V& v) {
        v("m_looks", m_looks);
        v("m_frameSettings", m_frameSettings);
    }
};

struct SkinLooks {
    std::vector<SkinLook> Looks;
    std::vector<PictureModelSettings> FrameSettings;
};

// Reads the looks of a document; a look without a key or with an unknown shape is left
// out with an error naming it. None when the document does not hold them.
std::optional<SkinLooks> ReadSkinLooks(const nlohmann::json& document, std::string_view source = "ShopSkins");

}  // namespace meta
