#pragma once
// Decides whether the consent popup shows, passes the player's choices on as consent
// statuses (advertisement data to the ads, analytics and support data to the analytics)
// and sends the consent events, each named after the stored dialog type.

#include <string>
#include <utility>
#include <vector>

#include "platform/common/subscription.h"
#include "platform/signal/signal.h"

namespace core {
class IAds;
class IAnalytics;
class GeoData;
}  // namespace core

namespace services {

class GdprModel;
struct GdprLinksSettings;

class GdprController {
public:
    static constexpr const char* POPUP_SHOW = "_popup_show";
    static constexpr const char* POPUP_ACCEPT = "_popup_accept";
    static constexpr const char* POPUP_TERMS = "_popup_terms";
    static constexpr const char* SETTINGS_SAVED = "_settings_saved";

    GdprController(GdprLinksSettings& links, GdprModel& model, core::IAnalytics* analytics, core::IAds* ads,
                   core::GeoData* geo);

    // Follows the model; an install that accepted earlier passes its choices on here.
    void Initialize();
    void Dispose();

    // Whether the popup must show; without a geo answer the geo defaults are taken.
    bool GetGdprState();
    void AcceptPrivacyPolicy(bool shareAds, bool shareAnalytics);
    bool SettingsAvailable() const;
    // type + suffix to the product analytics, without the default parameters.
    void SendEvent(const std::string& suffix, const std::vector<std::pair<std::string, std::string>>& parameters = {});

    GdprModel& Model() { return m_gdprModel; }
    GdprLinksSettings& Links() { return m_gdprLinksSettings; }

    platform::Signal<> PrivacyPolicyAccepted;

private:
    void OnPrivacyPolicyAccepted(bool ads, bool analytics);
    void SetAdsStatus(bool share);
    void SetAnalyticsStatus(bool share);

    GdprLinksSettings& m_gdprLinksSettings;
    GdprModel& m_gdprModel;
    core::IAnalytics* m_analytics;
    core::IAds* m_ads;
    core::GeoData* m_geoData;
    platform::Subscription m_accepted;
    platform::Subscription m_adsChanged;
    platform::Subscription m_analyticsChanged;
};

}  // namespace services
