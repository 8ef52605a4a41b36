/*
 * Registers the shop's document types and templates with the engine, then adds the content
 * installer to the project's list of installers.
 */
#include "meta/shop/shop_layer.h"

#include <memory>

#include "core/core_layer.h"
#include "core/installers/project_context.h"
#include "meta/shop/shop_content_installer.h"
#include "meta/shop/shop_templates.h"
#include "meta/shop/shop_types_register.h"
#include "platform/engine/engine.h"

namespace meta {

void RegisterShopLayer(const core::LayerRegistry& layer) {
    RegisterShopTypes();
    auto& templates = layer.Engine.GetTemplates();
    ShopTemplates::Register(templates);
    // The shop's content joins once the rewards manager is bound: a template installer.
    templates.Register(ShopContentInstaller::TemplateKey,
                       [](platform::GameObject& root) { root.AddComponent<ShopContentInstaller>(); });
    // The list entry carries only the template's key, so the template has to be registered under
    // that same key.
    layer.Project.InstallerPrefabs().push_back(std::make_shared<core::InstallerTemplate>(ShopContentInstaller::TemplateKey));
}

}  // namespace meta
