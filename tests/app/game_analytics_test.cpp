// The game's analytics as the app builds them: the hub is the bound IAnalytics with its
// four sinks, the product-analytics endpoint is empty in content (nothing goes out), and
// the one HTTP client is bound and pumped by the frame.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "core/analytics/analytics_router.h"
#include "platform/log/log.h"
#include "platform/net/i_http_client.h"
#include "services/analytics/analytics_sinks.h"
#include "services/analytics/zantor_ads_analytics.h"
#include "tests/app/game_start_fixture.h"

namespace {

using GameAnalyticsTest = test::GameStartFixture;

TEST_F(GameAnalyticsTest, EventsGoThroughTheHubAndAPlainRunSendsNothing) {
    app::GameApp game(Options());
    RunStartup(game);
    auto& container = game.Project().Container();
    auto* hub = services::ZantorAdsAnalytics::Instance(container);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(&container.Resolve<core::IAnalytics>(), static_cast<core::IAnalytics*>(hub));
    EXPECT_EQ(hub->Managers().size(), 4u);

    auto& http = container.Resolve<platform::net::IHttpClient>();
    platform::ScopedLogCapture capture;
    core::AnalyticsRouter::Send(*hub, core::AnalyticsEvent("test_event"));
    game.Step();
    EXPECT_EQ(http.PendingCount(), 0u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Debug, "] test_event ("), 3u);  // every sink but the social one
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning), 0u);
    for (auto* sink : hub->Managers()) EXPECT_TRUE(sink->AwaitingAnalyticsEvents().empty());
}

}  // namespace
