/*
 * Starts the social SDK without overlapping attempts and publishes the outcome through two
 * reactive properties.
 */
#include "services/analytics/facebook_manager.h"

#include "platform/log/log.h"

namespace services {

void FacebookManager::TryInit() {
    if (m_underInitialization) return;
    if (m_sdk.IsInitialized()) {
        m_sdk.ActivateApp();
        m_isInitialized.SetValue(true);
        return;
    }
    // Set before Init: if the SDK called back from within Init, setting it afterwards would undo
    // the reset and block later attempts.
    m_underInitialization = true;
    std::weak_ptr<int> alive = m_alive;
    m_sdk.Init(
        [this, alive] {
            if (alive.expired()) return;
            // Cleared before the check, so a failed start can be tried again.
            m_underInitialization = false;
            if (!m_sdk.IsInitialized()) {
                platform::Log::Warning("Failed to initialize the social SDK");
                return;
            }
            m_sdk.ActivateApp();
            m_isInitialized.SetValue(true);
        },
        [this, alive](bool gameShown) {
            if (!alive.expired()) m_isGameShown.SetValue(gameShown);
        });
}

}  // namespace services
