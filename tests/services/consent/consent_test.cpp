// Consent: whether the popup shows (the decision table), the popup's flow from its toggle to
// the statuses and events, the settings window's choices, the stored answer at the next
// start, the rich-text links, and which addresses a link may open.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/contracts/analytics_status.h"
#include "core/geo/geo_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/os/url_opener.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rich_text.h"
#include "services/consent/gdpr_controller.h"
#include "services/consent/gdpr_model.h"
#include "services/consent/gdpr_root.h"
#include "services/consent/gdpr_settings.h"
#include "services/consent/gdpr_views.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/memory_preferences.h"

namespace services {
namespace {

using core::AnalyticsStatus;

// Drives the consent model, controller and windows over in-memory preferences, with fakes that
// record statuses, events and opened addresses. The fixture builds the root object on first use;
// tests then click buttons found by object name and check what was stored and passed on. Stored
// choices are forwarded during that first build, so a test must prepare the model and geo data
// beforehand. The last two tests need no fixture and check the rich-text parser and the address
// filter directly.
class RecordingOpener final : public platform::os::IUrlOpener {
public:
    bool Open(const std::string& url) override {
        Opened.push_back(url);
        return true;
    }
    std::vector<std::string> Opened;
};

// GoogleTest builds a new fixture for each test, so preferences and recorded lists start empty. A
// test that loops over cases has to reset them itself.
class ConsentTest : public ::testing::Test {
protected:
    ConsentTest() {
        m_links.TermsOfUseURL = "https://example.com/terms";
        m_links.PrivacyPolicyURL = "https://example.com/privacy";
        m_links.PrivacyPolicyDescription = "You must be <age> or older.";
        m_links.AdvertisementPartnersURLs = {{"Ads One", "https://ads.example.com/1"}, {"Ads Two", "https://ads.example.com/2"}};
        // The <age> mark in the description is replaced by the word for the geo answer's minimum
        // age: 16 gives "You must be sixteen or older."
        m_ages.AgeWords = {{16, "sixteen"}, {13, "thirteen"}};
    }

    // The first call creates the component and runs Setup; later calls return the same one. Model
    // changes meant to look like an earlier start must come before that first call.
    GdprRoot& Root() {
        if (!m_root) {
            auto& object = m_engine.CreateGameObject("GdprRoot");
            m_root = &object.AddComponent<GdprRoot>();
            m_root->Setup(m_model, m_links, m_ages, &m_analytics, &m_ads, &m_geo, &m_opener, "Pencil Squad");
        }
        return *m_root;
    }
    // Null is returned both when no object has the name and when the object carries no Button.
    platform::ui::Button* Find(const char* name) {
        platform::GameObject* object = m_engine.Find(name).Get();
        return object ? object->GetComponent<platform::ui::Button>() : nullptr;
    }
    void Frame() { m_engine.Step(1.0f / 60.0f); }

    platform::Engine m_engine;
    test::MemoryPreferences m_prefs;
    // The model works on this storage and the storage on the preferences, so the three must stay
    // declared in this order.
    PreferenceDataStorage m_storage{m_prefs};
    GdprModel m_model{m_storage};
    GdprLinksSettings m_links;
    OfflineCountryLimitations m_ages;
    core::GeoData m_geo;
    test::FakeAds m_ads;
    test::RecordingAnalytics m_analytics;
    RecordingOpener m_opener;
    // Not owned here: the component belongs to a game object created by the engine. It stays null
    // until Root() has run.
    GdprRoot* m_root = nullptr;
};

TEST_F(ConsentTest, WhetherThePopupShows) {
    struct Case {
        const char* name;
        bool accepted;       // stored from an earlier start
        bool geoAnswered;
        const char* dialog;  // the geo answer's
        bool shows;
        const char* storedType;
        bool enabledAtOnce;  // statuses Enabled given without a popup
    };
    const Case cases[] = {
        {"accepted earlier", true, true, "gdpr", false, "gdpr", false},
        {"no geo answer: the geo defaults", false, false, "ccpa", true, "gdpr", false},
        {"a region without a dialog", false, true, "none", false, "", true},
        {"a region with a dialog", false, true, "ccpa", true, "ccpa", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_prefs.DeleteAll();
        m_ads.Statuses.clear();
        // An earlier acceptance is imitated by storing the dialog type, the shown flag and the
        // acceptance itself.
        if (c.accepted) {
            m_model.SetDialogType("gdpr");
            m_model.SetDialogShown(true);
            m_model.SetAcceptPrivacyPolicy(true);
        }
        core::GeoData geo;
        geo.IsInited = c.geoAnswered;
        geo.DialogType = c.dialog;
        geo.MinAge = 13;
        // The controller is built directly, without windows, so each row tests the decision alone.
        // In the second row the geo data says "ccpa" but is not initialised, so its dialog is
        // ignored and "gdpr" is stored.
        GdprController controller(m_links, m_model, &m_analytics, &m_ads, &geo);
        EXPECT_EQ(controller.GetGdprState(), c.shows);
        EXPECT_EQ(m_model.DialogType(), c.storedType);
        // The shown flag is set in three of the four rows; it stays false for the region without a
        // dialog.
        EXPECT_EQ(m_model.DialogShown(), c.accepted || c.shows);
        // Only the last status counts, and the emptiness check must come first because back() on
        // an empty vector is undefined.
        EXPECT_EQ(!m_ads.Statuses.empty() && m_ads.Statuses.back() == AnalyticsStatus::Enabled, c.enabledAtOnce);
    }
}

TEST_F(ConsentTest, ThePopupAcceptsOnlyOnceItsToggleIsOnAndPassesTheChoicesOn) {
    m_geo.IsInited = true;
    m_geo.DialogType = "gdpr";
    m_geo.MinAge = 16;
    int accepted = 0;
    // This call fills m_root, which the next line uses directly. The subscription is made before
    // the popup opens so that no acceptance is missed.
    Root();
    auto subscription = m_root->Controller()->PrivacyPolicyAccepted.Connect([&] { ++accepted; });
    ASSERT_TRUE(Root().CheckGdpr());
    EXPECT_EQ(m_analytics.Names(), (std::vector<std::string>{"gdpr_popup_show"}));
    platform::ui::Button* confirm = Find("ConsentConfirmButton");
    platform::ui::Button* toggle = Find("ConsentToggle");
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(toggle, nullptr);
    // Click returns false while the button cannot be used, so a refused click can be checked
    // without side effects.
    EXPECT_FALSE(confirm->Click()) << "not before the toggle is on";
    EXPECT_EQ(m_engine.Find("PrivacyPolicyText").Get()->GetComponent<platform::ui::Text>()->GetText(),
              "You must be sixteen or older.");
    // The terms can be read before the toggle is on, and doing so adds its own event between the
    // popup's show and accept events.
    ASSERT_TRUE(Find("ConsentTermsButton")->Click());
    EXPECT_EQ(m_opener.Opened, (std::vector<std::string>{"https://example.com/terms"}));
    ASSERT_TRUE(toggle->Click());
    ASSERT_TRUE(confirm->Click());
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(m_ads.Statuses, (std::vector<AnalyticsStatus>{AnalyticsStatus::Enabled}));
    EXPECT_EQ(m_analytics.Statuses, (std::vector<AnalyticsStatus>{AnalyticsStatus::Enabled}));
    EXPECT_EQ(m_analytics.Names(),
              (std::vector<std::string>{"gdpr_popup_show", "gdpr_popup_terms", "gdpr_popup_accept"}));
    EXPECT_EQ(m_prefs.GetInt("AcceptPrivacyPolicy"), 1);
    EXPECT_EQ(m_prefs.GetInt("ShareAdvertisementData"), 1);
    // The popup is looked up only after the engine has stepped a frame, in which its removal takes
    // effect.
    Frame();
    EXPECT_EQ(m_engine.Find("ConsentPopup").Get(), nullptr) << "the popup goes";
}

TEST_F(ConsentTest, ANextStartPassesTheStoredChoicesWhenTheControllerStarts) {
    // The two choices differ on purpose: ads must receive Disabled and analytics Enabled, so
    // swapping them would fail the test.
    m_model.SetShareAdvertisementData(false);
    m_model.SetShareAnalyticsAndSupportData(true);
    m_model.SetDialogShown(true);
    m_model.SetAcceptPrivacyPolicy(true);
    Root();
    EXPECT_EQ(m_ads.Statuses, (std::vector<AnalyticsStatus>{AnalyticsStatus::Disabled}));
    EXPECT_EQ(m_analytics.Statuses, (std::vector<AnalyticsStatus>{AnalyticsStatus::Enabled}));
    EXPECT_FALSE(Root().CheckGdpr());
    EXPECT_TRUE(Root().Controller()->SettingsAvailable());
}

TEST_F(ConsentTest, TheSettingsWindowAsksBeforeTurningAChoiceOff) {
    m_model.SetDialogType("gdpr");
    m_model.SetShareAdvertisementData(true);
    m_model.SetShareAnalyticsAndSupportData(true);
    m_model.SetDialogShown(true);
    m_model.SetAcceptPrivacyPolicy(true);
    Root().ShowPrivacySettings();
    // Building the root has already passed the stored choices on; clearing the list leaves only
    // what the confirmation sends.
    m_ads.Statuses.clear();
    ASSERT_TRUE(Find("AdsDataToggle")->Click());  // off
    // Saving with a choice switched from on to off opens the confirmation instead of storing. The
    // preference stays 1 until the confirm button is clicked, then becomes 0.
    ASSERT_TRUE(Find("SaveMyChoicesButton")->Click());
    ASSERT_TRUE(m_engine.Find("ConfirmationScreen").Get() != nullptr) << "the confirmation shows";
    EXPECT_EQ(m_prefs.GetInt("ShareAdvertisementData"), 1) << "nothing changed yet";
    ASSERT_TRUE(Find("ConfirmChangesButton")->Click());
    EXPECT_EQ(m_prefs.GetInt("ShareAdvertisementData"), 0);
    EXPECT_EQ(m_ads.Statuses, (std::vector<AnalyticsStatus>{AnalyticsStatus::Disabled}));
    ASSERT_FALSE(m_analytics.Events.empty());
    EXPECT_EQ(m_analytics.Texts().back(),
              R"(gdpr_settings_saved ("advertising": "off", "analytics": "on", "source": "settings"))");
    // The window is only deactivated, not destroyed, so it can still be queried here and shown
    // again below.
    EXPECT_FALSE(m_root->SettingsWindow()->ActiveSelf());
    // The partners' links, one per line, open the line's address.
    Root().ShowPrivacySettings();
    auto* links = m_engine.Find("AdsPartnersLinks").Get()->GetComponent<platform::ui::Text>();
    EXPECT_EQ(links->GetText(),
              "<link=\"https://ads.example.com/1\">Ads One</link> \n<link=\"https://ads.example.com/2\">Ads Two</link> \n");
}

TEST(RichText, TagsBecomeSpansOverThePlainText) {
    const platform::ui::RichText rich =
        platform::ui::ParseRichText("Hi\n<color=#4CD964><size=80>Game</size></color> <b>x</b>\n<link=\"https://a\">A</link>");
    // Known tags vanish from the plain text, while the unsupported <b> stays as ordinary
    // characters.
    EXPECT_EQ(rich.Plain, "Hi\nGame <b>x</b>\nA");
    ASSERT_TRUE(rich.ColorAt(3).has_value());
    // Positions count in the plain text: "Hi" and the line break take 0 to 2, so 3 is the "G" of
    // "Game". Its green part is hex D9, which is 217 of 255.
    EXPECT_NEAR(rich.ColorAt(3)->g, 217.0f / 255.0f, 1e-6);
    EXPECT_EQ(rich.SizeAt(3), 80);
    EXPECT_FALSE(rich.SizeAt(0).has_value());
    EXPECT_EQ(rich.LinkOnLine(2), "https://a");
    EXPECT_EQ(rich.LinkOnLine(0), "");
    EXPECT_EQ(rich.LinkOnLine(7), "");
    // An unreadable colour or a size of 0 leaves the opening tag in the text, yet the closing
    // colour tag is still removed.
    EXPECT_EQ(platform::ui::ParseRichText("<color=#zz>a</color> <size=0>b").Plain, "<color=#zz>a <size=0>b");
}

TEST(UrlOpener, OnlyWebAddressesWithoutBlanksAreOpened) {
    using platform::os::DesktopUrlOpener;
    EXPECT_TRUE(DesktopUrlOpener::IsWebAddress("https://example.com/privacy"));
    // The scheme is matched without regard to letter case.
    EXPECT_TRUE(DesktopUrlOpener::IsWebAddress("HTTP://example.com"));
    // Other schemes, an empty string and text without a scheme are refused, and so is a space or
    // line break, even at the very end of an https address.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "https://a\n",
                                "--help", "", "ftp://example.com"})
        EXPECT_FALSE(DesktopUrlOpener::IsWebAddress(refused)) << refused;
}

}  // namespace
}  // namespace services
