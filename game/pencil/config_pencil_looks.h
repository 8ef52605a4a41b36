#pragma once
// The pencils' looks as the game's settings give them: the colour table's trail, effect
// and material looks, the skin the player has equipped for a colour (among the skins and
// the epic pencils), and the skins picked up in the current level. ToSkin turns a skin's
// settings into the look a pencil wears; the items that make pencils of a skin use it too.

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/configs/color_type.h"
#include "game/pencil/pencil_looks.h"

namespace core {
class User;
}

namespace game {

class ColorsConfig;
class PencilRewardConfig;
struct PencilMaterial;
namespace TemporaryReward {
class DataModel;
}

class ConfigPencilLooks final : public pencil::PencilLooks {
public:
    ConfigPencilLooks(const ColorsConfig& colors, core::User* user, std::vector<const PencilRewardConfig*> skins,
                      TemporaryReward::DataModel* temporary);

    glm::vec4 TrailColor(ColorType color) const override;
    glm::vec4 FxColor(ColorType color) const override;
    std::vector<pencil::PencilMaterialLook> Materials(ColorType color) const override;
    std::shared_ptr<const pencil::PencilSkin> EquippedSkin(ColorType color) const override;
    bool IsTemporaryItem(std::string_view skinId) const override;

    static pencil::PencilMaterialLook ToLook(const PencilMaterial& material);
    static std::shared_ptr<const pencil::PencilSkin> ToSkin(const PencilRewardConfig& config);

private:
    const ColorsConfig& m_colors;
    core::User* m_user;
    std::vector<const PencilRewardConfig*> m_skins;
    TemporaryReward::DataModel* m_temporary;
};

}  // namespace game
