/*
 * Registers a template that adds the module to its root object, and logs the module's first
 * showing.
 */
#include "app/main_module.h"

#include "platform/engine/game_object.h"
#include "platform/log/log.h"

namespace app {

void MainModule::RegisterTemplate(platform::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](platform::GameObject& root) { root.AddComponent<MainModule>(); });
}

void MainModule::OnShow() {
    Module::OnShow();
    // The exchange sets the flag as it reads it, so later shows log nothing.
    if (!std::exchange(m_logged, true)) platform::Log::Info(ShownMessage);
}

}  // namespace app
