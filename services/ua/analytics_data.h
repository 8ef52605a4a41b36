#pragma once
// The user-acquisition counters of this install, saved under "AnalyticsData": the first
// launch (UTC), the last day a first session of the day was counted (local), sessions,
// watched ads and finished levels with the highest milestone sent of each.

#include <string>

#include "core/storage/data_model.h"
#include "game/progress/local_date_time.h"
#include "services/analytics/analytics_user_source.h"

namespace services {

struct AnalyticsData {
    game::LocalDateTime m_firstLaunch;  // UTC digits
    game::LocalDateTime m_lastLaunch;   // local digits
    int m_loggedSession = 0;
    int m_sessionsCount = 0;
    int m_loggedSet = 0;
    int m_watchedAdsCount = 0;
    int m_loggedWatchedAds = 0;
    bool m_dayOneLongSessionSended = false;
    bool m_dayTwoLongSessionSended = false;
    bool m_dayThreeLongSessionSended = false;
    bool m_wasDay1Retention = false;

    template <class V>
    void Visit(V& v) {
        v("m_firstLaunch", m_firstLaunch);
        v("m_lastLaunch", m_lastLaunch);
        v("m_loggedSession", m_loggedSession);
        v("m_sessionsCount", m_sessionsCount);
        v("m_loggedSet", m_loggedSet);
        v("m_watchedAdsCount", m_watchedAdsCount);
        v("m_loggedWatchedAds", m_loggedWatchedAds);
        v("m_dayOneLongSessionSended", m_dayOneLongSessionSended);
        v("m_dayTwoLongSessionSended", m_dayTwoLongSessionSended);
        v("m_dayThreeLongSessionSended", m_dayThreeLongSessionSended);
        v("m_wasDay1Retention", m_wasDay1Retention);
    }
};

}  // namespace services

extern template class core::TypedDataModel<services::AnalyticsData>;

namespace platform {
class Engine;
}

namespace services {

class ConversionData;

// Loaded by the attribution waiter at start-up (not with the other data models). A record
// that is missing is a new install; one that cannot be read is kept aside by the storage and
// starts again from now, but it is not a new install.
class AnalyticsModel final : public core::TypedDataModel<AnalyticsData>, public IAnalyticsUserSource {
public:
    static constexpr const char* SavePath = "AnalyticsData";
    using Inject =
        platform::di::Inject<LoadFactory, SaveFactory, platform::Engine, platform::di::Optional<ConversionData>>;
    AnalyticsModel(LoadFactory& loads, SaveFactory& saves, platform::Engine& engine, ConversionData* conversion);

    std::string FullName() const override { return SavePath; }

    void Init();
    void SaveData();
    // The record was there but could not be read this start.
    bool WasUnreadable() const { return m_unreadable; }

    // IAnalyticsUserSource
    int64_t FirstLaunchSeconds() const override;
    std::string MediaSource() const override;

private:
    void StartFresh();

    platform::Engine& m_engine;
    ConversionData* m_conversion;
    bool m_unreadable = false;
};

}  // namespace services
