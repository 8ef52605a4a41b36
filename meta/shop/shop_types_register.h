#pragma once
// The shop's classes that documents name: the owned skin item, the skin config, the shop
// config, the module's installer and validator. Called by the meta layer's entry point;
// tests and tools that read such documents without a project call it themselves.

namespace meta {

void RegisterShopTypes();

}  // namespace meta
