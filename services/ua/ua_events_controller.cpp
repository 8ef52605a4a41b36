/*
 * Turns sessions, ads, finished levels and elapsed time into milestone events, using the counters
 * in the saved model to avoid sending one twice. Initialize connects the ad signals and adds the
 * parameter filler; Init then counts the session, so the model has to be loaded by that time. Each
 * counter is paired with the highest milestone already sent, and the handlers save the model after
 * moving them. Dispose undoes what Initialize and Init connected.
 */
#include "services/ua/ua_events_controller.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/contracts/i_ads.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/analytics/install_referrer.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/net/reachability.h"
#include "platform/prefs/i_preferences.h"
#include "platform/text/format.h"
#include "services/remote/firebase_manager.h"
#include "services/ua/analytics_data.h"

namespace services {

namespace {

// Adds the session's two parameters to every event. A named type, so the controller can
// find its own filler again and take it out.
struct SessionFiller {
    // Compared as an identity in Dispose and not dereferenced here; Model is read on each call, so
    // it has to live as long as the filler is registered.
    const UAEventsController* Owner;
    const AnalyticsModel* Model;
    core::AnalyticsParameters operator()(core::AnalyticsParameters parameters) const {
        // Read when the event is filled, so events sent by Init after its increment carry the new
        // number: 1 for the first session.
        parameters["session_inhouse_id"] = static_cast<int64_t>(Model->Data().m_sessionsCount);
        parameters["is_online_session"] =
            platform::net::Reachability::Current() != platform::net::NetworkReachability::NotReachable;
        return parameters;
    }
};

// The calendar date of a local time.
std::chrono::year_month_day DateOf(platform::LocalTime time) {
    // Flooring to days drops the time of day: 23:59 and 00:01 two minutes later give different
    // dates.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(time)};
}

}  // namespace

UAEventsController::UAEventsController(core::IAds& ads, core::IAnalytics& analytics, AnalyticsModel& model,
                                       platform::Engine& engine, platform::analytics::IAttributionSdk* attribution,
                                       platform::analytics::IInstallReferrer* referrer,
                                       platform::prefs::IPreferences* prefs)
    : m_ads(ads),
      m_analytics(analytics),
      m_model(model),
      m_engine(engine),
      m_attribution(attribution),
      m_referrer(referrer),
      m_prefs(prefs) {}

UAEventsController::~UAEventsController() { Dispose(); }

void UAEventsController::Initialize() {
    if (m_initialized) return;
    m_initialized = true;
    platform::Log::Info("Initialize UAEvent");
    m_subscriptions.push_back(m_ads.EventRewardedVideoAdRewarded.Connect([this] { OnAdWatched(); }));
    m_subscriptions.push_back(m_ads.EventInterstitialAdClosed.Connect([this] { OnAdWatched(); }));
    // The filler holds raw pointers to this controller and its model, which is why Dispose has to
    // take it out of the shared list.
    m_analytics.ParametersFiller().push_back(SessionFiller{this, &m_model});
}

void UAEventsController::Dispose() {
    if (!m_initialized) return;
    m_initialized = false;
    m_subscriptions.clear();
    m_pause.Reset();
    auto& fillers = m_analytics.ParametersFiller();
    std::erase_if(fillers, [this](const core::IAnalytics::Filler& filler) {
        // target gives null for a filler of another type, so those stay; the Owner test spares the
        // filler of another controller.
        const auto* mine = filler.target<SessionFiller>();
        return mine && mine->Owner == this;
    });
}

void UAEventsController::Send(const std::string& name, core::AnalyticsType type) {
    m_analytics.CustomEvent(name, nullptr, type, false);
}

void UAEventsController::Init() {
    AnalyticsData& data = m_model.Data();
    // Taken before the increment, while a new install still has a count of 0. An unreadable record
    // may also start at 0 but must not report a second install.
    const bool firstSession = data.m_sessionsCount == 0 && !m_model.WasUnreadable();
    ++data.m_sessionsCount;
    if (firstSession) {
        const std::string deviceId = m_attribution ? m_attribution->DeviceId() : std::string();
        // A missing service leaves its value empty; the install event is sent all the same.
        const core::AnalyticsParameters install{
            {"appsflyer_device_id", deviceId},
            {"firebase_device_token", m_prefs ? m_prefs->GetString(FirebaseManager::DeviceTokenKey) : std::string()},
            {"firebase_app_instance_id",
             m_prefs ? m_prefs->GetString(FirebaseManager::AnalyticsInstanceIdKey) : std::string()}};
        m_analytics.CustomEvent("bi_install", &install, core::AnalyticsType::Amplitude, false);
        RequestInstallReferrer();
    }
    // With 1 already logged and the count now 3, the loop skips 1, sends "sessions_start_3" and
    // stops short of 5.
    for (const int m : m_sessionsForLog)
        if (data.m_loggedSession < m && m <= data.m_sessionsCount) {
            data.m_loggedSession = m;
            Send(platform::text::Format("sessions_start_{0}", m), core::AnalyticsType::All);
        }
    // Whole dates: the same day of another year is another day.
    const platform::LocalTime now = m_engine.GetTime().Now();
    // Compares dates, not elapsed hours: a session at 23:50 and the next at 00:10 count as two
    // days.
    if (DateOf(data.m_lastLaunch.ToLocalTime()) != DateOf(now)) {
        data.m_lastLaunch = game::LocalDateTime::FromLocalTime(now);
        Send("day_1_session", core::AnalyticsType::All);
    }
    CheckRetention();
    m_model.SaveData();
    // Connected after the session is counted, so a return to the foreground can send the retention
    // event without a restart; assigning the member replaces an earlier connection.
    m_pause = m_engine.OnApplicationPause.Connect([this](bool paused) {
        if (!paused) CheckRetention();
    });
}

void UAEventsController::CheckRetention() {
    AnalyticsData& data = m_model.Data();
    if (data.m_wasDay1Retention) return;
    // Both ends on the UTC clock, so a change of time zone or summer time moves nothing.
    const auto first = platform::UtcTime{data.m_firstLaunch.ToLocalTime().time_since_epoch()};
    // Rounds down to whole hours: 23 h 59 min gives 23 and waits, 24 h 0 min gives 24 and sends. A
    // clock set back before the first launch gives a negative number and also waits.
    const auto hours = std::chrono::floor<std::chrono::hours>(m_engine.GetTime().UtcNow() - first).count();
    if (hours < 24) return;
    // Stays set for good, so the check above ends later calls early.
    data.m_wasDay1Retention = true;
    Send("day_1_retention", core::AnalyticsType::UA);
    m_model.SaveData();
}

void UAEventsController::OnAdWatched() {
    AnalyticsData& data = m_model.Data();
    ++data.m_watchedAdsCount;
    // Rewarded videos and closed interstitials share this count, so two of one and one of the
    // other reach milestone 3.
    for (const int m : m_watchAdsForLog)
        if (data.m_loggedWatchedAds < m && m <= data.m_watchedAdsCount) {
            data.m_loggedWatchedAds = m;
            Send(platform::text::Format("ad_performed_inter_{0}", m), core::AnalyticsType::All);
        }
    m_model.SaveData();
}

void UAEventsController::OnLevelComplete(int levelNumber) {
    AnalyticsData& data = m_model.Data();
    // The level number is compared directly, not counted. Finishing level 14 with 3 logged sends 7
    // and then 14; the list has to stay ascending, as logging 14 first would suppress 7.
    for (const int m : m_setsForLog)
        if (data.m_loggedSet < m && m <= levelNumber) {
            data.m_loggedSet = m;
            Send(platform::text::Format("level_{0}_finished", m), core::AnalyticsType::All);
        }
    m_model.SaveData();
}

void UAEventsController::RequestInstallReferrer() {
    if (!m_referrer) return;
    const std::string deviceId = m_attribution ? m_attribution->DeviceId() : std::string();
    m_referrer->GetAttributionDetails([this, deviceId](const std::string& answer) {
        if (!m_initialized) return;
        // The marker anywhere in the answer makes it an error: it is logged and no event is sent.
        if (answer.find("Exception:") != std::string::npos) {
            std::string cleaned = answer;
            // 10 is the length of "Exception:"; the search repeats until no occurrence is left.
            for (size_t at; (at = cleaned.find("Exception:")) != std::string::npos;) cleaned.erase(at, 10);
            platform::Log::Warning("Error on get ios attribution, json string: " + cleaned);
            return;
        }
        const core::AnalyticsParameters aso{{"appsflyer_device_id", deviceId}, {"store_ad_json", answer}};
        m_analytics.CustomEvent("bi_install_aso", &aso, core::AnalyticsType::Amplitude, false);
    });
}

}  // namespace services
