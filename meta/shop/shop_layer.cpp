#include "meta/shop/shop_layer.h"

#include <memory>

#include "core/core_layer.h"
#include "core/installers/project_context.h"
#include "meta/gallery/slots/skin_looks.h"
#include "meta/shop/shop_templates.h"
#include "meta/shop/shop_types_register.h"
#include "platform/engine/engine.h"

namespace meta {

void RegisterShopLayer(const core::LayerRegistry& layer) {
    RegisterShopTypes();
    ShopTemplates::Register(layer.Engine.GetTemplates());
    // The skins' templates come from content, read when the project installs.
    layer.Project.Installers().push_back(std::make_shared<SkinTemplatesInstaller>());
}

}  // namespace meta
