/*
 * Raises the ad SDK's callbacks by hand and checks what reaches the recorded analytics events, the
 * two revenue loggers and the log. The tests start the adapter first and, where they count or
 * compare events, clear the recorder before raising, so that nothing from the start is mixed in.
 * One shared ad info feeds the callbacks, and a null one stands for a callback that came without
 * it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/services/ads/ads_test_fixture.h"

namespace services::test {
namespace {

class AdRevenueTest : public AdapterFixture {
protected:
    // The values differ from one another, so a field sent under the wrong name shows up in the
    // expected texts. 0.25 is exact in binary and prints as it is written here.
    const platform::ads::AdInfo Info{"shop", 0.25, "creative-1", "NetA", "net-placement", "inter-unit",
                                     "INTER", "exact", "{\"w\":1}"};
};

TEST_F(AdRevenueTest, RevenueFansOutToTheEventsAndEveryLoggerInOrder) {
    MakeStarted();
    Analytics.Events.clear();
    Sdk().RevenuePaid.Raise(Format::Interstitial, "inter-unit", &Info);

    // The order of the events and of the parameters inside them is part of the check. The
    // waterfall text goes in as it is, its inner quotes not escaped.
    EXPECT_EQ(Analytics.Texts(),
              (std::vector<std::string>{
                  "ad_impression (\"ad_platform\": \"mediation\", \"ad_source\": \"NetA\", \"ad_unit_name\": "
                  "\"inter-unit\", \"ad_format\": \"INTER\", \"value\": \"0.25\", \"currency\": \"USD\")",
                  "ad_impression_show_max (\"placement\": \"shop\", \"revenue\": \"0.25\", \"creative_id\": "
                  "\"creative-1\", \"network_name\": \"NetA\", \"network_placement\": \"net-placement\", "
                  "\"ad_unit_id\": \"inter-unit\", \"ad_format\": \"INTER\", \"revenue_precision\": \"exact\", "
                  "\"waterfall_info\": \"{\"w\":1}\")",
                  "max_ad_impression (\"value\": \"0.25\", \"currency\": \"USD\")",
                  "ad_impression_roas_value (\"af_revenue\": \"0.25\", \"appsflyer_device_id\": \"device-123\", "
                  "\"bundle_id\": \"\", \"currency\": \"USD\", \"advertising_id\": \"inter-unit\")"}));
    // Runs parallel to the four texts above: the second event goes to Amplitude, the fourth to
    // Appsflyer. The size check has to stop the test on a mismatch, because the loop indexes both
    // lists.
    const std::vector<core::AnalyticsType> destinations = {core::AnalyticsType::Firebase, core::AnalyticsType::Amplitude,
                                                           core::AnalyticsType::Firebase, core::AnalyticsType::Appsflyer};
    ASSERT_EQ(Analytics.Events.size(), destinations.size());
    for (size_t i = 0; i < destinations.size(); ++i) {
        EXPECT_EQ(Analytics.Events[i].Type, destinations[i]) << i;
        EXPECT_FALSE(Analytics.Events[i].DefaultParams) << i;
    }

    // Two entries in all, so neither logger was called twice for the one payment.
    EXPECT_EQ(LoggerOrder, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(FirstLogger.Calls.size(), 1u);
    const auto& call = FirstLogger.Calls[0];
    EXPECT_EQ(call.Network, "NetA");
    EXPECT_DOUBLE_EQ(call.Revenue, 0.25);
    EXPECT_EQ(call.Currency, "USD");
    // Network, revenue and currency travel as arguments of their own and are not repeated among
    // the parameters.
    EXPECT_EQ(call.Parameters, (core::AnalyticsParameters{{"network_placement", std::string("net-placement")},
                                                          {"ad_unit_id", std::string("inter-unit")},
                                                          {"ad_format", std::string("INTER")}}));
}

TEST_F(AdRevenueTest, OnlyInterstitialsAndRewardedSendTheAttributionValue) {
    MakeStarted();
    for (const auto& [format, sends] : std::vector<std::pair<Format, bool>>{{Format::Interstitial, true},
                                                                            {Format::Rewarded, true},
                                                                            {Format::Banner, false},
                                                                            {Format::MediumRectangle, false}}) {
        Analytics.Events.clear();
        // The info says "INTER" on every pass while the format argument changes, so the choice has
        // to follow the callback's format and not the info's text.
        Sdk().RevenuePaid.Raise(format, "unit", &Info);
        // A count of 1 needs the whole name to match: an interstitial also sends
        // ad_impression_show_max and ad_impression_roas_value, which share this beginning.
        EXPECT_EQ(Analytics.Count("ad_impression"), 1u) << platform::ads::ToString(format);
        EXPECT_EQ(Analytics.Count("ad_impression_roas_value"), sends ? 1u : 0u) << platform::ads::ToString(format);
    }
}

TEST_F(AdRevenueTest, WithoutTheAdInfoNothingIsReported) {
    MakeStarted();
    Analytics.Events.clear();
    platform::ScopedLogCapture log;
    Sdk().RevenuePaid.Raise(Format::Rewarded, "rewarded-unit", nullptr);
    Sdk().AdReviewCreativeId.Raise(Format::Rewarded, "review-1", "rewarded-unit", nullptr);
    EXPECT_TRUE(Analytics.Events.empty());
    EXPECT_TRUE(FirstLogger.Calls.empty());
    // Two callbacks leave three error lines, so the number counts reports, not callbacks. The
    // capture begins after the start and leaves out its lines.
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Error, "without the ad info"), 3u);
}

TEST_F(AdRevenueTest, TheAdReviewEventNamesTheReviewIdAndTheCallbacksUnit) {
    MakeStarted();
    Analytics.Events.clear();
    // The callback's unit differs from the info's "inter-unit", which tells the two sources apart
    // in the last check.
    Sdk().AdReviewCreativeId.Raise(Format::Banner, "review-7", "banner-unit", &Info);
    ASSERT_EQ(Analytics.Events.size(), 1u);
    const core::AnalyticsEvent& event = Analytics.Events[0].Event;
    EXPECT_EQ(event.Name(), "ad_review_max");
    std::vector<std::string> names;
    for (const auto& [name, value] : event.Parameters()) names.push_back(name);
    // Compared as a list, so order counts: here waterfall_info comes before revenue_precision, the
    // reverse of ad_impression_show_max.
    EXPECT_EQ(names, (std::vector<std::string>{"placement", "revenue", "creative_id", "network_name", "network_placement",
                                               "ad_unit_id", "ad_format", "waterfall_info", "revenue_precision",
                                               "creative_adreview_id", "ad_unit_adreview_id"}));
    EXPECT_EQ(core::ToText(*event.Find("creative_adreview_id")), "review-7");
    EXPECT_EQ(core::ToText(*event.Find("ad_unit_adreview_id")), "banner-unit");
}

TEST_F(AdRevenueTest, TheDeviceIdNeverReachesALogLine) {
    // Capturing begins before the start, and the level is lowered to Debug, so that start-up and
    // detail lines are searched as well.
    platform::ScopedLogCapture log;
    platform::Log::SetMinimumLevel(platform::LogLevel::Debug);
    MakeStarted();
    Sdk().RevenuePaid.Raise(Format::Rewarded, "rewarded-unit", &Info);
    Sdk().LoadFailed.Raise(Format::Rewarded, "rewarded-unit", platform::ads::AdError{});
    // Twenty steps of 0.25 advance the time by 5 in total, giving work put off after the failed
    // load a chance to run and log.
    for (int i = 0; i < 20; ++i) Step(0.25);
    // This is the id the attribution event carries as appsflyer_device_id in the first test: it
    // may go out in an event but not into the log.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.Text.find("device-123"), std::string::npos) << line.Text;
}

}  // namespace
}  // namespace services::test
