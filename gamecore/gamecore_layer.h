#pragma once
// The one place the level flow registers what it brings to a game (see core/core_layer.h):
// its "$type" names and settings assets, the game-core module's installer and template,
// and the rows of its panels.

#include <string>

#include "core/core_layer.h"
#include "core/ui/ui_panels.h"

namespace gamecore {

// The repeat policies, the game-core module's installer and its two settings assets. The
// first call registers, later ones do nothing; tests and fuzz targets that read the level
// flow's documents without the layer call it themselves.
void RegisterGameCoreTypes();

// The rows of the level flow's panels: the menu panel and the result screens.
const core::PanelTable& GameCorePanels();

// The types above, the panel rows of the level flow, and the game-core module's template
// under `gameCoreTemplateKey` (the catalogue entry that names it) with the default states.
void RegisterGameCoreLayer(const core::LayerRegistry& layer, const std::string& gameCoreTemplateKey);

}  // namespace gamecore
