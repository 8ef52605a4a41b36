/*
 * Checks the internet test in its callback and coroutine forms against a fake client, so no real
 * request is sent and each test decides when and how a request is answered. The coroutine form
 * needs engine steps to go on after the answer.
 */
#include "core/utils/network_extension.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/engine.h"
#include "tests/support/fake_http_client.h"

namespace core {
namespace {

using platform::net::HttpResult;

TEST(NetworkExtension, CallbackCheckReportsSuccessOnlyForASuccessfulRequest) {
    for (auto [result, expected] : {std::pair{HttpResult::Success, true}, std::pair{HttpResult::ConnectionError, false},
                                    std::pair{HttpResult::ProtocolError, false}}) {
        test::FakeHttpClient client;
        // Starts empty, so a callback that never ran differs from one that reported false.
        std::optional<bool> answer;
        NetworkExtension::CheckInternetConnection(client, [&](bool ok) { answer = ok; });
        ASSERT_EQ(client.Sent.size(), 1u);
        EXPECT_EQ(client.Sent[0].Url, NetworkExtension::DefaultUrl);
        EXPECT_GT(client.Sent[0].TimeoutSeconds, 0.0);  // never waits for ever
        client.Answer(result);
        client.Update();
        EXPECT_EQ(answer, expected);
    }
}

// Hosts the coroutine and keeps its outcome. Result is passed by reference across the wait, so it
// lives in the component and not in a local. The address is taken by value, which gives the
// coroutine its own copy after the caller's string is gone.
class Checker : public platform::Component {
public:
    platform::Routine Run(platform::net::IHttpClient& client, std::string url = NetworkExtension::DefaultUrl) {
        co_await NetworkExtension::CheckInternetConnectionAsync(client, Result, url);
        Done = true;
    }
    bool Result = false;
    bool Done = false;
};

TEST(NetworkExtension, AsyncCheckWaitsFrameByFrameAndTwoChecksShareTheFirstAnswer) {
    platform::Engine engine;
    test::FakeHttpClient client;
    auto& first = engine.CreateGameObject("a").AddComponent<Checker>();
    auto& second = engine.CreateGameObject("b").AddComponent<Checker>();
    first.StartRoutine(first.Run(client));
    // This step lets the first check send its request before the second one starts and joins it.
    engine.Step(0.1f);
    second.StartRoutine(second.Run(client));
    engine.Step(0.1f);
    EXPECT_FALSE(first.Done);
    EXPECT_FALSE(second.Done);
    // One answer has to finish both checks.
    client.Answer(HttpResult::Success);  // the first request answers
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_TRUE(first.Done && second.Done);
    EXPECT_TRUE(first.Result && second.Result);
}

TEST(NetworkExtension, TimedOutCheckAnswersFalse) {
    platform::Engine engine;
    test::FakeHttpClient client;
    auto& checker = engine.CreateGameObject("a").AddComponent<Checker>();
    // Starts as true, so the false at the end proves that the check wrote its answer.
    checker.Result = true;
    checker.StartRoutine(checker.Run(client, "http://127.0.0.1:9/"));
    client.Answer(HttpResult::ConnectionError);  // what the client reports when the time-out runs out
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_TRUE(checker.Done);
    EXPECT_FALSE(checker.Result);
}

}  // namespace
}  // namespace core
