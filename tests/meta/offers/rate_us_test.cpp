// Rate-us: the level it shows from, once per install; what a show does; the review flow's
// answers and the module hiding exactly once.
#include "meta/offers/rate_us.h"

#include <gtest/gtest.h>

#include "core/modules/module_show_validator.h"
#include "core/remote/remote_config.h"
#include "platform/di/signal_bus.h"
#include "tests/meta/offers/offers_fixture.h"

namespace meta::test {
namespace {

using Code = ::test::FakeReviewManager::Code;
constexpr const char* kModule = RateUsModule::Name;

// Adds the level, the hide counter and the log lookup to the shared fixture. The tests call Build
// themselves, so a fake can be set up first, as StoreDialog is in the last test.
class RateUsTest : public OffersFixture {
protected:
    void AtLevelIndex(int index) { GetUser().Data().CurrentLevelIndex().SetValue(index); }
    RateUsConfig& Config() { return m_c->Resolve<RateUsConfig>(); }
    // Counts the hide requests of the module from now on.
    void WatchHides() {
        m_hides = 0;
        // The new connection takes the place of the one held before. A test that calls this in a
        // loop counts each hide once, because an older watch left connected would make the count
        // 2.
        m_hideWatch = m_c->Resolve<platform::di::SignalBus>().Connect<core::HideModuleSignal>(
            [this](const core::HideModuleSignal& signal) { m_hides += signal.ModuleName == kModule; });
    }
    // The level and the whole text must match, so a warning with the same words or a longer line
    // does not count.
    bool Errors(const std::string& text) const {
        for (const auto& line : m_log.Lines())
            if (line.Level == platform::LogLevel::Error && line.Text == text) return true;
        return false;
    }

    int m_hides = 0;
    platform::Subscription m_hideWatch;
};

TEST_F(RateUsTest, ItShowsOnceTheLevelIndexPassesItsSettingAndNeverAfterTheFirstShow) {
    Build();
    auto validator = core::ModuleShowValidatorTypes::Create("RateUsValidator");
    ASSERT_NE(validator, nullptr);
    validator->Inject(*m_c);
    struct Case {
        const char* Remote;  // "rate_us_show_after_level", none: the default 2
        int LevelIndex;
        bool Shows;
    };
    // The index has to reach the setting, not pass it: with the default 2, index 1 is refused and
    // 2 is allowed, and with a remote 5, index 4 is refused and 5 allowed. A remote 0 lets the
    // very first level show it.
    for (const Case c : {Case{nullptr, 1, false}, Case{nullptr, 2, true}, Case{"5", 4, false}, Case{"5", 5, true},
                         Case{"0", 0, true}}) {
        // The config object is shared by the cases, so a case without a remote value would
        // otherwise run with the number of the one before.
        Config().RateUsShowAfter = 2;
        if (c.Remote) {
            EXPECT_EQ(core::RemoteConfigExtensions::SetJson(Config(), "rate_us_show_after_level", c.Remote), 1);
        }
        AtLevelIndex(c.LevelIndex);
        EXPECT_EQ(validator->CanShow(nullptr), c.Shows) << (c.Remote ? c.Remote : "default") << " " << c.LevelIndex;
    }

    // The last case left the setting at 0. It goes back to 2 so that the show below happens
    // exactly on the limit.
    Config().RateUsShowAfter = 2;
    AtLevelIndex(2);
    ASSERT_TRUE(TryShow(kModule));
    ASSERT_TRUE(StepUntil([this] { return m_analytics.Count(RateUsModuleUi::RequestEvent) > 0; }));
    // The fallback is 1, so reading 0 proves that the show wrote the key; a missing key would read
    // as 1.
    EXPECT_EQ(m_prefs.GetInt(RateUsModule::IsRateUsAvailableKey, 1), 0);
    EXPECT_GE(m_prefs.SaveCount, 1) << "saved at once";
    EXPECT_FALSE(validator->CanShow(nullptr));
    // Index 7 is well past the setting, so the refusal can come only from the stored preference.
    AtLevelIndex(7);
    EXPECT_EQ(Modules().TryShowModule(kModule), nullptr);
    // A restart reads the same preference.
    auto restarted = core::ModuleShowValidatorTypes::Create("RateUsValidator");
    // The second validator has no memory of the first show. It shares nothing with the first but
    // the container and the preferences behind it.
    restarted->Inject(*m_c);
    EXPECT_FALSE(restarted->CanShow(nullptr));
}

TEST_F(RateUsTest, AShowAsksForTheReviewClearsTheInterstitialCooldownAndHidesAtOnceWithoutAStore) {
    for (const bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        // The pass before stored that the module was shown. Without forgetting that, the second
        // TryShow would be refused.
        m_prefs.DeleteAll();
        m_analytics.Events.clear();
        m_ads.InterstitialClears = 0;
        m_review.Requests = 0;
        Build();
        // The flag is set after Build because Config() resolves from the container.
        Config().m_clearInterstitialTimeoutAfterRateUs = clear;
        AtLevelIndex(3);
        WatchHides();
        ASSERT_TRUE(TryShow(kModule));
        ASSERT_TRUE(StepUntil([this] { return m_analytics.Count(RateUsModuleUi::RequestEvent) > 0; }));
        EXPECT_EQ(m_analytics.Count(RateUsModuleUi::RequestEvent), 1u);
        EXPECT_EQ(m_ads.InterstitialClears, clear ? 1 : 0);
        EXPECT_EQ(m_hides, 1) << "off the store the module hides at once";
        EXPECT_EQ(m_review.Requests, 1);
        ASSERT_TRUE(StepUntil([this] { return !ModuleLoaded(kModule); }));
        // The request's answer comes after the module was unloaded: it is logged, nothing
        // more happens.
        EXPECT_TRUE(m_review.AnswerRequest(Code::StoreNotFound));
        // The extra frames give a late reaction the time to raise a second hide or a launch before
        // both are checked.
        Step(3);
        EXPECT_EQ(m_hides, 1);
        EXPECT_TRUE(Errors("ANDROID_REVIEW RequestReviewFlow completed with error: StoreNotFound"));
        EXPECT_EQ(m_review.Launches, 0);
        // The watch ends before the next pass builds again; WatchHides then connects to the bus
        // resolved at that time.
        m_hideWatch.Reset();
    }
}

TEST_F(RateUsTest, OffTheStoreTheRoutinesEndDoesNotHideTheModuleASecondTime) {
    Build(false);  // stays loaded when hidden
    AtLevelIndex(2);
    WatchHides();
    ASSERT_TRUE(TryShow(kModule));
    // Both conditions matter: the request is still unanswered while the module is hidden already,
    // so the routine runs on behind a hidden module.
    ASSERT_TRUE(StepUntil([this] { return m_review.Requests == 1 && !ModuleShown(kModule); }));
    EXPECT_TRUE(m_review.AnswerRequest());
    // This frame lets the routine take the request's answer and launch the flow; before it there
    // is no launch to answer.
    Step();
    EXPECT_TRUE(m_review.AnswerLaunch(Code::ErrorLaunchingFlow));
    // Five frames let the routine run to its end, where a second hide would turn the count into 2.
    Step(5);
    EXPECT_EQ(m_hides, 1);
    EXPECT_TRUE(Errors("ANDROID_REVIEW LaunchReviewFlow completed with error: ErrorLaunchingFlow"));
}

TEST_F(RateUsTest, WithAStoreTheModuleWaitsForTheFlowAndLogsEachStepsError) {
    struct Case {
        Code Request;
        Code Launch;
        const char* Logged;  // none: no error line
        int Launches;
    };
    // A failed request means no launch, so that case expects 0 launches; a failed launch still
    // counts as 1.
    const Case cases[] = {
        {Code::NoError, Code::NoError, nullptr, 1},
        {Code::StoreNotFound, Code::NoError, "ANDROID_REVIEW RequestReviewFlow completed with error: StoreNotFound", 0},
        {Code::NoError, Code::InvalidRequest, "ANDROID_REVIEW LaunchReviewFlow completed with error: InvalidRequest", 1},
    };
    m_review.StoreDialog = true;
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Logged ? c.Logged : "no error");
        m_prefs.DeleteAll();
        m_review.Launches = 0;
        AtLevelIndex(2);
        WatchHides();
        ASSERT_TRUE(TryShow(kModule));
        // One waiting call is the review request, not answered yet. The module has to be still
        // shown at that point.
        ASSERT_TRUE(StepUntil([this] { return ModuleShown(kModule) && m_review.Waiting() == 1; }));
        Step(10);
        EXPECT_TRUE(ModuleShown(kModule)) << "shown while the store's flow runs";
        EXPECT_EQ(m_hides, 0);
        m_review.AnswerRequest(c.Request);
        Step();
        // After a failed request the routine has ended, so there is no launch to answer.
        if (c.Launches) {
            EXPECT_EQ(m_review.LaunchedWith, "review-info");
            m_review.AnswerLaunch(c.Launch);
        }
        EXPECT_EQ(m_review.Launches, c.Launches);
        // The module goes away after an error just as after success, with exactly one hide.
        ASSERT_TRUE(StepUntil([this] { return !ModuleLoaded(kModule); }));
        EXPECT_EQ(m_hides, 1);
        if (c.Logged) {
            EXPECT_TRUE(Errors(c.Logged));
        }
    }
}

}  // namespace
}  // namespace meta::test
