// The analytics router: each event's destinations come from its table, unknown events
// take the default, and Send hands the event on unchanged with the default parameters.
#include "core/analytics/analytics_router.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/core/recording_analytics.h"

namespace core {
namespace {

TEST(AnalyticsRouter, EachEventGoesToTheDestinationsOfItsTable) {
    struct Case {
        std::string Name;
        AnalyticsType Expected;
    };
    const Case cases[] = {
        {"test_event", AnalyticsType::All},
        // The game's events are all product analytics, the default.
        {"game_start_level", AnalyticsType::Default},
        {"game_get_item", AnalyticsType::Amplitude},
        {"ad_rewarded_start", AnalyticsType::Amplitude},
        // Names match exactly: anything else is unknown and takes the default.
        {"no_such_event", AnalyticsType::Default},
        {"", AnalyticsType::Default},
        {"TEST_EVENT", AnalyticsType::Default},
        {"test_event ", AnalyticsType::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(AnalyticsRouter::DestinationOf(c.Name), c.Expected);
    }
}

// The values services and saved settings know: Default is the product-analytics bit
// alone, All every service but the social platform.
TEST(AnalyticsRouter, DefaultAndAllHaveTheirFixedValues) {
    EXPECT_EQ(static_cast<int>(AnalyticsRouter::DefaultDestination), 16);
    EXPECT_EQ(AnalyticsRouter::DefaultDestination, AnalyticsType::Amplitude);
    const AnalyticsType all = AnalyticsRouter::DestinationOf("test_event");
    EXPECT_EQ(static_cast<int>(all), 28);
    for (AnalyticsType service : {AnalyticsType::Firebase, AnalyticsType::Appsflyer, AnalyticsType::Amplitude})
        EXPECT_TRUE(HasFlag(all, service)) << static_cast<int>(service);
    EXPECT_FALSE(HasFlag(all, AnalyticsType::Facebook));
}

TEST(AnalyticsRouter, SendHandsTheEventOnWithItsDestinationsAndTheDefaultParameters) {
    ::test::RecordingAnalytics analytics;
    AnalyticsRouter::Send(analytics, AnalyticsEvent("game_upgrade_item").AddParameter("upgrade_level", 2));
    AnalyticsRouter::Send(analytics, AnalyticsEvent("test_event"));
    ASSERT_EQ(analytics.Events.size(), 2u);
    EXPECT_EQ(analytics.Events[0].Event.ToString(), "game_upgrade_item (\"upgrade_level\": \"2\")");
    EXPECT_EQ(analytics.Events[0].Type, AnalyticsType::Default);
    EXPECT_EQ(analytics.Events[1].Event.ToString(), "test_event ()");
    EXPECT_EQ(analytics.Events[1].Type, AnalyticsType::All);
    for (const auto& sent : analytics.Events) EXPECT_TRUE(sent.DefaultParams);
}

}  // namespace
}  // namespace core
