/*
 * Registers the settings types, then queues the services' installers on the project, handing those
 * that read settings the same reader, and adds the privacy button when a settings panel template
 * is named.
 */
#include "services/services_layer.h"

#include <memory>

#include "core/installers/project_context.h"
#include "services/analytics/zantor_ads_installer.h"
#include "platform/engine/engine.h"
#include "services/consent/gdpr_installer.h"
#include "services/remote/firebase_installer.h"
#include "services/ua/ua_events_installer.h"
#include "services/services_types.h"

namespace services {

void RegisterServicesLayer(const core::LayerRegistry& layer, const ServicesLayerSettings& settings) {
    RegisterServicesTypes();
    core::ProjectContext& project = layer.Project;
    // Holds the project by reference, so the project has to outlive every copy of this reader; a
    // project without ReadResource answers nullopt for any name.
    auto read = [&project](const std::string& name) -> std::optional<std::string> {
        return project.ReadResource ? project.ReadResource(name) : std::nullopt;
    };
    project.Installers().push_back(std::make_shared<ZantorAdsInstaller>(read));
    project.Installers().push_back(std::make_shared<UAEventsInstaller>());
    project.Installers().push_back(std::make_shared<FirebaseInstaller>(read, settings.RemoteValuesSource));
    project.Installers().push_back(std::make_shared<GdprInstaller>(read, settings.ProductName));
    if (!settings.SettingsPanelTemplate.empty())
        GdprInstaller::RegisterPrivacySettingsButton(layer.Engine.GetTemplates(), settings.SettingsPanelTemplate);
}

}  // namespace services
