#pragma once
// The one place the meta game (gallery, gifts, shop, offers, result screens) registers
// what it brings to a game (see core/core_layer.h): the rows of its panels and each
// folder's types and templates.

#include "core/core_layer.h"

namespace meta {

void RegisterMetaLayer(const core::LayerRegistry& layer);

}  // namespace meta
