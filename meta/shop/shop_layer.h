#pragma once
// What the shop and the gallery's skins bring to the meta layer: their document types,
// the skins' templates, the shop module's and panel's templates. One call from
// meta::RegisterMetaLayer.

namespace core {
struct LayerRegistry;
}  // namespace core

namespace meta {

void RegisterShopLayer(const core::LayerRegistry& layer);

}  // namespace meta
