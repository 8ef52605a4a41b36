/*
 * Finds a colour's epic entry; the returned pointer aims into Items and lasts until that list
 * changes.
 */
#include "game/configs/epic_pencils_config.h"

namespace game {

const EpicPencilsConfig::EpicPencilItem* EpicPencilsConfig::GetEpicItem(game::ColorType colorType) const {
    for (const auto& item : Items)
        if (item.ColorType == colorType) return &item;
    return nullptr;
}

}  // namespace game
