/*
 * Turns colour settings and reward configs into the plain look structs a pencil wears, so the
 * pencil code needs no knowledge of the configs. Colour queries go straight to the ColorsConfig,
 * while a skin is found by the equipped item's id in the list given at construction and converted
 * through ToSkin and ToLook. The user and the temporary data are optional: without them there is
 * no equipped skin and no temporary item.
 */
#include "game/pencil/config_pencil_looks.h"

#include <algorithm>
#include <utility>

#include "core/modules/user/user.h"
#include "game/configs/colors_config.h"
#include "game/configs/pencil_item.h"
#include "game/configs/pencil_material.h"
#include "game/configs/pencil_reward_config.h"
#include "game/progress/temporary_reward.h"

namespace game {

// Keeps the addresses it is given, so the configs, the user and the temporary data have to outlive
// this object.
ConfigPencilLooks::ConfigPencilLooks(const ColorsConfig& colors, core::User* user,
                                     std::vector<const PencilRewardConfig*> skins, TemporaryReward::DataModel* temporary)
    : m_colors(colors), m_user(user), m_skins(std::move(skins)), m_temporary(temporary) {}

glm::vec4 ConfigPencilLooks::TrailColor(ColorType color) const { return m_colors.GetTrailColor(color); }
glm::vec4 ConfigPencilLooks::FxColor(ColorType color) const { return m_colors.GetFxColor(color); }

pencil::PencilMaterialLook ConfigPencilLooks::ToLook(const PencilMaterial& material) {
    pencil::PencilMaterialLook look;
    look.OverrideMaterial = material.OverrideMaterial.value_or("");
    look.MainTexture = material.MainTexture.value_or("");
    look.FresnelColor = material.FresnelColor;
    look.FrontColor = material.FrontColor;
    look.BackColor = material.BackColor;
    return look;
}

// Copies the settings into a new object on each call, which its pencils then share.
std::shared_ptr<const pencil::PencilSkin> ConfigPencilLooks::ToSkin(const PencilRewardConfig& config) {
    auto skin = std::make_shared<pencil::PencilSkin>();
    skin->Id = config.Id();
    skin->Color = config.ColorType;
    skin->ModelTemplate = config.PencilModel.value_or("");
    for (const PencilMaterial& material : config.Materials) skin->Materials.push_back(ToLook(material));
    return skin;
}

std::vector<pencil::PencilMaterialLook> ConfigPencilLooks::Materials(ColorType color) const {
    std::vector<pencil::PencilMaterialLook> looks;
    if (const auto* materials = m_colors.GetPencilMaterials(color))
        for (const PencilMaterial& material : *materials) looks.push_back(ToLook(material));
    return looks;
}

// On null the pencil falls back to the colour's own materials. With two red pencils equipped and
// the first one's id missing from m_skins, the result is null even if the second is known.
std::shared_ptr<const pencil::PencilSkin> ConfigPencilLooks::EquippedSkin(ColorType color) const {
    if (!m_user) return nullptr;
    for (const auto& item : m_user->Data().EquippedItems) {
        const auto* pencilItem = dynamic_cast<const PencilItem*>(item.get());
        if (!pencilItem || pencilItem->ColorType() != color) continue;
        for (const PencilRewardConfig* skin : m_skins)
            if (skin && skin->Id() == pencilItem->Id()) return ToSkin(*skin);
        return nullptr;  // the first equipped pencil of the colour decides
    }
    return nullptr;
}

bool ConfigPencilLooks::IsTemporaryItem(std::string_view skinId) const {
    if (!m_temporary) return false;
    const auto& items = m_temporary->Data().TemporaryItems;
    return std::find(items.begin(), items.end(), skinId) != items.end();
}

}  // namespace game
