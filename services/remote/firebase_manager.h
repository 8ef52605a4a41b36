#pragma once
// Owns the remote-configuration SDK: starts it when the project is built, asks for the
// device identifiers where the device has them (kept in the preference store for the
// user-acquisition events, never logged), fetches and activates the remote values and
// reports the player's A/B segment ("ab_segment"). UpdateConfigs writes the remote values
// onto every loaded remote config (ConfigMapper), keeping per key the last value of this
// run that parsed.

#include <map>
#include <memory>
#include <string>

#include "platform/di/initializable.h"
#include "platform/di/inject.h"
#include "platform/rx/reactive_property.h"
#include "platform/signal/signal.h"

namespace core {
class IAnalytics;
}
namespace platform::analytics {
class IRemoteConfigSdk;
}
namespace platform::prefs {
class IPreferences;
}

namespace services {

struct FirebaseConfig;

class FirebaseManager final : public platform::di::IInitializable {
public:
    static constexpr const char* DeviceTokenKey = "firebase_device_token";
    static constexpr const char* AnalyticsInstanceIdKey = "firebase_analytics_instance_id";
    using Issue = std::map<std::string, std::string>;  // "parameter_name", "received_value", "applied_value"

    using Inject = platform::di::Inject<FirebaseConfig, platform::analytics::IRemoteConfigSdk,
                                        platform::di::Optional<platform::prefs::IPreferences>,
                                        platform::di::Optional<core::IAnalytics>>;
    FirebaseManager(FirebaseConfig& config, platform::analytics::IRemoteConfigSdk& sdk,
                    platform::prefs::IPreferences* prefs, core::IAnalytics* analytics);

    // The SDK starts when the container is built.
    void Initialize() override;

    const FirebaseConfig& Config() const { return m_config; }
    bool IsRemoteConfigEnable() const;
    // The remote value of the group key once ready, else empty.
    std::string GroupID() const;

    platform::rx::ReactiveProperty<bool> IsReady{false};
    platform::rx::ReactiveProperty<bool> IsFetched{false};
    platform::rx::ReactiveProperty<bool> IsFetchTried{false};
    platform::rx::ReactiveProperty<bool> IsDeviceTokenReceived{false};
    platform::rx::ReactiveProperty<bool> IsAnalyticsIdReceived{false};

    // The mapping ran; true when it ran because the wait timed out.
    platform::Signal<bool> EventOnConfigUpdated;
    platform::Signal<const Issue&> EventOnConfigIssue;

    std::string GetConfig(const std::string& key) const;
    void UpdateConfigs(bool isTimeOut);
    void SetDefaultValue(const std::string& key, const std::string& value) { m_defaultConfigs[key] = value; }
    std::string GetDefaultConfig(const std::string& key) const;
    void HandleRemoteConfigIssue(const std::string& parameterName, const std::string& receivedValue,
                                 const std::string& appliedValue);

private:
    void OnDependencies(bool available, const std::string& status);
    void Fetch();

    FirebaseConfig& m_config;
    platform::analytics::IRemoteConfigSdk& m_sdk;
    platform::prefs::IPreferences* m_prefs;
    core::IAnalytics* m_analytics;
    std::map<std::string, std::string> m_defaultConfigs;
    // Answers that arrive after the manager is gone find this expired.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace services
