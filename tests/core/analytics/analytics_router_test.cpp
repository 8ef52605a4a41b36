// The analytics router: Send hands the event on unchanged, with the destinations the bound
// service gives its name and the default parameters. (The table itself is the hub's:
// tests/services/analytics.)
#include "core/analytics/analytics_router.h"

#include <gtest/gtest.h>

#include "tests/support/core/recording_analytics.h"

namespace core {
namespace {

TEST(AnalyticsRouter, SendHandsTheEventOnWithItsDestinationsAndTheDefaultParameters) {
    ::test::RecordingAnalytics analytics;
    analytics.Routes["test_event"] = AnalyticsType::All;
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
