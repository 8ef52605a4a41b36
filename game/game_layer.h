#pragma once
// The one place the pencil gameplay registers what it brings to a game (see
// core/core_layer.h): its "$type" names and settings assets, the rows of its panels, the
// pencil's layers and mesh, the picture shader, its templates (level objects, level
// panels, the colouring effect) and its installers (settings, the squad's services).

#include "core/core_layer.h"

namespace core {
struct PanelTable;
}

namespace game {

// The rows of the game's panels (the HUD, upgrades, pencil-case offer, settings).
const core::PanelTable& GamePanelTable();

// Only the game's own parts: the app registers the layers below first.
void RegisterGameLayer(const core::LayerRegistry& layer);

}  // namespace game
