#pragma once
// The "$type" names, settings assets, module installers and auto-bound data models of the
// game's own classes, registered in one .cpp so that no header instantiates their
// readers. The first call registers, later ones do nothing. The game layer's entry point
// and GameConfigsInstaller call it; tests, tools and fuzz targets that read the game's
// documents without them call it themselves.

namespace game {

void RegisterGameTypes();

}  // namespace game
