/*
 * Owns the consent controller and builds its two windows on demand, as children of its own object.
 * Setup comes first: before it there is no controller, and CheckGdpr and ShowPrivacySettings do
 * nothing. The popup is built when a decision is needed, the settings window once and then reused.
 * Both window controllers refer to the one GdprController, which is declared before them and so
 * destroyed after them.
 */
#include "services/consent/gdpr_root.h"

#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/ui_event_system.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/gdpr_model.h"
#include "services/consent/gdpr_settings.h"
#include "services/consent/gdpr_views.h"

namespace services {

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
GdprRoot::GdprRoot() = default;

GdprRoot::~GdprRoot() {
    if (m_controller) m_controller->Dispose();
}

void GdprRoot::Setup(GdprModel& model, GdprLinksSettings& links, OfflineCountryLimitations& ages,
                     core::IAnalytics* analytics, core::IAds* ads, core::GeoData* geo, platform::os::IUrlOpener* opener,
                     std::string productName) {
    m_ages = &ages;
    m_opener = opener;
    m_productName = std::move(productName);
    m_controller = std::make_unique<GdprController>(links, model, analytics, ads, geo);
    m_controller->Initialize();
}

bool GdprRoot::CheckGdpr() {
    if (!m_controller) return false;
    // Besides answering, this stores the dialog type and sets MinAge, which the popup's first
    // event and age word need below.
    const bool show = m_controller->GetGdprState();
    if (!show) return false;
    platform::Engine& engine = GetEngine();
    // The start-up scene has no pointer input of its own: the popup brings it.
    if (!platform::ui::UIEventSystem::Current()) {
        platform::GameObject& events = engine.CreateGameObject("ConsentEventSystem", &GetGameObject().GetTransform());
        events.AddComponent<platform::ui::UIEventSystem>();
    }
    platform::GameObject& popup = engine.CreateGameObject("ConsentPopup", &GetGameObject().GetTransform());
    GdprInterfaceView view = BuildConsentPopup(popup);
    m_popup = popup.GetHandle();
    m_popupController =
        std::make_unique<GdprInterfaceController>(popup, std::move(view), *m_controller, m_opener, m_productName);
    m_popupController->Initialize(m_ages ? m_ages->GetWordFromAge(m_controller->Model().MinAge) : std::string());
    platform::Log::Info("Consent: the privacy popup is shown");
    return true;
}

void GdprRoot::ShowPrivacySettings() {
    if (!m_controller) return;
    // Kept after the first opening; Show loads the stored choices again each time.
    if (!m_settingsController) {
        platform::GameObject& window = GetEngine().CreateGameObject("PrivacySettingsWindow", &GetGameObject().GetTransform());
        PrivacySettingsWindowView view = BuildPrivacySettingsWindow(window);
        m_settingsWindow = window.GetHandle();
        m_settingsController =
            std::make_unique<PrivacySettingsWindowController>(window, std::move(view), *m_controller, m_opener);
        m_settingsController->Initialize();
    }
    m_settingsController->Show();
}

}  // namespace services
