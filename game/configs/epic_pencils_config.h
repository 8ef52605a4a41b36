#pragma once
// The epic pencil skins, one per colour, and the coins a gift offers instead.
//
// JSON ("$type": "EpicPencilsConfig"):
//   {"Items": [{"ColorType": 3, "Config": {"m_name": "crayon_blue_epic", ...},
//               "AlternativeCoinsReward": 300}], "EpicCoinsReward": 1000}

#include <memory>
#include <vector>

#include "game/configs/color_type.h"
#include "game/configs/pencil_reward_config.h"

namespace game {

class EpicPencilsConfig {
public:
    struct EpicPencilItem {
        game::ColorType ColorType = game::ColorType::None;
        std::shared_ptr<PencilRewardConfig> Config;
        // The coins a gift gives instead of a skin of this colour once the epic skin
        // is owned.
        int AlternativeCoinsReward = 0;

        template <class V>
        void Visit(V& v) {
            v("ColorType", ColorType);
            v("Config", Config);
            v("AlternativeCoinsReward", AlternativeCoinsReward);
        }
    };

    // The first item of that colour, or null.
    const EpicPencilItem* GetEpicItem(game::ColorType colorType) const;

    std::vector<EpicPencilItem> Items;
    int EpicCoinsReward = 1000;

    template <class V>
    void Visit(V& v) {
        v("Items", Items);
        v("EpicCoinsReward", EpicCoinsReward);
    }
};

}  // namespace game
