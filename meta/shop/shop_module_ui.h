#pragma once
// The shop's UI role: shows ShopPanel with the module and its arguments.

#include "core/modules/depended_ui.h"
#include "core/modules/module_role.h"
#include "meta/shop/shop_module.h"

namespace meta {

class ShopModuleUi final : public core::ModuleRole<ShopModuleUi, core::ModuleUiWithArgs<ShopModule, ShopModule::ShowArgs>> {
public:
    static constexpr const char* Name = "ShopModuleUi";
};

}  // namespace meta
