/*
 * Builds the consent popup and the privacy settings window and drives them. The Build functions
 * create the objects and return views, which hold references to the parts; a controller takes such
 * a view, fills in the texts and connects the buttons. The popup accepts everything at once and
 * then destroys itself, while the settings window writes to the model only in Apply. CustomToggle
 * serves both windows, ClickableLink the partner lists. Initialize has to run on a controller
 * before its buttons do anything.
 */
#include "services/consent/gdpr_views.h"

#include <cmath>
#include <utility>

#include "core/ui/utils/template_builder.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/os/url_opener.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/gdpr_model.h"
#include "services/consent/gdpr_settings.h"

namespace services {

namespace {

using core::ui::build::At;
using core::ui::build::ButtonWithLabel;
using core::ui::build::Child;
using core::ui::build::Label;
using core::ui::build::Picture;
using core::ui::build::Stretch;
using platform::GameObject;

// The window's font: one line of text is this many times its size high.
constexpr float kLineHeightEm = 1.164f;

constexpr glm::vec4 kShade{0.02f, 0.03f, 0.06f, 0.92f};
constexpr glm::vec4 kCard{0.12f, 0.14f, 0.22f, 1.0f};
constexpr glm::vec4 kGreen{0.30f, 0.85f, 0.39f, 1.0f};
constexpr glm::vec4 kGrey{0.40f, 0.42f, 0.48f, 1.0f};
constexpr glm::vec4 kLink{0.45f, 0.7f, 1.0f, 1.0f};

// The object must carry a Button: the pointer is not checked.
platform::ui::Button& ButtonOf(GameObject& object) { return *object.GetComponent<platform::ui::Button>(); }

CustomToggle& Toggle(GameObject& parent, std::string name, std::string caption, glm::vec2 anchor) {
    GameObject& row = Child(parent, name + "Row", At(anchor, {0.0f, 0.0f}, {860.0f, 110.0f}));
    Label(row, "Caption", std::move(caption), At({0.0f, 0.5f}, {300.0f, 0.0f}, {600.0f, 100.0f}), 40)
        .SetAlignment(platform::ui::TextAlignment::MiddleLeft);
    GameObject& toggle = Picture(row, std::move(name), At({1.0f, 0.5f}, {-110.0f, 0.0f}, {180.0f, 90.0f}), kGrey);
    // The Button comes before CustomToggle, whose Awake looks for it to connect the click.
    toggle.AddComponent<platform::ui::Button>();
    GameObject& mark = Picture(toggle, "CheckMark", At({0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f}), glm::vec4(1.0f));
    // Lets a press on the mark through to the toggle beneath, which has the Button.
    mark.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    auto& custom = toggle.AddComponent<CustomToggle>();
    custom.m_checkMark = platform::Ref<platform::ui::Image>(mark.GetComponent<platform::ui::Image>());
    custom.m_background = platform::Ref<platform::ui::Image>(toggle.GetComponent<platform::ui::Image>());
    return custom;
}

// Makes the root a full-size canvas and returns the card, the parent of the window's contents. The
// high sort order keeps it above canvases with a lower one.
GameObject& Root(GameObject& root) {
    root.AddComponent<platform::ui::Canvas>().SetSortOrder(30000);
    core::ui::build::Layout(root, Stretch());
    root.AddComponent<platform::ui::Image>().SetColor(kShade);
    return Picture(root, "Card", At({0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 1500.0f}), kCard);
}

}  // namespace

// --- CustomToggle ----------------------------------------------------------------

void CustomToggle::Awake() {
    if (auto* button = GetGameObject().GetComponent<platform::ui::Button>())
        m_click = button->OnClick.Connect([this] { SetIsOn(!m_isOn); });
}

void CustomToggle::SetIsOn(bool value) {
    // The field changes first, so a listener that asks the toggle gets the new state. Listeners
    // are told even when the value is the same as before, as can happen when Show reloads the
    // toggles.
    m_isOn = value;
    onValueChanged.Raise(value);
    UpdateLook();
}

void CustomToggle::UpdateLook() {
    auto* own = GetGameObject().GetComponent<platform::ui::RectTransform>();
    platform::ui::Image* mark = m_checkMark.Get();
    if (own && mark)
        if (auto* markRect = mark->GetGameObject().GetComponent<platform::ui::RectTransform>()) {
            // Half the free width is the mark's travel to either side of the middle. With the
            // sizes Toggle gives, 180 and 80, t is 50: the mark sits at x 50 when on and at -50
            // when off, its y untouched.
            const float t = (own->Size().x - markRect->Size().x) * 0.5f;
            markRect->SetAnchoredPosition({m_isOn ? t : -t, markRect->AnchoredPosition().y});
        }
    if (platform::ui::Image* background = m_background.Get())
        background->SetColor(m_isOn ? m_enabledColor : m_disabledColor);
}

// --- ClickableLink ---------------------------------------------------------------

void ClickableLink::Awake() {
    auto* button = GetGameObject().GetComponent<platform::ui::Button>();
    if (!button) return;
    // Shared by the two handlers below: the press writes the position, the click reads it. So the
    // link is chosen by where the press began, as the touch may be gone by the time of the click.
    auto pressedAt = std::make_shared<glm::vec2>(0.0f);
    m_click = button->OnPointerDown.Connect([this, pressedAt] {
        const platform::Input& input = GetEngine().GetInput();
        *pressedAt = input.TouchCount() > 0 ? input.GetTouch(0).Position : input.PointerPosition();
    });
    button->OnClick += [this, pressedAt] {
        // The link is empty for a point outside the text's area.
        // PrivacySettingsWindowController::Initialize supplies m_opener; without one a click opens
        // nothing.
        const std::string link = LinkAt(*pressedAt);
        if (!link.empty() && m_opener) m_opener->Open(link);
    };
}

// Finds the link by line alone: the distance of the press from the top edge gives the line, and
// where along the line it fell is not looked at. That needs the text aligned to the top and one
// link to a line; a name that wraps would shift the lines after it.
std::string ClickableLink::LinkAt(glm::vec2 screenPosition) const {
    const auto* text = GetGameObject().GetComponent<platform::ui::Text>();
    const auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>();
    const auto* canvas = GetGameObject().GetComponentInParent<platform::ui::Canvas>();
    if (!text || !rect || !canvas) return {};
    const platform::Rect area = rect->GetWorldRect();
    const glm::vec2 at = canvas->ScreenToCanvas(screenPosition);
    // Also keeps fromTop from going negative before the cast to an unsigned type.
    if (!area.Contains(at)) return {};
    const float fromTop = area.Y + area.Height - at.y;
    const auto line = static_cast<size_t>(std::floor(fromTop / (float(text->FontSize()) * kLineHeightEm)));
    return platform::ui::ParseRichText(text->GetText()).LinkOnLine(line);
}

// --- Templates -------------------------------------------------------------------

GdprInterfaceView BuildConsentPopup(GameObject& root) {
    GameObject& card = Root(root);
    GdprInterfaceView view;
    auto& welcome = Label(card, "WelcomeText", "Welcome to", At({0.5f, 1.0f}, {0.0f, -170.0f}, {900.0f, 240.0f}), 56);
    // Needed for the color and size tags that Initialize adds with the product name.
    welcome.SetRichText(true);
    view.WelcomeText = platform::Ref<platform::ui::Text>(&welcome);
    // This label and the policy label start empty; GdprInterfaceController::Initialize puts the
    // texts in.
    auto& explanation = Label(card, "ExplanationText", "", At({0.5f, 0.72f}, {0.0f, 0.0f}, {880.0f, 260.0f}), 34);
    view.ExplanationText = platform::Ref<platform::ui::Text>(&explanation);
    auto& policy = Label(card, "PrivacyPolicyText", "", At({0.5f, 0.52f}, {0.0f, 0.0f}, {880.0f, 260.0f}), 34);
    view.PrivacyPolicyText = platform::Ref<platform::ui::Text>(&policy);
    view.OpenTermsOfUse = ButtonOf(ButtonWithLabel(card, "ConsentTermsButton", "Terms of Use",
                                                   At({0.28f, 0.36f}, {0.0f, 0.0f}, {400.0f, 90.0f}), kCard, {}, 36));
    view.OpenPrivacyPolicy = ButtonOf(ButtonWithLabel(card, "ConsentPrivacyButton", "Privacy Policy",
                                                      At({0.72f, 0.36f}, {0.0f, 0.0f}, {400.0f, 90.0f}), kCard, {}, 36));
    view.AcceptPrivacyPolicy =
        Toggle(card, "ConsentToggle", "I accept the Terms of Use and the Privacy Policy", {0.5f, 0.25f});
    view.ConfirmButton = ButtonOf(ButtonWithLabel(card, "ConsentConfirmButton", "ACCEPT",
                                                  At({0.5f, 0.12f}, {0.0f, 0.0f}, {520.0f, 150.0f}), kGreen, {}, 56));
    view.LearnMoreButton = ButtonOf(ButtonWithLabel(card, "ConsentLearnMoreButton", "Learn more",
                                                    At({0.5f, 0.03f}, {0.0f, 0.0f}, {400.0f, 80.0f}), kCard, {}, 32));
    return view;
}

PrivacySettingsWindowView BuildPrivacySettingsWindow(GameObject& root) {
    GameObject& card = Root(root);
    PrivacySettingsWindowView view;
    Label(card, "Title", "PRIVACY SETTINGS", At({0.5f, 1.0f}, {0.0f, -110.0f}, {900.0f, 120.0f}), 60);
    view.ShareAdvertisementDataToggle = Toggle(card, "AdsDataToggle", "Share advertisement data", {0.5f, 0.82f});
    // Makes the label for one partner list. Rich text is on for the link tags, and the upper
    // alignment gives LinkAt the edge it counts lines from.
    auto linksText = [&card](const char* name, float y) -> platform::ui::Text& {
        auto& text = Label(card, name, "", At({0.5f, y}, {0.0f, 0.0f}, {860.0f, 260.0f}), 34);
        text.SetRichText(true);
        text.SetAlignment(platform::ui::TextAlignment::UpperLeft);
        text.SetColor(kLink);
        // The text must catch the pointer itself, and the Button has to be there before
        // ClickableLink, whose Awake gives up without one.
        text.SetRaycastTarget(true);
        text.GetGameObject().AddComponent<platform::ui::Button>();
        text.GetGameObject().AddComponent<ClickableLink>();
        return text;
    };
    view.AdsPartnersLinks = linksText("AdsPartnersLinks", 0.68f);
    view.ShareAnalyticsAndSupportDataToggle =
        Toggle(card, "AnalyticsDataToggle", "Share analytics and support data", {0.5f, 0.52f});
    view.AnalyticsPartnersLinks = linksText("AnalyticsPartnersLinks", 0.38f);
    view.SaveMyChoicesButton = ButtonOf(ButtonWithLabel(card, "SaveMyChoicesButton", "SAVE MY CHOICES",
                                                        At({0.5f, 0.16f}, {0.0f, 0.0f}, {560.0f, 140.0f}), kGreen, {}, 48));
    view.BackToSettingsButton = ButtonOf(ButtonWithLabel(card, "BackToSettingsButton", "BACK",
                                                         At({0.5f, 0.05f}, {0.0f, 0.0f}, {360.0f, 100.0f}), kGrey, {}, 40));
    // Stretched over the whole card and added last, so it covers the choices while it is active.
    GameObject& confirm = Picture(card, "ConfirmationScreen", Stretch(), kCard);
    Label(confirm, "Warning", "Without these choices the ads you see are less relevant to you. Are you sure?",
          At({0.5f, 0.65f}, {0.0f, 0.0f}, {860.0f, 300.0f}), 44);
    view.ConfirmChangesButton = ButtonOf(ButtonWithLabel(confirm, "ConfirmChangesButton", "CONFIRM",
                                                         At({0.5f, 0.35f}, {0.0f, 0.0f}, {480.0f, 140.0f}), kGreen, {}, 48));
    view.BackToChoicesButton = ButtonOf(ButtonWithLabel(confirm, "BackToChoicesButton", "BACK",
                                                        At({0.5f, 0.2f}, {0.0f, 0.0f}, {360.0f, 100.0f}), kGrey, {}, 40));
    confirm.SetActive(false);
    view.ConfirmationScreen = confirm.GetHandle();
    return view;
}

// --- The popup ---------------------------------------------------------------------

GdprInterfaceController::GdprInterfaceController(GameObject& popup, GdprInterfaceView view,
                                                 GdprController& controller, platform::os::IUrlOpener* opener,
                                                 std::string productName)
    : m_popup(popup.GetHandle()),
      m_view(std::move(view)),
      m_controller(controller),
      m_opener(opener),
      m_productName(std::move(productName)) {}

// Expects GetGdprState to have stored the dialog type, since the event at the end is named after
// it. To be run once for a popup: the product name is appended to the label's present text, so
// another run would add it again.
void GdprInterfaceController::Initialize(const std::string& ageWord) {
    platform::ui::Button* confirm = m_view.ConfirmButton.Get();
    // The accept button is live, and looks it, only while the toggle is on.
    auto enable = [](platform::ui::Button* button, bool on) {
        if (!button) return;
        button->SetInteractable(on);
        if (auto* image = button->GetGameObject().GetComponent<platform::ui::Image>()) image->SetColor(on ? kGreen : kGrey);
    };
    if (CustomToggle* toggle = m_view.AcceptPrivacyPolicy.Get()) {
        // Sets the button for the toggle's starting state, as the signal tells only of later
        // SetIsOn calls.
        enable(confirm, toggle->IsOn());
        m_toggle = toggle->onValueChanged.Connect([confirm = m_view.ConfirmButton, enable](bool on) { enable(confirm.Get(), on); });
    }
    if (confirm)
        m_confirm = confirm->OnClick.Connect([this] {
            // Accepting turns both choices on; the player can turn them off later in the settings
            // window.
            m_controller.AcceptPrivacyPolicy(true, true);
            if (GameObject* popup = m_popup.Get()) popup->GetEngine().Destroy(*popup);
        });
    const std::string terms = m_controller.Links().TermsOfUseLink();
    const std::string privacy = m_controller.Links().PrivacyPolicyLink();
    if (auto* button = m_view.OpenTermsOfUse.Get())
        m_terms = button->OnClick.Connect([this, terms] {
            if (m_opener) m_opener->Open(terms);
            m_controller.SendEvent(GdprController::POPUP_TERMS);
        });
    // Shared by the privacy and the "Learn more" buttons; unlike the terms button, neither sends
    // an event.
    auto openPrivacy = [this, privacy] {
        if (m_opener) m_opener->Open(privacy);
    };
    if (auto* button = m_view.OpenPrivacyPolicy.Get()) m_privacy = button->OnClick.Connect(openPrivacy);
    if (auto* button = m_view.LearnMoreButton.Get()) m_learnMore = button->OnClick.Connect(openPrivacy);
    if (auto* welcome = m_view.WelcomeText.Get())
        welcome->SetText(welcome->GetText() + "\n<color=#4CD964><size=80>" + m_productName);
    if (auto* explanation = m_view.ExplanationText.Get()) explanation->SetText(m_controller.Links().ExplanationText);
    if (auto* policy = m_view.PrivacyPolicyText.Get()) {
        std::string text = m_controller.Links().PrivacyPolicyDescription;
        // Fills in the age word at every placeholder, which is 5 characters long; with an empty
        // word the placeholder just disappears.
        for (size_t at; (at = text.find("<age>")) != std::string::npos;) text.replace(at, 5, ageWord);
        policy->SetText(text);
    }
    m_controller.SendEvent(GdprController::POPUP_SHOW);
}

// --- The settings window -------------------------------------------------------------

PrivacySettingsWindowController::PrivacySettingsWindowController(GameObject& window, PrivacySettingsWindowView view,
                                                                 GdprController& controller,
                                                                 platform::os::IUrlOpener* opener)
    : m_window(window.GetHandle()), m_view(std::move(view)), m_controller(controller), m_opener(opener) {}

void PrivacySettingsWindowController::Initialize() {
    auto fill = [this](const platform::Ref<platform::ui::Text>& ref, const std::vector<LinkContainer>& links) {
        platform::ui::Text* text = ref.Get();
        if (!text) return;
        std::string value;
        for (const LinkContainer& link : links) value += "<link=\"" + link.Url + "\">" + link.Name + "</link> \n";
        text->SetText(value);
        if (auto* clickable = text->GetGameObject().GetComponent<ClickableLink>()) clickable->m_opener = m_opener;
    };
    fill(m_view.AdsPartnersLinks, m_controller.Links().AdvertisementPartnersURLs);
    fill(m_view.AnalyticsPartnersLinks, m_controller.Links().AnalyticsAndSupportPartnersURLs);
    if (auto* b = m_view.SaveMyChoicesButton.Get()) m_save = b->OnClick.Connect([this] { SaveMyChoices(); });
    if (auto* b = m_view.BackToSettingsButton.Get()) m_backToSettings = b->OnClick.Connect([this] { Close(); });
    // Returns to the toggles as the player left them; nothing is stored or reset.
    if (auto* b = m_view.BackToChoicesButton.Get())
        m_backToChoices = b->OnClick.Connect([this] {
            if (GameObject* screen = m_view.ConfirmationScreen.Get()) screen->SetActive(false);
        });
    if (auto* b = m_view.ConfirmChangesButton.Get())
        m_confirmChanges = b->OnClick.Connect([this] {
            Apply();
            if (GameObject* screen = m_view.ConfirmationScreen.Get()) screen->SetActive(false);
            Close();
        });
}

void PrivacySettingsWindowController::Show() {
    GameObject* window = m_window.Get();
    if (!window) return;
    window->SetActive(true);
    // The stored choices overwrite whatever the toggles held, so changes left unsaved with BACK
    // are gone at the next opening.
    if (CustomToggle* ads = m_view.ShareAdvertisementDataToggle.Get())
        ads->SetIsOn(m_controller.Model().ShareAdvertisementData());
    if (CustomToggle* analytics = m_view.ShareAnalyticsAndSupportDataToggle.Get())
        analytics->SetIsOn(m_controller.Model().ShareAnalyticsAndSupportData());
}

// Hides the window instead of destroying it, because GdprRoot keeps it for the next Show.
void PrivacySettingsWindowController::Close() {
    if (GameObject* window = m_window.Get()) window->SetActive(false);
}

void PrivacySettingsWindowController::SaveMyChoices() {
    const CustomToggle* ads = m_view.ShareAdvertisementDataToggle.Get();
    const CustomToggle* analytics = m_view.ShareAnalyticsAndSupportDataToggle.Get();
    // Only with both on are the choices saved at once. With ads on and analytics off, say, the
    // confirmation screen opens and nothing is stored until ConfirmChangesButton is clicked; a
    // missing toggle leads there too.
    if (ads && analytics && ads->IsOn() && analytics->IsOn()) {
        Apply();
        Close();
        return;
    }
    if (GameObject* screen = m_view.ConfirmationScreen.Get()) screen->SetActive(true);
}

void PrivacySettingsWindowController::Apply() {
    GdprModel& model = m_controller.Model();
    // The Notify setter raises the changed signal, through which GdprController tells the ads
    // service, and then stores the choice. The plain setter would store it without the service
    // hearing of it.
    if (const CustomToggle* ads = m_view.ShareAdvertisementDataToggle.Get())
        model.SetShareAdvertisementDataNotify(ads->IsOn());
    if (const CustomToggle* analytics = m_view.ShareAnalyticsAndSupportDataToggle.Get())
        model.SetShareAnalyticsAndSupportDataNotify(analytics->IsOn());
    auto onOff = [](bool value) { return std::string(value ? "on" : "off"); };
    // Reads the choices back from the model, so it must follow the setters; otherwise the event
    // would report the previous ones.
    m_controller.SendEvent(GdprController::SETTINGS_SAVED, {{"source", "settings"},
                                                            {"advertising", onOff(model.ShareAdvertisementData())},
                                                            {"analytics", onOff(model.ShareAnalyticsAndSupportData())}});
}

}  // namespace services
