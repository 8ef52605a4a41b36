/*
 * Makes sure the pencil layer names exist in a layer table, leaving names already present at their
 * numbers.
 */
#include "game/pencil/pencil_layers.h"

#include <string>

#include "platform/engine/layers.h"

namespace game::pencil {

namespace {
void EnsureLayer(platform::LayerTable& layers, std::string_view name) {
    if (layers.NameToLayer(name) >= 0) return;
    for (int i = 8; i < platform::LayerTable::kCount; ++i) {
        if (layers.LayerToName(i).empty()) {
            layers.AddLayer(i, std::string(name));
            return;
        }
    }
}
}  // namespace

// With every slot from 8 up free, the names land on 8, 9, 10 and 11 in this order.
void PencilLayers::Ensure(platform::LayerTable& layers) {
    EnsureLayer(layers, PencilLayer);
    EnsureLayer(layers, ObstacleLayer);
    EnsureLayer(layers, PencilCaseLayer);
    EnsureLayer(layers, SquadLayer);
}

}  // namespace game::pencil
