#pragma once
// The consent popup and the privacy settings window: their views (the parts of their
// templates), their controllers, and the two small controls they use, a toggle with a
// sliding check mark and a text whose rich-text links open when tapped.

#include <memory>
#include <string>

#include "platform/common/subscription.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/signal/signal.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace core {
class IAnalytics;
}
namespace platform::os {
class IUrlOpener;
}

namespace services {

class GdprController;
class GdprModel;
struct GdprLinksSettings;

// A tap flips it; the check mark sits at +t (on) or -t (off), t = (toggle width - mark
// width) / 2, and the background shows the on or off colour.
class CustomToggle : public platform::Component {
public:
    platform::Ref<platform::ui::Image> m_checkMark;
    platform::Ref<platform::ui::Image> m_background;
    glm::vec4 m_enabledColor{0.30f, 0.85f, 0.39f, 1.0f};
    glm::vec4 m_disabledColor{0.55f, 0.55f, 0.6f, 1.0f};

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool value);
    platform::Signal<bool> onValueChanged;

protected:
    void Awake() override;
    void Start() override { UpdateLook(); }

private:
    void UpdateLook();
    bool m_isOn = false;
    platform::Subscription m_click;
};

// On a text with rich-text links, one per line: a tap opens the link of the line under it.
class ClickableLink : public platform::Component {
public:
    platform::os::IUrlOpener* m_opener = nullptr;
    // The line's link at a screen point; empty when none.
    std::string LinkAt(glm::vec2 screenPosition) const;

protected:
    void Awake() override;

private:
    platform::Subscription m_click;
};

struct GdprInterfaceView {
    platform::Ref<CustomToggle> AcceptPrivacyPolicy;
    platform::Ref<platform::ui::Button> ConfirmButton;
    platform::Ref<platform::ui::Button> LearnMoreButton;
    platform::Ref<platform::ui::Button> OpenTermsOfUse;
    platform::Ref<platform::ui::Button> OpenPrivacyPolicy;
    platform::Ref<platform::ui::Text> WelcomeText;
    platform::Ref<platform::ui::Text> ExplanationText;
    platform::Ref<platform::ui::Text> PrivacyPolicyText;
};

struct PrivacySettingsWindowView {
    platform::Handle<platform::GameObject> ConfirmationScreen;
    platform::Ref<CustomToggle> ShareAdvertisementDataToggle;
    platform::Ref<CustomToggle> ShareAnalyticsAndSupportDataToggle;
    platform::Ref<platform::ui::Text> AdsPartnersLinks;
    platform::Ref<platform::ui::Text> AnalyticsPartnersLinks;
    platform::Ref<platform::ui::Button> SaveMyChoicesButton;
    platform::Ref<platform::ui::Button> BackToSettingsButton;
    platform::Ref<platform::ui::Button> BackToChoicesButton;
    platform::Ref<platform::ui::Button> ConfirmChangesButton;
};

// Builds the two templates' objects (named buttons: "ConsentToggle", "ConsentConfirmButton",
// "ConsentLearnMoreButton", "ConsentTermsButton", "ConsentPrivacyButton"; the window's
// "AdsDataToggle", "AnalyticsDataToggle", "SaveMyChoicesButton", "BackToSettingsButton",
// "BackToChoicesButton", "ConfirmChangesButton").
GdprInterfaceView BuildConsentPopup(platform::GameObject& root);
PrivacySettingsWindowView BuildPrivacySettingsWindow(platform::GameObject& root);

class GdprInterfaceController {
public:
    GdprInterfaceController(platform::GameObject& popup, GdprInterfaceView view, GdprController& controller,
                            platform::os::IUrlOpener* opener, std::string productName);
    void Initialize(const std::string& ageWord);

private:
    platform::Handle<platform::GameObject> m_popup;
    GdprInterfaceView m_view;
    GdprController& m_controller;
    platform::os::IUrlOpener* m_opener;
    std::string m_productName;
    platform::Subscription m_toggle, m_confirm, m_terms, m_privacy, m_learnMore;
};

class PrivacySettingsWindowController {
public:
    PrivacySettingsWindowController(platform::GameObject& window, PrivacySettingsWindowView view,
                                    GdprController& controller, platform::os::IUrlOpener* opener);
    void Initialize();
    void Show();
    void Close();

private:
    void SaveMyChoices();
    void Apply();

    platform::Handle<platform::GameObject> m_window;
    PrivacySettingsWindowView m_view;
    GdprController& m_controller;
    platform::os::IUrlOpener* m_opener;
    platform::Subscription m_save, m_backToSettings, m_backToChoices, m_confirmChanges;
};

}  // namespace services
