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
    // The pencil case's body: a press on it opens its offer instead of throwing a pencil.
    static constexpr std::string_view PencilCaseLayer = "PencilCase";
    // The squad's own pencils: they never meet each other, so their physics skips the
    // hundreds of pairs a tight squad makes.
    static constexpr std::string_view SquadLayer = "Squad";
    static constexpr std::string_view PencilTag = "Pencil";
    static constexpr std::string_view BordersTag = "Borders";

    // Names the four layers at free slots (from 8 up) when the table lacks them.
    static void Ensure(platform::LayerTable& layers);
};

}  // namespace game::pencil
