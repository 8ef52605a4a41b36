// The user-acquisition milestones over a real storage and a settable wall clock: the
// install, sessions, days, retention, ads and levels, each sent once; the install's record
// when it cannot be read; the conversion data's wait.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/analytics/install_referrer.h"
#include "platform/di/container.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/net/reachability.h"
#include "platform/rx/frame_scheduler.h"
#include "services/analytics/apps_flyer_manager.h"
#include "services/ua/analytics_data.h"
#include "services/ua/conversion_data.h"
#include "services/ua/ua_events_controller.h"
#include "services/ua/ua_waiters.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/memory_preferences.h"

namespace services {
namespace {

using namespace std::chrono_literals;

// 2026-03-10 12:00 UTC; the local clock is two hours ahead.
platform::UtcTime Start() { return platform::UtcTime{std::chrono::sys_days{2026y / 3 / 10}} + 12h; }

// Everything that outlasts one start of the game lives in the fixture: the engine, the clock, the
// preferences, the ads and the recorded events. A second StartSession() in a test is therefore a
// restart on the same stored data.
class UaEventsTest : public ::testing::Test {
protected:
    // The engine and the test share one clock object, so an Advance() in a test is seen by the
    // code at once. The 120 minutes put local time at 14:00 when UTC is 12:00.
    UaEventsTest() : m_clock(std::make_shared<platform::FakeWallClock>(Start(), 120min)) {
        m_engine.GetTime().SetWallClock(m_clock);
    }

    // One start of the game on the stored data: the record loaded, the session counted.
    void StartSession() {
        // Replacing the container drops the last start's bindings, so the new model has to take
        // its state from m_prefs.
        m_container = std::make_unique<platform::di::Container>();
        auto& c = *m_container;
        c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        c.BindFactory<core::LoadDataCommand::Factory>();
        c.BindFactory<core::SaveDataCommand::Factory>();
        c.Bind<core::IAds>().FromUnownedInstance(m_ads);
        c.Bind<core::IAnalytics>().FromUnownedInstance(m_analytics);
        c.Bind<ConversionData>().AsSingle();
        c.Bind<AnalyticsModel>().AsSingle();
        c.Bind<UAEventsController>().AsSingle();
        c.Build();
        // The record is loaded before the controller starts, since the counters in it decide which
        // milestones are still due.
        Model().Init();
        Controller().Initialize();
        Controller().Init();
    }
    AnalyticsModel& Model() { return m_container->Resolve<AnalyticsModel>(); }
    UAEventsController& Controller() { return m_container->Resolve<UAEventsController>(); }
    // Reading empties the list, so a call returns only what was sent since the one before. Tests
    // call it without using the result to discard the events of a first start.
    std::vector<std::string> Sent() {
        std::vector<std::string> names = m_analytics.Names();
        m_analytics.Events.clear();
        return names;
    }

    platform::Engine m_engine;
    std::shared_ptr<platform::FakeWallClock> m_clock;
    test::MemoryPreferences m_prefs;
    test::FakeAds m_ads;
    test::RecordingAnalytics m_analytics;
    // Declared last and so destroyed first, while the instances it was given without ownership
    // still exist.
    std::unique_ptr<platform::di::Container> m_container;
};

TEST_F(UaEventsTest, TheFirstStartSendsTheInstallTheFirstSessionAndTheDay) {
    m_prefs.SetString("firebase_device_token", "tok");
    StartSession();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"bi_install", "sessions_start_1", "day_1_session"}));
    // m_sessionsCount counts the starts, while m_loggedSession holds the highest session milestone
    // sent. They agree here and part at the second start, as 2 is no milestone.
    EXPECT_EQ(Model().Data().m_sessionsCount, 1);
    EXPECT_EQ(Model().Data().m_loggedSession, 1);
    EXPECT_FALSE(Model().Data().m_wasDay1Retention);
    // The same day again: nothing new.
    m_clock->Advance(3h);
    // Three hours later it is 17:00 local time on the same date, so no day event is due, and a
    // count of 2 lies between the milestones 1 and 3.
    StartSession();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Model().Data().m_sessionsCount, 2);
}

TEST_F(UaEventsTest, MilestonesPassedAtOnceAreSentInOrderEachOnce) {
    StartSession();
    Sent();
    // The next start raises 9 to 10. With 0 as the last milestone sent, 1, 3, 5 and 10 are all due
    // at once.
    Model().Data().m_sessionsCount = 9;  // nine counted, no milestone sent
    Model().Data().m_loggedSession = 0;
    // Needed because the next start reads the stored record, not this object.
    Model().SaveData();
    StartSession();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"sessions_start_1", "sessions_start_3", "sessions_start_5",
                                                "sessions_start_10"}));
    // Level 15 passes 1, 3, 7 and 14 together. The second call finds them sent and adds nothing.
    Controller().OnLevelComplete(15);
    Controller().OnLevelComplete(15);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"level_1_finished", "level_3_finished", "level_7_finished",
                                                "level_14_finished"}));
    // The three closed interstitials reach the milestones 1 and 3. The rewarded video brings the
    // same counter to 4, which sends nothing.
    for (int i = 0; i < 3; ++i) m_ads.EventInterstitialAdClosed.Raise();
    m_ads.EventRewardedVideoAdRewarded.Raise();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"ad_performed_inter_1", "ad_performed_inter_3"}));
    StartSession();
    EXPECT_EQ(Model().Data().m_watchedAdsCount, 4) << "saved after each ad";
}

TEST_F(UaEventsTest, TheFirstSessionOfADayComparesWholeDates) {
    StartSession();
    Sent();
    // From 2026-03-10 this leads to 2027-03-10. A comparison of the day number within the year
    // alone would take it for the same day.
    m_clock->Advance(std::chrono::days(365));  // the same day of the year, a year later
    StartSession();
    // Other milestones can fall due at the same start, so the list is searched and not compared as
    // a whole.
    const auto sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "day_1_session"), sent.end());
}

TEST_F(UaEventsTest, TheReturnAfterADayIsSentOnceAtAResumeOnTheUtcClock) {
    StartSession();
    Sent();
    m_clock->Advance(23h);
    // After 23 hours the local date has changed, to 01:00 on the 11th in the new zone, yet nothing
    // may be sent: 24 full hours have to pass on the UTC clock.
    m_clock->SetUtcOffset(-600min);  // a new time zone moves the local clock, not the hours passed
    // False means the pause has ended, so this is a resume. Of the two resumes after the 24th hour
    // only the first sends the event, as the stored flag then stops it.
    m_engine.OnApplicationPause.Raise(false);
    EXPECT_TRUE(Sent().empty());
    m_clock->Advance(1h);
    m_engine.OnApplicationPause.Raise(false);
    m_engine.OnApplicationPause.Raise(false);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"day_1_retention"}));
    EXPECT_TRUE(Model().Data().m_wasDay1Retention);
}

TEST_F(UaEventsTest, AnUnreadableRecordStartsAgainWithoutANewInstall) {
    StartSession();
    Sent();
    m_prefs.SetString(AnalyticsModel::SavePath, "{not json");
    // 72 hours after the real first launch the retention event would be due, so its absence shows
    // that the old launch time is not used.
    m_clock->Advance(72h);
    StartSession();
    const auto sent = Sent();
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "bi_install"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "day_1_retention"), sent.end())
        << "the first launch starts again from now";
    // The text that could not be read is kept under a second key and not lost.
    EXPECT_TRUE(m_prefs.HasKey(std::string(AnalyticsModel::SavePath) + ".corrupt"));
}

TEST_F(UaEventsTest, EveryEventCarriesTheSessionAndWhetherItIsOnline) {
    StartSession();
    {
        platform::net::ScopedReachabilityOverride offline(platform::net::NetworkReachability::NotReachable);
        // Asking for the defaults shows the parameters as they stand at this moment, inside the
        // offline block. std::get throws on another type, so the test also fixes int64_t and bool
        // as the types sent.
        const core::AnalyticsParameters defaults = m_analytics.Defaults();
        EXPECT_EQ(std::get<int64_t>(defaults.at("session_inhouse_id")), 1);
        EXPECT_EQ(std::get<bool>(defaults.at("is_online_session")), false);
    }
    Controller().Dispose();
    // The filler is taken back on Dispose(), so analytics keeps no callback into a controller that
    // has ended.
    EXPECT_TRUE(m_analytics.ParametersFiller().empty());
}

TEST(ConversionData, RestrictedMediaSourceIsReadAsFacebookAds) {
    ConversionData data;
    data.Init({{"media_source", "restricted"}});
    EXPECT_EQ(data.MediaSource(), "facebook ads");
    // A second Init() replaces the earlier data: with no media source given, the previous one does
    // not linger.
    data.Init({});
    EXPECT_EQ(data.MediaSource(), "");
}

}  // namespace
}  // namespace services
