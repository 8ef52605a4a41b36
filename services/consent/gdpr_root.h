#pragma once
// The consent module's root: its own canvas (over the loading screen), the controller, and
// the popup and the settings window when they are needed. It lives across scenes.

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace core {
class IAds;
class IAnalytics;
class GeoData;
}  // namespace core
namespace platform::os {
class IUrlOpener;
}

namespace services {

class GdprController;
class GdprInterfaceController;
class GdprModel;
class PrivacySettingsWindowController;
struct GdprLinksSettings;
struct OfflineCountryLimitations;

class GdprRoot : public platform::Component {
public:
    GdprRoot();
    ~GdprRoot() override;

    // Made by the installer's binding when the container is built.
    void Setup(GdprModel& model, GdprLinksSettings& links, OfflineCountryLimitations& ages, core::IAnalytics* analytics,
               core::IAds* ads, core::GeoData* geo, platform::os::IUrlOpener* opener, std::string productName);

    // Shows the popup when the player has to decide; returns whether it shows.
    bool CheckGdpr();
    void ShowPrivacySettings();

    GdprController* Controller() const { return m_controller.get(); }
    platform::GameObject* Popup() const { return m_popup.Get(); }
    platform::GameObject* SettingsWindow() const { return m_settingsWindow.Get(); }

private:
    OfflineCountryLimitations* m_ages = nullptr;
    platform::os::IUrlOpener* m_opener = nullptr;
    std::string m_productName;
    std::unique_ptr<GdprController> m_controller;
    std::unique_ptr<GdprInterfaceController> m_popupController;
    std::unique_ptr<PrivacySettingsWindowController> m_settingsController;
    platform::Handle<platform::GameObject> m_popup;
    platform::Handle<platform::GameObject> m_settingsWindow;
};

}  // namespace services
