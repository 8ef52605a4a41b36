#pragma once
// A pencil skin as a reward: its colour and look. Its id (the asset's name) is the id
// of the PencilItem it grants.
//
// JSON ("$type": "PencilRewardConfig", or embedded where a config names one):
//   {"m_name": "crayon_blue_epic", "ColorType": 3, "PencilModel": "<template key>",
//    "Materials": [{"FrontColor": "#1E88E5", ...}]}

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/modules/rewards/reward_config.h"
#include "game/configs/color_type.h"
#include "game/configs/pencil_item.h"
#include "game/configs/pencil_material.h"

namespace game {

class PencilRewardConfig : public core::RewardConfig {
public:
    // A new PencilItem: the config's id, amount 1, its colour.
    std::shared_ptr<core::IItem> GetRewardItem() const override;

    game::ColorType ColorType = game::ColorType::None;
    // The skin's own pencil model template; none keeps the default model and applies
    // Materials to it.
    std::optional<std::string> PencilModel;
    std::vector<PencilMaterial> Materials;

    template <class V>
    void Visit(V& v) {
        RewardConfig::Visit(v);
        v("ColorType", ColorType);
        v("PencilModel", PencilModel);
        v("Materials", Materials);
    }
};

// Lists of rewards declared as RewardConfig name it in "$type"; as a settings asset it
// is bound under its class and RewardConfig (several may be, resolved as a list).

}  // namespace game
