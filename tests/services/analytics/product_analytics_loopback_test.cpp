// The product-analytics sink over the real HTTP client against a server on 127.0.0.1:
// batches arrive with the events and their default parameters; failures keep the events
// for the next try; nothing waits for the network.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/http_product_analytics.h"
#include "platform/log/log.h"
#include "platform/net/curl_http_client.h"
#include "services/analytics/analytics_sinks.h"
#include "services/analytics/zantor_ads_analytics.h"
#include "tests/support/loopback_events_server.h"

namespace services {
namespace {

using core::AnalyticsEvent;
using core::AnalyticsType;
using Mode = test::LoopbackEventsServer::Mode;

// Sends events through the hub, the sink and the SDK to a local server, then compares what the
// server received with what the SDK still keeps. Logging an event puts a batch on its way, and its
// outcome is taken in while the test pumps the client. Each test therefore logs, pumps until
// nothing is being sent, and only then checks. Events logged while a batch is out wait for a later
// one, which is why some tests pump twice.
constexpr const char* kKey = "secret-product-key";

AmplitudeAnalyticsConfig ConfigFor(const std::string& url) {
    AmplitudeAnalyticsConfig config;
    config.m_prodUrl = url;
    config.m_amplitudeKey.m_androidKey = kKey;
    config.m_amplitudeKey.m_iosKey = kKey;
    return config;
}

struct ProductSink {
    explicit ProductSink(const std::string& url, double timeoutSeconds = 5.0)
        : config(ConfigFor(url)),
          sdk(&client, platform::analytics::HttpProductAnalytics::Settings{50, 1000, timeoutSeconds}),
          sink(hub, sdk, &config, nullptr) {
        // The filler gets the event's parameters by value and returns them extended. An event with
        // level 3 thus leaves with level, session_number 4 and platform, which the first test
        // compares as a whole.
        hub.ParametersFiller().push_back([](core::AnalyticsParameters p) {
            p["session_number"] = int64_t{4};
            p["platform"] = std::string("desktop");
            return p;
        });
    }
    // Pumps the client (as the frame does) until no batch is on its way.
    bool PumpUntilIdle() {
        // Ten seconds is longer than the longest request time-out used here, 5 seconds, so a slow
        // batch ends as a failure before the pump gives up. The steady clock keeps the limit
        // independent of changes to the system time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (sdk.IsSending() && std::chrono::steady_clock::now() < deadline) {
            client.WaitForActivity(50);
            client.Update();
        }
        // False means the deadline passed with a batch still out. If nothing was being sent at the
        // call, the loop is skipped and the answer is true at once.
        return !sdk.IsSending();
    }

    // Member order matters: the SDK takes the client's address and the sink takes the hub, the SDK
    // and the configuration, so those must be built first. Destruction runs in reverse, ending the
    // sink and SDK before what they use.
    platform::net::CurlHttpClient client;
    ZantorAdsAnalytics hub;
    AmplitudeAnalyticsConfig config;
    platform::analytics::HttpProductAnalytics sdk;
    AmplitudeAnalyticsManager sink;
};

std::vector<std::string> EventNames(const std::string& body) {
    std::vector<std::string> names;
    // Malformed JSON or a missing "events" or "event" entry throws, so a bad body fails the test
    // instead of giving a shorter list.
    const nlohmann::json document = nlohmann::json::parse(body);
    for (const auto& event : document.at("events")) names.push_back(event.at("event"));
    return names;
}

TEST(ProductAnalyticsLoopback, ABatchArrivesWithTheEventsAndTheirDefaultParameters) {
    test::LoopbackEventsServer server;
    platform::ScopedLogCapture capture;
    ProductSink p(server.Url());
    p.sink.Initialize();
    p.hub.CustomEvent(AnalyticsEvent("level_start").AddParameter("level", 3), AnalyticsType::Default, true);
    p.hub.CustomEvent(AnalyticsEvent("level_finish").AddParameter("result", "win"), AnalyticsType::Default, true);
    ASSERT_TRUE(p.PumpUntilIdle());
    ASSERT_TRUE(p.PumpUntilIdle());  // the second event goes in the batch after the first

    const auto received = server.ReceivedSoFar();
    ASSERT_FALSE(received.empty());
    std::vector<std::string> names;
    // Names are gathered across batches because the order of events is what counts, not how they
    // were split.
    for (const auto& r : received) {
        EXPECT_EQ(r.Key, kKey);
        for (const auto& name : EventNames(r.Body)) names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"level_start", "level_finish"}));
    const nlohmann::json first = nlohmann::json::parse(received[0].Body).at("events").at(0);
    EXPECT_EQ(first.at("properties"),
              (nlohmann::json{{"level", 3}, {"session_number", 4}, {"platform", "desktop"}}));
    EXPECT_EQ(nlohmann::json::parse(received[0].Body).at("tracking").at("disableCity"), false);
    EXPECT_EQ(p.sdk.KeptCount(), 0u);
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.Text.find(kKey), std::string::npos) << line.Text;
}

TEST(ProductAnalyticsLoopback, AFailedBatchIsKeptAndGoesFirstAtTheNextTry) {
    struct Case {
        const char* Name;
        Mode Failure;  // Ok here: the port of a server that has ended (connection refused)
        double TimeoutSeconds;
    };
    const Case cases[] = {
        {"refused connection", Mode::Ok, 5.0},
        {"status 500", Mode::Error500, 5.0},
        {"slow past the time-out", Mode::Hold, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto server = std::make_unique<test::LoopbackEventsServer>();
        // The address is copied out here because the refused-connection case destroys the server
        // before the sink is built.
        const std::string url = server->Url();
        if (c.Failure == Mode::Ok) server.reset();  // nothing listens on that port any more
        else server->SetMode(c.Failure);

        platform::ScopedLogCapture capture;
        ProductSink p(url, c.TimeoutSeconds);
        p.sink.Initialize();
        p.hub.CustomEvent(AnalyticsEvent("a"), AnalyticsType::Default, false);
        p.hub.CustomEvent(AnalyticsEvent("b"), AnalyticsType::Default, false);
        ASSERT_TRUE(p.PumpUntilIdle());
        EXPECT_EQ(p.sdk.KeptCount(), 2u);
        // Two kept events but a single warning show that one failure ends the try: "b" is not sent
        // on its own after the batch fails, but waits with "a".
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "kept for a later try"), 1u);
        if (server) server->Release();

        if (!server) continue;  // that port stays closed
        server->SetMode(Mode::Ok);
        // The server may already have recorded requests from the failed try, so only those from
        // this index on belong to the retry.
        const size_t before = server->ReceivedSoFar().size();
        // Logging "c" sets off the retry. The kept events must go ahead of it, giving a, b, c
        // whether they arrive in one batch or two.
        p.hub.CustomEvent(AnalyticsEvent("c"), AnalyticsType::Default, false);
        ASSERT_TRUE(p.PumpUntilIdle());
        ASSERT_TRUE(p.PumpUntilIdle());
        const auto received = server->ReceivedSoFar();
        std::vector<std::string> names;
        for (size_t i = before; i < received.size(); ++i)
            for (const auto& name : EventNames(received[i].Body)) names.push_back(name);
        EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(p.sdk.KeptCount(), 0u);
    }
}

// The server holds its answer: logging returns at once, the batch is on its way, and
// the game's frame goes on; the answer arrives at a later pump.
TEST(ProductAnalyticsLoopback, LoggingNeverWaitsForTheServer) {
    test::LoopbackEventsServer server;
    server.SetMode(Mode::Hold);
    ProductSink p(server.Url());
    p.sink.Initialize();
    p.hub.CustomEvent(AnalyticsEvent("a"), AnalyticsType::Default, false);
    EXPECT_TRUE(p.sdk.IsSending());
    p.client.Update();
    EXPECT_TRUE(p.sdk.IsSending());
    // Without this release the batch would run into the 5 second default time-out and "a" would be
    // kept, making the count 1 instead of 0.
    server.Release();
    ASSERT_TRUE(p.PumpUntilIdle());
    EXPECT_EQ(p.sdk.KeptCount(), 0u);
}

}  // namespace
}  // namespace services
