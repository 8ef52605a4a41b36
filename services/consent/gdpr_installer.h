#pragma once
// Binds consent: the model on the preference store, the consent statuses (the stored
// choices once accepted, else Awaiting, which the services treat as enabled), the root
// (made when the container is built), the texts and links (resource "GdprInstaller":
// {"m_gdprLinksSettings": {...}, "offlineCountryLimitations": {...}}; none: empty ones),
// the consent step, and the tracking-permission step where the device asks for it.
// RegisterPrivacySettingsButton adds the privacy settings button to the game's settings
// panel template.

#include <functional>
#include <optional>
#include <string>

#include "platform/di/installer.h"

namespace platform {
class TemplateRegistry;
}

namespace services {

class GdprInstaller final : public platform::di::Installer {
public:
    static constexpr const char* ResourceName = "GdprInstaller";
    using ResourceReader = std::function<std::optional<std::string>(const std::string& name)>;

    GdprInstaller(ResourceReader readResource, std::string productName)
        : m_readResource(std::move(readResource)), m_productName(std::move(productName)) {}
    void InstallBindings(platform::di::Container& container) override;

    static void RegisterPrivacySettingsButton(platform::TemplateRegistry& templates, const std::string& panelKey);

private:
    ResourceReader m_readResource;
    std::string m_productName;
};

}  // namespace services
