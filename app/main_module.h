#pragma once
// The module shown at the end of start-up. For now it only says that it is shown.

#include "core/modules/module.h"
#include "core/modules/module_role.h"
#include "platform/engine/template_registry.h"

namespace app {

class MainModule final : public core::ModuleRole<MainModule, core::Module> {
public:
    static constexpr const char* Name = "MainModule";
    // The engine template its catalogue entry points at.
    static constexpr const char* TemplateKey = "MainModule";
    static constexpr const char* ShownMessage = "Main module shown";

    static void RegisterTemplate(platform::TemplateRegistry& templates);

protected:
    void OnShow() override;

private:
    bool m_logged = false;
};

}  // namespace app
