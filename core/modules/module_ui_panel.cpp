#include "core/modules/module_ui_panel.h"

namespace core {

ModuleUiPanelDataBase::ModuleUiPanelDataBase(core::Module& module) : m_moduleBase(&module) {}

core::Module* ModuleUiPanelDataBase::ModuleBase() const { return m_moduleBase.Get(); }

}  // namespace core
