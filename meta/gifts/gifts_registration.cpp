// Apart from the module's code because each registration instantiates its class's reader.
#include "meta/gifts/gifts_registration.h"

#include "core/config/config_assets.h"
#include "core/core_layer.h"
#include "core/modules/named_types_register.h"
#include "meta/gifts/gift_installer.h"
#include "meta/gifts/gifts_config.h"
#include "meta/gifts/gifts_module.h"
#include "meta/gifts/gifts_templates.h"
#include "platform/engine/engine.h"

namespace meta {

// The static initialiser runs the registrations on the first call only, so a program may call this
// by itself and RegisterGifts may call it again.
void RegisterGiftTypes() {
    static const bool registered = [] {
        core::ConfigAssetTypes::Register<GiftsConfig>(GiftsConfig::TypeName);
        core::ModuleShowValidatorTypes::Register<Gift::Validator>(Gift::Validator::TypeName);
        core::ModuleInstallerTypes::Register<Gift::Installer>(Gift::Installer::TypeName);
        return true;
    }();
    (void)registered;
}

void RegisterGifts(const core::LayerRegistry& layer) {
    RegisterGiftTypes();
    // Templates live in an engine's registry, unlike the types above, so they are registered for
    // each layer passed in.
    GiftsTemplates::Register(layer.Engine.GetTemplates());
}

}  // namespace meta
