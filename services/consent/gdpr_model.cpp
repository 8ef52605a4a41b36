/*
 * Keeps consent in the preference store and tells listeners about it. Setters write through the
 * storage, which asks for a save, and the acceptance and the Notify setters raise a signal as
 * well. The getters read the store each time; MinAge alone is held in memory.
 */
#include "services/consent/gdpr_model.h"

#include "platform/prefs/i_preferences.h"

namespace services {

bool PreferenceDataStorage::HasKey(const std::string& key) const { return m_prefs.HasKey(key); }
// Consent is written to disk with the frame it was given in.
void PreferenceDataStorage::SetBool(const std::string& key, bool value) {
    m_prefs.SetInt(key, value ? 1 : 0);
    m_prefs.RequestSave();
}
void PreferenceDataStorage::SetString(const std::string& key, const std::string& value) {
    m_prefs.SetString(key, value);
    m_prefs.RequestSave();
}
bool PreferenceDataStorage::GetBool(const std::string& key) const { return m_prefs.GetInt(key, 0) == 1; }
std::string PreferenceDataStorage::GetString(const std::string& key) const { return m_prefs.GetString(key); }

void GdprModel::SetAcceptPrivacyPolicy(bool value) {
    dataStorage.SetBool(acceptprivacypolicy, value);
    m_privacyPolicyAccepted.Raise(ShareAdvertisementData(), ShareAnalyticsAndSupportData());
}

void GdprModel::SetShareAdvertisementDataNotify(bool value) {
    // A handler that reads the model here still finds the old choice; the new one is its argument.
    ShareAdvertisementDataChanged.Raise(value);
    SetShareAdvertisementData(value);
}

void GdprModel::SetShareAnalyticsAndSupportDataNotify(bool value) {
    ShareAnalyticsDataChanged.Raise(value);
    SetShareAnalyticsAndSupportData(value);
}

bool GdprModel::FirstRun() {
    if (dataStorage.HasKey(firstrun)) return false;
    dataStorage.SetBool(firstrun, true);
    return true;
}

platform::Subscription GdprModel::OnPrivacyPolicyAccepted(std::function<void(bool, bool)> handler) {
    // The handler runs before this returns and the caller gets an empty subscription, so a later
    // acceptance does not call it.
    if (AcceptPrivacyPolicy()) {
        handler(ShareAdvertisementData(), ShareAnalyticsAndSupportData());
        return {};
    }
    return m_privacyPolicyAccepted.Connect(std::move(handler));
}

}  // namespace services
