#pragma once
// The user-acquisition milestones: the install ("bi_install", then the store's referrer
// answer as "bi_install_aso"), the 1st, 3rd, 5th and 10th session, the first session of a
// day, the return after 24 hours, watched ads and finished levels, each sent once per
// install. It also adds "session_inhouse_id" and "is_online_session" to every event.

#include <vector>

#include "core/contracts/i_analytics.h"
#include "core/contracts/i_level_complete_listener.h"
#include "platform/common/disposable.h"
#include "platform/common/subscription.h"
#include "platform/di/initializable.h"
#include "platform/di/inject.h"

namespace core {
class IAds;
}
namespace platform {
class Engine;
}
namespace platform::analytics {
class IAttributionSdk;
class IInstallReferrer;
}  // namespace platform::analytics
namespace platform::prefs {
class IPreferences;
}

namespace services {

class AnalyticsModel;

class UAEventsController final : public platform::di::IInitializable,
                                 public platform::IDisposable,
                                 public core::ILevelCompleteListener {
public:
    using Inject = platform::di::Inject<core::IAds, core::IAnalytics, AnalyticsModel, platform::Engine,
                                        platform::di::Optional<platform::analytics::IAttributionSdk>,
                                        platform::di::Optional<platform::analytics::IInstallReferrer>,
                                        platform::di::Optional<platform::prefs::IPreferences>>;
    UAEventsController(core::IAds& ads, core::IAnalytics& analytics, AnalyticsModel& model, platform::Engine& engine,
                       platform::analytics::IAttributionSdk* attribution,
                       platform::analytics::IInstallReferrer* referrer, platform::prefs::IPreferences* prefs);
    ~UAEventsController() override;

    const std::vector<int> m_sessionsForLog{1, 3, 5, 10};
    const std::vector<int> m_setsForLog{1, 3, 7, 14, 30, 60};
    const std::vector<int> m_watchAdsForLog{1, 3, 5, 7, 10, 30, 50, 100};

    void Initialize() override;
    void Dispose() override;
    // The session starts (the start-up waiter runs it once).
    void Init();
    void OnLevelComplete(int levelNumber) override;
    void OnAdWatched();
    void CheckRetention();

private:
    void Send(const std::string& name, core::AnalyticsType type);
    void RequestInstallReferrer();

    core::IAds& m_ads;
    core::IAnalytics& m_analytics;
    AnalyticsModel& m_model;
    platform::Engine& m_engine;
    platform::analytics::IAttributionSdk* m_attribution;
    platform::analytics::IInstallReferrer* m_referrer;
    platform::prefs::IPreferences* m_prefs;
    std::vector<platform::Subscription> m_subscriptions;
    platform::Subscription m_pause;
    bool m_initialized = false;
};

}  // namespace services
