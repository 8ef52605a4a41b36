// Remote configuration: the values mapped onto a remote config with the run's last good
// value as fallback, the start-up waiter's paths on a scripted SDK, the issue log, and the
// desktop stand-in reading its values from a file and from a server on 127.0.0.1.
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "core/contracts/action_command.h"
#include "core/remote/remote_config.h"
#include "platform/analytics/remote_config_sdk.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/net/curl_http_client.h"
#include "platform/rx/frame_scheduler.h"
#include "services/remote/config_mapper.h"
#include "services/remote/firebase_config.h"
#include "services/remote/firebase_events_handler.h"
#include "services/remote/firebase_manager.h"
#include "services/remote/firebase_waiter.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/fake_remote_config_sdk.h"
#include "tests/support/temp_dir.h"

namespace services {
namespace {

// The two fields are bound by reference, so a mapping writes straight into the object, and their
// initial values stand until a good remote value arrives. The waiter's test hands its instance to
// nobody and still expects it to be filled, so constructing one is enough for the mapping to find
// it.
class TuningConfig final : public core::RemoteConfig {
public:
    int Parts = 3;
    std::string Mode = "calm";
    void RegisterRemoteFields(core::RemoteFields& f) override {
        f.Int("test_parts", Parts);
        f.String("test_mode", Mode);
    }
};

class RemoteConfigFixture : public ::testing::Test {
protected:
    // The current scheduler is a static pointer to a member. The destructor body runs before the
    // members are destroyed, so the pointer is cleared while m_frames still exists and the next
    // test does not inherit a dead one.
    RemoteConfigFixture() { platform::rx::FrameScheduler::SetCurrent(&m_frames); }
    ~RemoteConfigFixture() override { platform::rx::FrameScheduler::SetCurrent(nullptr); }

    // The manager on the fake SDK, started as the container starts it.
    FirebaseManager& Start() {
        m_manager = std::make_unique<FirebaseManager>(m_config, m_sdk, nullptr, &m_analytics);
        m_handler = std::make_unique<FirebaseEventsHandler>(*m_manager);
        // With the fake's default settings the fetch is over when this returns. With AnswerAtOnce
        // off, the test has to answer the dependencies and the fetch itself.
        m_manager->Initialize();
        return *m_manager;
    }
    // The waiter's command, executed; `done` counts its reports.
    void RunWaiter() {
        m_container = std::make_unique<platform::di::Container>();
        m_container->BindFactory<core::ActionCommand::Factory>();
        // Start() has to come first, because the waiter is given the manager it made.
        m_waiter = std::make_unique<FirebaseWaiter>(m_container->Resolve<core::ActionCommand::Factory>(), m_config,
                                                    *m_manager, nullptr);
        m_command = m_waiter->GetWaiter();
        // Connected before Execute(), so a completion during that call would be counted too.
        m_done = m_command->Completed().Connect([this](core::ICommand&, bool) { ++m_reports; });
        m_command->Execute();
    }
    // Steps are 0.1 s, and their sum is not exact in a double: ten of them stay just under 1.0, so
    // Frames(1.0) advances eleven times. Leave a margin of a frame or more around expected times.
    void Frames(double seconds) {
        for (double t = 0.0; t < seconds; t += 0.1) m_frames.Advance(0.1, 0.1);
    }
    static int Issues(const platform::ScopedLogCapture& log) {
        int n = 0;
        // rfind with position 0 can match only at the start of the text, so a line that has the
        // tag further on is not counted. The comparison adds 1 or 0.
        for (const auto& line : log.Lines()) n += line.Text.rfind("[remote_config_issue]: ", 0) == 0;
        return n;
    }

    // Members are destroyed in reverse order: the subscription, command, waiter, handler and
    // manager go before the SDK, the config and the scheduler they work with. Keep that order when
    // adding one.
    platform::rx::FrameScheduler m_frames;
    std::unique_ptr<platform::di::Container> m_container;
    FirebaseConfig m_config;
    test::FakeRemoteConfigSdk m_sdk;
    test::RecordingAnalytics m_analytics;
    std::unique_ptr<FirebaseManager> m_manager;
    std::unique_ptr<FirebaseEventsHandler> m_handler;
    std::unique_ptr<FirebaseWaiter> m_waiter;
    std::shared_ptr<core::AbstractCommand> m_command;
    platform::Subscription m_done;
    int m_reports = 0;
};

// One config object is mapped three times through the same manager, so a step starts from what the
// step before left in it. Reordering the steps changes the expected values.
TEST_F(RemoteConfigFixture, TheMappingTakesGoodValuesAndFallsBackToTheRunsLastGoodOne) {
    TuningConfig tuning;
    FirebaseManager& manager = Start();
    struct Step {
        const char* name;
        std::map<std::string, std::string> remote;
        int parts;
        const char* mode;
        size_t issues;  // so far
    };
    const Step steps[] = {
        {"absent keys keep the asset's values, no issue", {}, 3, "calm", 0},
        {"good values are taken, quotes dropped from texts", {{"test_parts", "5"}, {"test_mode", "\"wild\""}}, 5, "wild", 0},
        // A key missing now reads empty, which does not parse either.
        {"a bad value takes the earlier good one, with an issue", {{"test_parts", "many"}}, 5, "wild", 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        m_sdk.Values = s.remote;
        m_sdk.AnswerFetch();
        m_sdk.FetchAndActivate({});
        ConfigMapper::SetRemappedData(tuning, manager);
        EXPECT_EQ(tuning.Parts, s.parts);
        EXPECT_EQ(tuning.Mode, s.mode);
        // The third step adds two issues, one for "many", which is no integer, and one for the
        // missing test_mode. An ASSERT is used because front() below needs a list that is not
        // empty.
        ASSERT_EQ(m_handler->AffectedParameters().size(), s.issues);
    }
    const AffectedParameter& issue = m_handler->AffectedParameters().front();
    EXPECT_EQ(issue.ParameterName, "test_parts");
    EXPECT_EQ(issue.ReceivedValue, "many");
    // The 5 was taken in the second step. It wins over the initial 3, which shows that the
    // fallback is the last good value and not the one the class starts with.
    EXPECT_EQ(issue.AppliedValue, "5");

    TuningConfig fresh;
    m_sdk.Values = {{"test_parts", "lots"}};
    m_sdk.FetchAndActivate({});
    // Initialize() is not called on this manager, so the mapping returns 0 and leaves the field at
    // 3, although the SDK itself already has values.
    FirebaseManager notReady(m_config, m_sdk, nullptr, nullptr);
    EXPECT_EQ(ConfigMapper::SetRemappedData(fresh, notReady), 0) << "nothing before the SDK is ready";
    EXPECT_EQ(fresh.Parts, 3);
}

TEST_F(RemoteConfigFixture, AFetchThatEndedBeforeTheWaiterMapsAndCompletesAtOnceAndSendsTheSegment) {
    TuningConfig tuning;
    // Set before Start(), since the fetch ends inside it. The group_id key belongs to no field of
    // TuningConfig; it is there for the segment event counted at the end.
    m_sdk.Values = {{"test_parts", "7"}, {"group_id", "b"}};
    Start();
    platform::ScopedLogCapture log;
    RunWaiter();
    EXPECT_EQ(tuning.Parts, 7) << "mapped in the same call";
    // The values are mapped during Execute(), but the report is checked after one more frame. A
    // frame of zero length is enough, so no waiting time is involved.
    m_frames.Advance(0.0, 0.0);
    EXPECT_EQ(m_reports, 1);
    EXPECT_EQ(Issues(log), 0);
    EXPECT_EQ(m_analytics.Count("ab_segment"), 1u);
}

TEST_F(RemoteConfigFixture, TheWaiterPaths) {
    struct Case {
        const char* name;
        bool available;
        bool identifiers;
        bool answerFetchAfter1s;
        bool answerIdentifiers;
        // Used only when reportedBefore is false: the test then runs the time left after the first
        // 1.2 s, for example 10.2 - 1.2 = 9 s.
        double reportedBy;  // seconds
        // True expects the single report at the 1.2 s check; false expects none there and one
        // after reportedBy.
        bool reportedBefore;  // reported before that time already
        int issueLogs;      // "[remote_config_issue]" lines by then
    };
    const Case cases[] = {
        // The fetch ends within the wait, the identifiers are there: done one frame later.
        {"fetch in time", true, true, true, true, 1.2, true, 0},
        // The fetch never ends: the wait runs out at 10 s with a time-out mapping.
        {"fetch never ends", true, false, false, true, 10.2, false, 1},
        // The SDK cannot start: nothing will be fetched, so start-up does not wait for it (the
        // mapping counts as one that got nothing, and says so).
        {"SDK cannot start", false, false, false, false, 0.2, true, 1},
        // The fetch ends but the analytics id never comes: mapped twice, done at 10 s.
        {"analytics id never comes", true, true, true, false, 10.2, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_reports = 0;
        // A fresh fake is assigned over the old one, so no setting of the previous case remains.
        // The script must be complete before Start(), which begins to use the SDK.
        m_sdk = test::FakeRemoteConfigSdk();
        m_sdk.AnswerAtOnce = false;
        m_sdk.Available = c.available;
        m_sdk.DeviceIdentifiers = c.identifiers;
        platform::ScopedLogCapture log;
        Start();
        // Answered before the waiter runs, so the start of the SDK has already succeeded or failed
        // when the wait begins.
        m_sdk.AnswerDependencies();
        RunWaiter();
        if (c.identifiers && c.answerIdentifiers) {
            m_sdk.AnswerDeviceToken(std::string("token"));
            m_sdk.AnswerAnalyticsId(std::string("id"));
        } else if (c.identifiers) {
            // Only the token arrives here. One missing identifier is enough to hold the command
            // until its limit, even though the fetch ends after a second.
            m_sdk.AnswerDeviceToken(std::string("token"));
        }
        Frames(1.0);
        if (c.answerFetchAfter1s) m_sdk.AnswerFetch();
        Frames(0.2);
        if (c.reportedBefore) {
            EXPECT_EQ(m_reports, 1);
        } else {
            EXPECT_EQ(m_reports, 0);
            Frames(c.reportedBy - 1.2);
            EXPECT_EQ(m_reports, 1);
        }
        EXPECT_EQ(Issues(log), c.issueLogs);
        // The device token given above is the text "token", and no log line may contain it. A
        // message that merely uses that word in lower case would fail here too.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.Text.find("token"), std::string::npos) << line.Text;
        // The waiter and its command go before the next case replaces the SDK's script and the
        // manager they were built on.
        m_waiter.reset();
        m_command.reset();
    }
}

TEST(RemoteConfigIssue, TheReportIsCompactLowerCaseJson) {
    const RemoteConfigIssue issue{"1.2.0", {{"Max_Parts", "Many", "5"}}};
    // The comparison is exact, so key order and the lack of spaces count as well. Lower case
    // applies to the values too: "Many" becomes "many".
    EXPECT_EQ(issue.ToText(),
              R"({"applicationversion":"1.2.0","affectedparameters":[{"appliedvalue":"5","parametername":"max_parts","receivedvalue":"many"}]})");
}

// The desktop stand-in's values: a file, a server on 127.0.0.1, and what it refuses.
TEST(DesktopRemoteConfigSdk, ReadsItsValuesFromAFileOrTheLoopbackServer) {
    test::TempDir dir;
    const std::string file = dir.Path() + "/values.json";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // SDK reads it.
    std::ofstream(file) << R"({"max_key_parts": 2, "title": "hello", "list": [1, 2]})";
    platform::analytics::DesktopRemoteConfigSdk fromFile(file, nullptr);
    bool fetched = false;
    // With a file the callback runs during the call, so the result is checked at once and no HTTP
    // client is needed.
    fromFile.FetchAndActivate([&](bool ok) { fetched = ok; });
    EXPECT_TRUE(fetched);
    // Values are read as text whatever their JSON type: the number 2 gives "2", a string loses its
    // quotes, a list becomes compact JSON, and an unknown key gives an empty text.
    EXPECT_EQ(fromFile.GetValue("max_key_parts"), "2");
    EXPECT_EQ(fromFile.GetValue("title"), "hello");
    EXPECT_EQ(fromFile.GetValue("list"), "[1,2]");
    EXPECT_EQ(fromFile.GetValue("other"), "");

    httplib::Server server;
    // The handler captures status and body by reference, so the test changes the next answer by
    // assigning them between fetches.
    int status = 200;
    std::string body = R"({"max_key_parts": "4"})";
    server.Get("/values", [&](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/json");
    });
    server.set_keep_alive_max_count(1);  // no idle connection holds the stop
    // Binding comes before the thread starts, because the URL below needs the port that was
    // picked. The loop after the thread waits until the server runs, so no fetch and no stop()
    // comes too early.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    platform::net::CurlHttpClient client;
    // The client delivers its answers from Update(), so the fetch has to be pumped here. The
    // optional keeps three outcomes apart: true, false, and no answer within 10 s, which equals
    // neither and fails every check.
    auto fetch = [&](platform::analytics::DesktopRemoteConfigSdk& sdk) {
        std::optional<bool> result;
        sdk.FetchAndActivate([&](bool ok) { result = ok; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!result && std::chrono::steady_clock::now() < deadline) {
            client.WaitForActivity(50);
            client.Update();
        }
        return result;
    };
    platform::analytics::DesktopRemoteConfigSdk fromServer("http://127.0.0.1:" + std::to_string(port) + "/values",
                                                           &client);
    EXPECT_EQ(fetch(fromServer), true);
    EXPECT_EQ(fromServer.GetValue("max_key_parts"), "4");
    status = 500;
    EXPECT_EQ(fetch(fromServer), false);
    EXPECT_EQ(fromServer.GetValue("max_key_parts"), "4") << "the values activated before stay";
    status = 200;
    // The status is 200 and the text is valid JSON, so only the array in place of an object can
    // make this fetch fail.
    body = "[1]";
    EXPECT_EQ(fetch(fromServer), false) << "not an object of key -> value";
    // stop() makes the listening call return, which join() waits for. The thread uses locals of
    // this test, so it must end before they do.
    server.stop();
    thread.join();

    // The client is passed, as for the server above where plain http worked, so the host is what
    // makes the difference.
    platform::analytics::DesktopRemoteConfigSdk refused("http://remote.example.com/values", &client);
    EXPECT_EQ(fetch(refused), false) << "plain http only to this machine";
    platform::analytics::DesktopRemoteConfigSdk missing(dir.Path() + "/none.json", nullptr);
    EXPECT_EQ(fetch(missing), false);
}

}  // namespace
}  // namespace services
