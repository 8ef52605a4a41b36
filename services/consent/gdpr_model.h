#pragma once
// The player's consent, kept in the preference store: whether the dialog was decided on,
// the acceptance of the privacy policy and the two choices (advertisement data, analytics
// and support data), and the dialog type the geo answer gave. Booleans are stored as 1 and
// 0 and read as true only for 1.

#include <functional>
#include <string>
#include <vector>

#include "platform/common/subscription.h"
#include "platform/signal/signal.h"

namespace platform::prefs {
class IPreferences;
}

namespace services {

class IDataStorage {
public:
    virtual ~IDataStorage() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

class PreferenceDataStorage final : public IDataStorage {
public:
    explicit PreferenceDataStorage(platform::prefs::IPreferences& prefs) : m_prefs(prefs) {}
    bool HasKey(const std::string& key) const override;
    void SetBool(const std::string& key, bool value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool GetBool(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

private:
    platform::prefs::IPreferences& m_prefs;
};

class GdprModel {
public:
    const std::string dialogshown = "DialogShown";
    const std::string shareanalyticsandsupportdata = "ShareAnalyticsAndSupportData";
    const std::string shareadvertisementdata = "ShareAdvertisementData";
    const std::string acceptprivacypolicy = "AcceptPrivacyPolicy";
    const std::string firstrun = "FirstRun";
    const std::string dialogtype = "DialogType";

    explicit GdprModel(IDataStorage& storage) : dataStorage(storage) {}

    bool DialogShown() const { return dataStorage.HasKey(dialogshown); }
    void SetDialogShown(bool value) { dataStorage.SetBool(dialogshown, value); }
    std::string DialogType() const { return dataStorage.GetString(dialogtype); }
    void SetDialogType(const std::string& value) { dataStorage.SetString(dialogtype, value); }
    bool ShareAdvertisementData() const { return dataStorage.GetBool(shareadvertisementdata); }
    void SetShareAdvertisementData(bool value) { dataStorage.SetBool(shareadvertisementdata, value); }
    bool ShareAnalyticsAndSupportData() const { return dataStorage.GetBool(shareanalyticsandsupportdata); }
    void SetShareAnalyticsAndSupportData(bool value) { dataStorage.SetBool(shareanalyticsandsupportdata, value); }
    bool AcceptPrivacyPolicy() const { return dataStorage.GetBool(acceptprivacypolicy); }
    // Stores it, then tells who listens the two stored choices.
    void SetAcceptPrivacyPolicy(bool value);
    // The changed event first, then the stored value.
    void SetShareAdvertisementDataNotify(bool value);
    void SetShareAnalyticsAndSupportDataNotify(bool value);
    // True exactly when "FirstRun" did not exist; the first read creates it.
    bool FirstRun();

    int MinAge = 0;

    // A handler added once the policy is accepted is called at once with the stored choices.
    platform::Subscription OnPrivacyPolicyAccepted(std::function<void(bool ads, bool analytics)> handler);
    platform::Signal<bool> ShareAdvertisementDataChanged;
    platform::Signal<bool> ShareAnalyticsDataChanged;

    IDataStorage& dataStorage;

private:
    platform::Signal<bool, bool> m_privacyPolicyAccepted;
};

}  // namespace services
