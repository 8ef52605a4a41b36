#pragma once
// Layer and tag names the pencils react to.

#include <string_view>

namespace platform {
class LayerTable;
}

namespace game::pencil {

struct PencilLayers {
    static constexpr std::string_view PencilLayer = "Pencil";
    static constexpr std::string_view ObstacleLayer = "Obstacle";
    static constexpr std::string_view PencilTag = "Pencil";
    static constexpr std::string_view BordersTag = "Borders";

    // Names the two layers at free slots (from 8 up) when the table lacks them.
    static void Ensure(platform::LayerTable& layers);
};

}  // namespace game::pencil
