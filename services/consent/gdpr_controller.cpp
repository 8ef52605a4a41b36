/*
 * Turns consent into calls on the ads and analytics services, which are told Enabled or Disabled.
 * An acceptance passes both choices at once, while a change in the settings window passes one
 * through the model's changed signals; when no dialog applies, GetGdprState makes the calls
 * itself. Initialize must run before the signals reach the controller, and the model has to
 * outlive it, as only a reference is kept.
 */
#include "services/consent/gdpr_controller.h"

#include "core/contracts/analytics_status.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/geo/geo_data.h"
#include "platform/log/log.h"
#include "services/consent/gdpr_model.h"
#include "services/consent/gdpr_settings.h"

namespace services {

namespace {

core::AnalyticsStatus StatusOf(bool share) {
    return share ? core::AnalyticsStatus::Enabled : core::AnalyticsStatus::Disabled;
}

}  // namespace

GdprController::GdprController(GdprLinksSettings& links, GdprModel& model, core::IAnalytics* analytics,
                               core::IAds* ads, core::GeoData* geo)
    : m_gdprLinksSettings(links), m_gdprModel(model), m_analytics(analytics), m_ads(ads), m_geoData(geo) {}

void GdprController::Initialize() {
    m_adsChanged = m_gdprModel.ShareAdvertisementDataChanged.Connect([this](bool share) { SetAdsStatus(share); });
    m_analyticsChanged =
        m_gdprModel.ShareAnalyticsDataChanged.Connect([this](bool share) { SetAnalyticsStatus(share); });
    m_accepted = m_gdprModel.OnPrivacyPolicyAccepted([this](bool ads, bool analytics) { OnPrivacyPolicyAccepted(ads, analytics); });
}

// The handlers capture this, so they must be gone from the model before the controller is.
void GdprController::Dispose() {
    m_accepted.Reset();
    m_adsChanged.Reset();
    m_analyticsChanged.Reset();
}

void GdprController::SetAdsStatus(bool share) {
    if (m_ads) m_ads->OnShareAdsDataValueSet(StatusOf(share));
}

void GdprController::SetAnalyticsStatus(bool share) {
    if (m_analytics) m_analytics->OnShareAnalyticsDataValueSet(StatusOf(share));
}

void GdprController::OnPrivacyPolicyAccepted(bool ads, bool analytics) {
    SetAdsStatus(ads);
    SetAnalyticsStatus(analytics);
    PrivacyPolicyAccepted.Raise();
}

bool GdprController::SettingsAvailable() const {
    return m_gdprModel.DialogShown() && m_gdprModel.AcceptPrivacyPolicy();
}

bool GdprController::GetGdprState() {
    // DialogShown tests only that the key exists, so a popup that was shown but not accepted is
    // asked again.
    if (m_gdprModel.DialogShown() && m_gdprModel.AcceptPrivacyPolicy()) return false;
    if (!m_geoData || !m_geoData->IsInited) {
        // No answer: the defaults of the geo record stand for it, so the events and the age
        // word name a dialog rather than nothing.
        const core::GeoData defaults;
        m_gdprModel.SetDialogType(defaults.DialogType);
        m_gdprModel.MinAge = defaults.MinAge;
        m_gdprModel.SetDialogShown(true);
        return true;
    }
    // Nothing is stored on this path, so the next call asks the geo record again.
    if (m_geoData->DialogType.empty() || m_geoData->DialogType == "none") {
        SetAdsStatus(true);
        SetAnalyticsStatus(true);
        return false;
    }
    m_gdprModel.SetDialogType(m_geoData->DialogType);
    m_gdprModel.SetDialogShown(true);
    m_gdprModel.MinAge = m_geoData->MinAge;
    return true;
}

void GdprController::AcceptPrivacyPolicy(bool shareAds, bool shareAnalytics) {
    // Both choices go in before the acceptance, because SetAcceptPrivacyPolicy reads them back
    // from the store for its listeners; set later, they would be missed.
    m_gdprModel.SetShareAdvertisementData(shareAds);
    m_gdprModel.SetShareAnalyticsAndSupportData(shareAnalytics);
    m_gdprModel.SetAcceptPrivacyPolicy(true);
    SendEvent(POPUP_ACCEPT);
}

void GdprController::SendEvent(const std::string& suffix,
                               const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (!m_analytics) return;
    core::AnalyticsParameters values;
    for (const auto& [key, value] : parameters) values[key] = value;
    // A stored type of "abc" and POPUP_SHOW give the event "abc_popup_show".
    m_analytics->CustomEvent(m_gdprModel.DialogType() + suffix, &values, core::AnalyticsType::Amplitude, false);
}

}  // namespace services
