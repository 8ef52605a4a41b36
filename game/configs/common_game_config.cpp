#include "game/configs/common_game_config.h"

namespace game {

int CommonGameConfig::GetColoringPictureId(int index) const {
    if (index < 0) index = 0;
    // No remote order yet: the pictures play in the order they are authored in.
    if (coloringPictures.empty()) return index;
    if (static_cast<size_t>(index) < coloringPictures.size()) return coloringPictures[static_cast<size_t>(index)];
    return coloringPictures.back();
}

}  // namespace game
