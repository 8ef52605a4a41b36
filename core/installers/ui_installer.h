#pragma once
// Bindings of the UI: the config, the UI manager (one, made from its template when the
// container is built), the loading awaiter (made at once), the panel command factories
// and the panel signals. Needs the
// signal bus, the asset provider and the engine bound before it (the core installers).

#include <memory>
#include <string>

#include "core/ui/core_ui_config.h"
#include "platform/di/installer.h"
#include "platform/engine/template_registry.h"

namespace core {

class UIInstaller final : public platform::di::Installer {
public:
    // Template key of the UI manager's object (its root or a child carries a UIManager).
    std::string m_uiManagerPrefab = "UIManager";
    std::shared_ptr<CoreUIConfig> m_coreUIConfig = std::make_shared<CoreUIConfig>();

    void InstallBindings(platform::di::Container& container) override;

    // The stock templates of the UI manager's object, of a panel layer (a canvas scaled
    // from the reference resolution) and of the stock panels (StockPanelTemplates), for
    // builds that have none of their own.
    static void RegisterDefaultTemplates(platform::TemplateRegistry& templates);
};

}  // namespace core
