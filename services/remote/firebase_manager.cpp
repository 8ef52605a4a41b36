/*
 * Drives the remote configuration from the SDK's dependency check through the token requests to
 * the fetch, publishing each stage as an observable value. Mapping is a separate step:
 * UpdateConfigs must be called to write the values onto the loaded configs, and it reports through
 * two events. SDK callbacks may arrive late, so each one first checks that the manager still
 * exists.
 */
#include "services/remote/firebase_manager.h"

#include <exception>
#include <optional>
#include <vector>

#include "core/contracts/i_analytics.h"
#include "core/remote/remote_config.h"
#include "platform/analytics/remote_config_sdk.h"
#include "platform/log/log.h"
#include "platform/prefs/i_preferences.h"
#include "services/remote/config_mapper.h"
#include "services/remote/firebase_config.h"

namespace services {

FirebaseManager::FirebaseManager(FirebaseConfig& config, platform::analytics::IRemoteConfigSdk& sdk,
                                 platform::prefs::IPreferences* prefs, core::IAnalytics* analytics)
    : m_config(config), m_sdk(sdk), m_prefs(prefs), m_analytics(analytics) {}

bool FirebaseManager::IsRemoteConfigEnable() const { return m_config.IsRemoteConfigEnable; }

// Empty until the SDK is ready, so an empty result does not prove that the player has no group.
std::string FirebaseManager::GroupID() const { return IsReady.Value() ? GetConfig(m_config.GroupIdKey) : std::string(); }

std::string FirebaseManager::GetConfig(const std::string& key) const { return m_sdk.GetValue(key); }

std::string FirebaseManager::GetDefaultConfig(const std::string& key) const {
    const auto it = m_defaultConfigs.find(key);
    return it == m_defaultConfigs.end() ? std::string() : it->second;
}

void FirebaseManager::Initialize() {
    // The callback holds only a weak reference: it does not prolong the manager's life, and lock()
    // yields null once the manager is gone, before any member is used.
    const std::weak_ptr<bool> alive = m_alive;
    m_sdk.CheckDependencies([this, alive](bool available, const std::string& status) {
        if (alive.lock()) OnDependencies(available, status);
    });
}

void FirebaseManager::OnDependencies(bool available, const std::string& status) {
    const std::weak_ptr<bool> alive = m_alive;
    if (!available) {
        platform::Log::Warning(platform::Str("Remote configuration: the SDK cannot start (", status, ")"));
        IsReady.SetValue(false);
        // Also set to true when nothing was received, so that code waiting on the identifiers is
        // released.
        IsDeviceTokenReceived.SetValue(true);
        IsAnalyticsIdReceived.SetValue(true);
        // No fetch will ever be tried: say so, so that start-up does not wait for it.
        IsFetchTried.SetValue(true);
        return;
    }
    IsReady.SetValue(true);
    try {
        if (m_sdk.HasDeviceIdentifiers()) {
            m_sdk.RequestDeviceToken([this, alive](std::optional<std::string> token) {
                // Without a token nothing is stored and the flag is not set.
                if (!alive.lock() || !token) return;
                if (m_prefs) m_prefs->SetString(DeviceTokenKey, *token);
                IsDeviceTokenReceived.SetValue(true);
            });
            m_sdk.RequestAnalyticsInstanceId([this, alive](std::optional<std::string> id) {
                if (!alive.lock() || !id) return;
                if (m_prefs) m_prefs->SetString(AnalyticsInstanceIdKey, *id);
                IsAnalyticsIdReceived.SetValue(true);
            });
        } else {
            IsDeviceTokenReceived.SetValue(true);
            IsAnalyticsIdReceived.SetValue(true);
        }
    } catch (const std::exception& error) {
        platform::Log::Error(platform::Str("Remote configuration: obtaining the SDK's app failed: ", error.what()));
        // Takes back the readiness announced above and releases the waiters, since no fetch will
        // follow.
        IsReady.SetValue(false);
        IsFetchTried.SetValue(true);
        IsDeviceTokenReceived.SetValue(true);
        IsAnalyticsIdReceived.SetValue(true);
    }
    // False here only after the failure path above, as the unavailable case has already returned.
    if (!IsReady.Value()) return;
    // The token's value is ignored; its arrival, even as an empty optional, is what starts the
    // fetch.
    m_sdk.RequestInstallationToken([this, alive](std::optional<std::string>) {
        if (alive.lock() && IsRemoteConfigEnable()) Fetch();
    });
}

void FirebaseManager::Fetch() {
    const std::weak_ptr<bool> alive = m_alive;
    m_sdk.FetchAndActivate([this, alive](bool fetched) {
        if (!alive.lock()) return;
        // Set before IsFetchTried, so whoever reacts to the latter already finds the outcome here.
        IsFetched.SetValue(fetched);
        if (fetched) {
            // Read straight after activation: a fetched group "b" sends ab_segment with
            // segment_name "b", while an empty group sends no event.
            const std::string group = GetConfig(m_config.GroupIdKey);
            if (!group.empty() && m_analytics) {
                const core::AnalyticsParameters parameters{{"segment_name", group}};
                m_analytics->CustomEvent("ab_segment", &parameters, core::AnalyticsType::Amplitude, false);
            }
        }
        // Reached after a failed fetch too; it says the attempt is over, not that it succeeded.
        IsFetchTried.SetValue(true);
    });
}

void FirebaseManager::UpdateConfigs(bool isTimeOut) {
    if (!IsRemoteConfigEnable()) return;
    // A copy: a config made or dropped while mapping does not disturb the walk.
    const std::vector<core::RemoteConfig*> configs = core::RemoteConfig::Loaded();
    int taken = 0;
    // Issues are raised from inside this loop, one for each field that fell back to an earlier
    // value.
    for (core::RemoteConfig* config : configs) taken += ConfigMapper::SetRemappedData(*config, *this);
    if (IsReady.Value())
        platform::Log::Info(platform::Str("Remote configuration: ", taken, taken == 1 ? " value" : " values",
                                          " applied", isTimeOut ? " (after waiting in vain)" : ""));
    // Comes after the whole loop, so listeners see the complete set of issues. It is raised even
    // when the SDK is not ready and nothing was mapped, which lets a timed-out wait still be
    // reported.
    EventOnConfigUpdated.Raise(isTimeOut);
}

void FirebaseManager::HandleRemoteConfigIssue(const std::string& parameterName, const std::string& receivedValue,
                                              const std::string& appliedValue) {
    // These key names are the ones FirebaseEventsHandler looks up; a renamed key would show there
    // as an empty value.
    const Issue issue{{"parameter_name", parameterName},
                      {"received_value", receivedValue},
                      {"applied_value", appliedValue}};
    EventOnConfigIssue.Raise(issue);
}

}  // namespace services
