#pragma once
// The colours of pencils and picture parts and their looks: trail and effect colours,
// the pencil materials, and whether a colour may be dealt to random pencils.
//
// JSON ("$type": "ColorsConfig"):
//   {"m_settings": [{"type": 1, "pencilMaterials": [...], "trailColor": "#E53935",
//                    "fxColor": "#FF6F60", "collidedWithPictureColor": "#FFFFFF",
//                    "available": true}, ...]}

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "game/configs/color_type.h"
#include "game/configs/config_color.h"
#include "game/configs/pencil_material.h"
#include "platform/engine/random.h"

namespace game {

class ColorsConfig {
public:
    struct ColorSettings {
        ColorType type = ColorType::None;
        std::vector<PencilMaterial> pencilMaterials;
        ConfigColor trailColor;
        ConfigColor fxColor;
        ConfigColor collidedWithPictureColor;
        bool available = true;

        template <class V>
        void Visit(V& v) {
            v("type", type);
            v("pencilMaterials", pencilMaterials);
            v("trailColor", trailColor);
            v("fxColor", fxColor);
            v("collidedWithPictureColor", collidedWithPictureColor);
            v("available", available);
        }
    };

    // A uniformly random type among the available settings, in list order; None (and
    // "there are no available colors!" logged) when none is available.
    ColorType GetRandomAvailableColor(platform::Random& random = platform::Random::Global()) const;
    // The available flag of the first entry of that type; false (logged) without one.
    bool IsColorAvailable(ColorType type) const;
    // The entry's colours; opaque black (logged) without an entry.
    glm::vec4 GetTrailColor(ColorType type) const;
    glm::vec4 GetFxColor(ColorType type) const;
    // The entry's materials; null (logged) without an entry.
    const std::vector<PencilMaterial>* GetPencilMaterials(ColorType type) const;

    // One entry per type; a type listed twice keeps its first entry, as the lookups
    // do. Built on each call from the list (a handful of entries), so editing the list
    // never leaves a stale map behind.
    std::map<ColorType, ColorSettings> SettingsDict() const;

    std::vector<ColorSettings> m_settings;

    template <class V>
    void Visit(V& v) {
        v("m_settings", m_settings);
    }

private:
    const ColorSettings* Find(ColorType type) const;
};

}  // namespace game
