#pragma once
// The colour of a pencil lying on the track: applied to the pencil when the level
// starts; an unavailable colour can be replaced by a random available one.

#include <vector>

#include "game/configs/color_type.h"
#include "game/items/level_item.h"
#include "platform/render/material.h"

namespace game {

class ApplyColorLevelItem final : public LevelItem {
public:
    void SetColor(ColorType color) { m_color = color; }
    ColorType Color() const { return m_color; }
    void SetFixMaterials(std::vector<platform::MaterialPtr> materials) { m_fixMaterials = std::move(materials); }

    void Init(ILevelItemsHost& levelInfo) override;
    // Applies the stored colour to the pencil.
    void Apply();
    // Stores and applies a random available colour.
    void RandomColor();
    // Keeps the colour when available, else picks a random one.
    void CheckColorIsAvailable();
    // Puts the fixed materials on every renderer of the pencil's model and re-applies the
    // colour without its look.
    void FixMaterials();

private:
    const class ColorsConfig* Colors() const;

    ColorType m_color = ColorType::None;
    std::vector<platform::MaterialPtr> m_fixMaterials;
};

}  // namespace game
