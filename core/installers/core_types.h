#pragma once
// The "$type" names and settings assets of core's own classes, registered in one .cpp so
// that no header instantiates their readers. The first call registers, later ones do
// nothing. The core layer's entry point and CoreInstaller call it, so a project never
// reads a document before; tests, tools and fuzz targets that read documents without a
// project call it themselves.

namespace core {

void RegisterCoreTypes();

}  // namespace core
