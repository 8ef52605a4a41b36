// The product-analytics SDK's batching over a fake HTTP client: which endpoints it uses,
// order and bounds of what it keeps, and what it never writes to the log.
#include "platform/analytics/http_product_analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/attribution_sdk.h"
#include "platform/log/log.h"
#include "tests/support/fake_http_client.h"

namespace platform::analytics {
namespace {

using net::HttpResult;

// Returns the event names of one batch in sending order. A body that is not JSON, or lacks
// "events", throws and so fails the test.
std::vector<std::string> Names(const net::HttpRequest& request) {
    std::vector<std::string> names;
    const nlohmann::json document = nlohmann::json::parse(request.Body);
    for (const auto& event : document.at("events")) names.push_back(event.at("event"));
    return names;
}

TEST(HttpProductAnalytics, OnlyHttpsOrLoopbackHttpEndpointsAreUsed) {
    struct Case {
        const char* Url;
        bool Allowed;
    };
    const Case cases[] = {
        {"https://events.example.org/events", true},
        {"HTTPS://events.example.org:8443/events", true},
        {"http://127.0.0.1:8080/events", true},
        {"http://localhost/events", true},
        {"http://LOCALHOST:9/events", true},
        {"http://events.example.org/events", false},
        {"http://localhost.example.org/events", false},
        {"http://127.0.0.1.example.org/events", false},
        {"http://127.0.0.1@example.org/events", false},
        {"https://user@example.org/events", false},
        {"ftp://127.0.0.1/events", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"127.0.0.1/events", false},
        {"", false},
    };
    // The URL is streamed into the message because all cases fail on the same line.
    for (const Case& c : cases) EXPECT_EQ(HttpProductAnalytics::IsAllowedEndpoint(c.Url), c.Allowed) << c.Url;

    test::FakeHttpClient client;
    HttpProductAnalytics sdk(&client);
    // Has to exist before Init, whose warning is counted below.
    ScopedLogCapture capture;
    sdk.Init("http://events.example.org/events", "key");
    sdk.LogEvent("a", {});
    EXPECT_TRUE(client.Sent.empty());
    EXPECT_EQ(sdk.KeptCount(), 0u);
    EXPECT_EQ(capture.Sink().Count(LogLevel::Warning, "endpoint is refused"), 1u);
}

// KeptCount tells dropping from queueing: after Init with nowhere to send, an event is discarded,
// whereas one logged before Init is held, as the next test shows.
TEST(HttpProductAnalytics, AnEmptyEndpointOrNoClientSendsAndKeepsNothing) {
    test::FakeHttpClient client;
    HttpProductAnalytics empty(&client);
    empty.Init("", "key");
    empty.LogEvent("a", {});
    EXPECT_TRUE(client.Sent.empty());
    EXPECT_EQ(empty.KeptCount(), 0u);

    HttpProductAnalytics offline(nullptr);
    offline.Init("https://events.example.org/events", "key");
    offline.LogEvent("a", {});
    EXPECT_EQ(offline.KeptCount(), 0u);
}

TEST(HttpProductAnalytics, EventsBeforeInitAndDuringABatchGoInTheNextOneInOrder) {
    test::FakeHttpClient client;
    // Two events a batch, at most 100 kept, and a timeout of 3 seconds, which the request repeats
    // below.
    HttpProductAnalytics sdk(&client, HttpProductAnalytics::Settings{2, 100, 3.0});
    sdk.SetTrackingOptions({{"disableCity", true}});
    sdk.LogEvent("early", {{"n", int64_t{1}}});
    EXPECT_TRUE(client.Sent.empty());
    // Init sends the waiting event at once, with no Flush.
    sdk.Init("https://events.example.org/events", "the-key");
    ASSERT_EQ(client.Sent.size(), 1u);
    const net::HttpRequest& first = client.Sent[0];
    EXPECT_EQ(first.Method, net::HttpMethod::Post);
    EXPECT_EQ(first.TimeoutSeconds, 3.0);
    EXPECT_EQ(Names(first), std::vector<std::string>{"early"});
    const auto body = nlohmann::json::parse(first.Body);
    EXPECT_EQ(body.at("events").at(0).at("properties"), (nlohmann::json{{"n", 1}}));
    EXPECT_EQ(body.at("tracking").at("disableCity"), true);

    // The batch with "early" is still unanswered, so these three wait.
    for (const char* name : {"b", "c", "d"}) sdk.LogEvent(name, {});
    EXPECT_EQ(client.Sent.size(), 1u);  // one batch at a time
    client.Answer(HttpResult::Success);
    // Once the success is delivered, the next batch leaves by itself: b and c go out and d stays
    // behind.
    client.Update();
    ASSERT_EQ(client.Sent.size(), 2u);
    EXPECT_EQ(Names(client.Sent[1]), (std::vector<std::string>{"b", "c"}));  // at most two a batch

    // A failure puts the batch back in front of what came meanwhile.
    sdk.LogEvent("e", {});
    client.Answer(HttpResult::ProtocolError, 500);
    client.Update();
    EXPECT_EQ(client.Sent.size(), 2u);
    // b and c return ahead of d and e, which makes four. Nothing is resent after a failure until
    // Flush is called.
    EXPECT_EQ(sdk.KeptCount(), 4u);
    sdk.Flush();
    ASSERT_EQ(client.Sent.size(), 3u);
    EXPECT_EQ(Names(client.Sent[2]), (std::vector<std::string>{"b", "c"}));
    client.Answer(HttpResult::Success);
    client.Update();
    ASSERT_EQ(client.Sent.size(), 4u);
    // The order of logging survives the failure: d and e follow b and c.
    EXPECT_EQ(Names(client.Sent[3]), (std::vector<std::string>{"d", "e"}));
}

TEST(HttpProductAnalytics, WhatIsKeptIsBoundedAndTheKeyIsNeverLogged) {
    test::FakeHttpClient client;
    ScopedLogCapture capture;
    // A batch could hold ten events, but only three may be kept, so the limit on keeping is what
    // takes effect here.
    HttpProductAnalytics sdk(&client, HttpProductAnalytics::Settings{10, 3, 3.0});
    sdk.SetLogging(true);
    sdk.Init("https://events.example.org/events", "very-secret");
    sdk.LogEvent("a", {});
    // "a" is already on its way, so b to e pile up behind it. With the failed "a" that makes five
    // events for three places: a and b are lost, and c, d and e remain.
    for (const char* name : {"b", "c", "d", "e"}) sdk.LogEvent(name, {});
    client.Answer(HttpResult::ConnectionError, 0);
    client.Update();
    EXPECT_EQ(sdk.KeptCount(), 3u);
    // Two events were dropped, yet the warning appears once.
    EXPECT_EQ(capture.Sink().Count(LogLevel::Warning, "the oldest are dropped"), 1u);
    sdk.Flush();
    ASSERT_EQ(client.Sent.size(), 2u);
    EXPECT_EQ(Names(client.Sent[1]), (std::vector<std::string>{"c", "d", "e"}));
    // Shows that the key really was in use and sent as the last header; without this, its absence
    // from the log would prove little.
    EXPECT_EQ(client.Sent[1].Headers.back(), (std::pair<std::string, std::string>{HttpProductAnalytics::KeyHeader, "very-secret"}));
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.Text.find("very-secret"), std::string::npos) << line.Text;
#ifdef NDEBUG
    // With NDEBUG defined, SetLogging(true) leaves logging off.
    EXPECT_FALSE(sdk.IsLogging());
#else
    EXPECT_TRUE(sdk.IsLogging());
#endif
}

}  // namespace
}  // namespace platform::analytics

namespace platform::analytics {
namespace {

// SetDebug(true) takes effect only in builds without NDEBUG. The conversion data must be a JSON
// object.
TEST(DesktopAttributionSdk, KeepsItsDebugSwitchOffOutsideDebugBuildsAndReadsConversionData) {
    DesktopAttributionSdk sdk;
    sdk.SetDebug(true);
#ifdef NDEBUG
    EXPECT_FALSE(sdk.IsDebug());
#else
    EXPECT_TRUE(sdk.IsDebug());
#endif
    const TextMap data = sdk.ConversionDataToDictionary(R"({"af_status": "Organic", "is_first_launch": true})");
    // Values that are not strings turn into text: the boolean true becomes "true".
    EXPECT_EQ(data, (TextMap{{"af_status", "Organic"}, {"is_first_launch", "true"}}));
    EXPECT_TRUE(sdk.ConversionDataToDictionary("not json").empty());
    // Valid JSON that is an array gives an empty map, just like text that cannot be parsed.
    EXPECT_TRUE(sdk.ConversionDataToDictionary("[1]").empty());
}

}  // namespace
}  // namespace platform::analytics
