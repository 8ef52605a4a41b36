#pragma once
// Panel data records that carry the module which shows the panel, and the panel bases
// that read their module (and its show arguments) from that record. A module's UI role
// hands its start panel such a record (ModuleUi::CreatePanelData).
//
// C++ cannot overload a class template on its arity, so where a record type may be
// given it comes last, with the usual record as its default:
//     ModuleUiPanel<GiftsModule>                      data: ModuleUiPanelData<GiftsModule>
//     ModuleUiPanel<GiftsModule, GiftsPanelData>      data: GiftsPanelData (derived from the above)
//     UiPanelWithArgs<GiftsModule, GiftsArgs>         data: ModuleWithArgsUiPanelData<GiftsModule, GiftsArgs>

#include <memory>

#include "core/modules/module.h"
#include "core/ui/ui_panel.h"
#include "core/ui/ui_panel_data.h"

namespace core {

// The untyped record: the logic module that shows the panel. Held by handle, so a panel
// that outlives its module reads none.
class ModuleUiPanelDataBase : public UIPanelData {
public:
    explicit ModuleUiPanelDataBase(core::Module& module);
    core::Module* ModuleBase() const;

private:
    platform::Ref<core::Module> m_moduleBase;
};

template <class TModule>
class ModuleUiPanelData : public ModuleUiPanelDataBase {
public:
    explicit ModuleUiPanelData(TModule& module) : ModuleUiPanelDataBase(module), m_module(&module) {}
    TModule* Module() const { return m_module.Get(); }

private:
    platform::Ref<TModule> m_module;
};

// Args are the module's current show arguments, read at each access (none while the
// module is hidden).
template <class TModule, class TModuleArgs>
class ModuleWithArgsUiPanelData : public ModuleUiPanelData<TModule> {
public:
    using ModuleUiPanelData<TModule>::ModuleUiPanelData;
    std::shared_ptr<TModuleArgs> Args() const {
        TModule* module = this->Module();
        return module ? module->Args() : nullptr;
    }
};

// A panel shown by a module's UI role; Module() is the record's module.
template <class TModule, class TUiPanelData = ModuleUiPanelData<TModule>>
class ModuleUiPanel : public UiPanel<TUiPanelData> {
public:
    TModule* Module() const {
        const auto& data = this->Data();
        return data ? data->Module() : nullptr;
    }
};

template <class TModule, class TModuleArgs, class TUiPanelData = ModuleWithArgsUiPanelData<TModule, TModuleArgs>>
class UiPanelWithArgs : public ModuleUiPanel<TModule, TUiPanelData> {
public:
    std::shared_ptr<TModuleArgs> Args() const {
        const auto& data = this->Data();
        return data ? data->Args() : nullptr;
    }
};

}  // namespace core
