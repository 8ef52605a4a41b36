// The geo lookup against a server on 127.0.0.1 through the real HTTP client: what each
// kind of answer leaves in GeoData and how many GETs it takes; the record's own rules.
#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/geo/geo_data.h"
#include "core/geo/geo_request.h"
#include "platform/net/curl_http_client.h"
#include "tests/support/fake_http_client.h"

namespace core {
namespace {

// Answers every GET of "/" with the status and body the test set, or holds it (at most
// a few seconds) so the client's time-out runs out first.
class GeoServer {
public:
    // The port is bound before the thread starts, so m_port is final when the constructor returns,
    // and letting the system pick it avoids clashes with other runs. The wait for the listening
    // state is capped at five seconds, so a server that fails to start cannot hang the test here.
    GeoServer() {
        m_server.Get("/", [this](const httplib::Request&, httplib::Response& res) {
            // Counted before any hold, so a GET that the client gives up on is still included.
            ++m_gets;
            std::unique_lock lock(m_mutex);
            // Waiting lets go of the mutex, so Set and the destructor can take it meanwhile. The
            // predicate also covers a release that came before the wait began, when the
            // notification would otherwise be missed.
            if (m_hold) m_released.wait_for(lock, std::chrono::seconds(3), [this] { return m_release; });
            res.status = m_status;
            res.set_content(m_body, "application/json");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!m_server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    // The order matters: held handlers are released first, then the server stops, then the thread
    // is joined. A handler still waiting would delay the end of listen_after_bind, and with it the
    // join, by up to the three seconds of its hold.
    ~GeoServer() {
        {
            std::lock_guard lock(m_mutex);
            m_release = true;
        }
        m_released.notify_all();
        m_server.stop();
        m_thread.join();
    }
    void Set(int status, std::string body, bool hold = false) {
        std::lock_guard lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
        m_hold = hold;
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }
    int Gets() const { return m_gets; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    int m_status = 200;
    std::string m_body;
    bool m_hold = false;
    bool m_release = false;
    // Atomic because the server's threads raise it while the test reads it through Gets without
    // the mutex.
    std::atomic<int> m_gets{0};
};

// Runs one lookup to its end, pumping the client as the frame does.
bool Lookup(platform::net::IHttpClient& client, GeoData& geo, const std::string& url, double timeout = 2.0,
            int tries = 3) {
    auto request = std::make_shared<GeoRequest>(timeout, tries, url, geo, &client);
    int done = 0;
    request->Request([&] { ++done; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    // For a client of another type the cast gives null, and the loop just pumps Update.
    auto* curl = dynamic_cast<platform::net::CurlHttpClient*>(&client);
    while (done == 0 && std::chrono::steady_clock::now() < deadline) {
        if (curl) curl->WaitForActivity(50);
        client.Update();
    }
    // Zero calls mean the 15 seconds ran out, and two mean the callback was repeated within one
    // Update; both count as failure.
    return done == 1;
}

TEST(GeoLookup, EachKindOfAnswerAgainstTheLoopbackServer) {
    // A row holds the server's answer, the tries allowed, the GETs expected and the record
    // afterwards. A JSON object sent with status 200 ends the lookup at one GET even when three
    // tries are allowed, while a failed answer uses them all up. The values "none", "gdpr" and 16
    // are the defaults that remain wherever the answer supplied nothing usable.
    struct Case {
        const char* name;
        int status;
        const char* body;
        bool hold;
        int tries;
        int gets;
        bool inited;
        const char* country;
        const char* dialog;
        int minAge;
    };
    const Case cases[] = {
        {"full answer", 200, R"({"country": "FR", "dialogType": "ccpa", "minAge": 13, "ip": "10.0.0.1"})", false, 3, 1,
         true, "FR", "ccpa", 13},
        {"only the country", 200, R"({"country": "DE"})", false, 3, 1, true, "DE", "gdpr", 16},
        {"members of another kind are left", 200, R"({"country": 7, "minAge": "old"})", false, 3, 1, true, "none",
         "gdpr", 16},
        {"not JSON: every try, then the defaults", 200, "<html>", false, 3, 3, false, "none", "gdpr", 16},
        {"a JSON array is no answer", 200, "[1, 2]", false, 3, 3, false, "none", "gdpr", 16},
        {"server error", 500, R"({"country": "DE"})", false, 3, 3, false, "none", "gdpr", 16},
        {"slower than the time-out", 200, R"({"country": "DE"})", true, 2, 2, false, "none", "gdpr", 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each row starts the GET count at zero.
        GeoServer server;
        server.Set(c.status, c.body, c.hold);
        platform::net::CurlHttpClient client;
        GeoData geo;
        // In the held row the client gives up after 0.3 s, well inside the server's 3 s hold. Two
        // such time-outs add up to 0.6 s, far below the limit in Lookup.
        ASSERT_TRUE(Lookup(client, geo, server.Url(), c.hold ? 0.3 : 2.0, c.tries));
        EXPECT_EQ(server.Gets(), c.gets);
        EXPECT_EQ(geo.IsInited, c.inited);
        EXPECT_EQ(geo.Country, c.country);
        EXPECT_EQ(geo.DialogType, c.dialog);
        EXPECT_EQ(geo.MinAge, c.minAge);
    }
}

TEST(GeoLookup, AddressesOtherThanHttpsOrThisMachineAreNeverAsked) {
    // In turn: plain http to a host that is not this machine, a scheme other than http, an empty
    // address, and https with a user part before the host.
    for (const char* url : {"http://geo.example.com/", "ftp://127.0.0.1/", "", "https://user@geo.example.com/"}) {
        SCOPED_TRACE(url);
        test::FakeHttpClient client;
        GeoData geo;
        auto request = std::make_shared<GeoRequest>(3.0, 3, url, geo, &client);
        int done = 0;
        request->Request([&] { ++done; });
        // The callback has already run when Request returns: no Update is called here, and no GET
        // was sent to wait for.
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(client.Sent.empty());
        EXPECT_FALSE(geo.IsInited);
    }
}

TEST(GeoLookup, ATimeOutOfZeroOrLessIsTakenAsThreeSecondsAndTheTriesStopAtTheirCount) {
    for (const double timeout : {0.0, -1.0}) {
        test::FakeHttpClient client;
        GeoData geo;
        auto request = std::make_shared<GeoRequest>(timeout, 3, "https://geo.example.com/", geo, &client);
        int done = 0;
        request->Request([&] { ++done; });
        // Five rounds leave room for a fourth and fifth GET to show up if the limit of three were
        // not kept.
        for (int i = 0; i < 5 && done == 0; ++i) {
            client.Answer(platform::net::HttpResult::ConnectionError, 0);
            client.Update();
        }
        ASSERT_EQ(client.Sent.size(), 3u) << "no fourth GET";
        EXPECT_EQ(client.Sent.front().TimeoutSeconds, GeoRequest::DefaultTimeoutSeconds);
        EXPECT_EQ(done, 1);
    }
}

TEST(GeoData, TheEuListTheOtherRegionsAndTheTextForm) {
    GeoData geo;
    EXPECT_EQ(geo.ToString(),
              "[PrivacyPoliceGeoData IsInited=False InEu=False InCn=False Country=none InCalifornia=False "
              "DialogType=gdpr MinAge=16]");
    for (const char* eu : {"AT", "DE", "GB", "SE"}) {
        geo.Country = eu;
        EXPECT_TRUE(geo.InEu()) << eu;
    }
    // Matching is case-sensitive, as "DE" is in the list and "de" is not. "CH" shows that the list
    // holds member codes rather than the whole of Europe.
    for (const char* other : {"US", "CH", "de", ""}) {
        geo.Country = other;
        EXPECT_FALSE(geo.InEu()) << other;
    }
    geo.Country = "CN";
    geo.DialogType = "ccpa";
    geo.IsInited = true;
    EXPECT_TRUE(geo.InCn());
    // True while Country is "CN", so this answer does not depend on a US country code.
    EXPECT_TRUE(geo.InCalifornia());
    EXPECT_EQ(geo.ToString(),
              "[PrivacyPoliceGeoData IsInited=True InEu=False InCn=True Country=CN InCalifornia=True "
              "DialogType=ccpa MinAge=16]");
}

}  // namespace
}  // namespace core
