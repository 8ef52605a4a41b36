#pragma once
// The visitors' entry in the meta layer's registration.

namespace core {
struct LayerRegistry;
}

namespace meta::gallery {

void RegisterVisitors(const core::LayerRegistry& layer);

}  // namespace meta::gallery
