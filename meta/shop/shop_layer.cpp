#include "meta/shop/shop_layer.h"

#include "core/core_layer.h"
#include "meta/shop/shop_types_register.h"

namespace meta {

void RegisterShopLayer(const core::LayerRegistry& /*layer*/) { RegisterShopTypes(); }

}  // namespace meta
