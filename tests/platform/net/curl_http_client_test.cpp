/*
 * Runs the curl client against a real HTTP server in the same process. The server answers from its
 * own thread, while the test thread drives the client by calling Update, and callbacks run inside
 * that call. Await wraps this loop for a single request; tests with nested or cancelled requests
 * drive the client themselves. Waiting loops have a deadline, so a lost answer shows up as a
 * failed check and not as a hang.
 */
#include "platform/net/curl_http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform::net {
namespace {

using Clock = std::chrono::steady_clock;

// A cpp-httplib server on 127.0.0.1 with a free port, serving from its own thread.
// The /slow handler holds its answer until Release() (or a few seconds pass) so a
// time-out test can end without leaving the server stuck in the handler.
class LoopbackServer {
public:
    // All handlers are added before the listening thread starts, so they need no lock.
    LoopbackServer() {
        m_server.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        m_server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Joins the body and the header with "|", so that one answer proves both arrived.
            res.set_content(req.body + "|" + req.get_header_value("X-Tag"), "text/plain");
        });
        m_server.Get("/hop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        m_server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        m_server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/file");
        });
        m_server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'b'), "text/plain");
        });
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            // The predicate covers a Release that came before this wait, whose notification would
            // otherwise be lost. The flag is not reset, so after a Release later requests are
            // answered at once.
            m_released.wait_for(lock, std::chrono::seconds(5), [this] { return m_release; });
            res.set_content("late", "text/plain");
        });
        // Binding here and not in the thread means the port is known before the first call to Url.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() only works once the accept loop runs.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!m_server.is_running() && Clock::now() < deadline) std::this_thread::yield();
    }

    // The order matters. Release wakes a handler that is still waiting, stop ends the accept loop,
    // and join must come before the members go away, because destroying a thread that was not
    // joined ends the program.
    ~LoopbackServer() {
        Release();
        m_server.stop();
        m_thread.join();
    }

    void Release() {
        {
            // Setting the flag under the lock keeps it from changing between the handler's check
            // and its going to sleep, when the wake-up would be missed.
            std::lock_guard lock(m_mutex);
            m_release = true;
        }
        m_released.notify_all();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
};

// A port nobody listens on: bound once to learn a free number, then closed.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system pick a free one on bind; getsockname then tells
    // which one it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Goes in as the size of the buffer and is overwritten with the size of the address.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is stored in network byte order and has to be turned back before it is put into a
    // URL.
    return ntohs(address.sin_port);
}

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Sends and drives Update() until the callback ran, for at most a few seconds.
    std::optional<HttpResponse> Await(HttpRequest request) {
        std::optional<HttpResponse> response;
        int calls = 0;
        m_client.Send(std::move(request), [&](const HttpResponse& r) {
            response = r;
            ++calls;
        });
        // A callback must wait for Update, even for a request that is refused at once. Callers can
        // thus finish their own set-up after Send before any answer reaches them.
        EXPECT_FALSE(response) << "called back from inside Send";
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!response && Clock::now() < deadline) {
            m_client.WaitForActivity(20);
            m_client.Update();
        }
        // No call at all is possible after a time-out; the caller then gets an empty optional,
        // which the tests check with ASSERT_TRUE.
        EXPECT_LE(calls, 1);
        return response;
    }

    // Only the URL is set, so the method is whatever a new HttpRequest starts with; the POST test
    // changes it afterwards.
    static HttpRequest Get(std::string url) {
        HttpRequest r;
        r.Url = std::move(url);
        return r;
    }

    LoopbackServer m_server;
    CurlHttpClient m_client{1024};  // declared after the server: closes connections first
};

TEST_F(CurlHttpClientTest, GetDeliversBodyInUpdate) {
    const auto r = Await(Get(m_server.Url("/hello")));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Result, HttpResult::Success) << r->Error;
    EXPECT_EQ(r->StatusCode, 200);
    EXPECT_EQ(r->Body, "hello");
    EXPECT_EQ(m_client.PendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, PostSendsBodyAndHeaders) {
    HttpRequest request = Get(m_server.Url("/echo"));
    request.Method = HttpMethod::Post;
    // The length is passed because the body contains a zero byte, at which a plain string literal
    // would end. The 9 bytes plus "|t1" give the 12 expected below.
    request.Body = std::string("ping\0pong", 9);
    request.Headers = {{"X-Tag", "t1"}, {"Content-Type", "application/octet-stream"}};
    const auto r = Await(request);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Result, HttpResult::Success) << r->Error;
    EXPECT_EQ(r->Body, std::string("ping\0pong|t1", 12));
}

TEST_F(CurlHttpClientTest, StatusAndTransportFailuresMapToResults) {
    struct Case {
        std::string Url;
        HttpResult Expected;
        long Status;
    };
    // A 404 is a complete answer and so a ProtocolError, while a refused connection has no status
    // and reports 0. A redirect that cannot be followed keeps the 302 of the last answer, but one
    // that was followed reports the final 200. The oversized body keeps its 200 too, as the status
    // arrives before the body.
    const Case cases[] = {
        {m_server.Url("/missing"), HttpResult::ProtocolError, 404},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", HttpResult::ConnectionError, 0},
        {m_server.Url("/hop"), HttpResult::Success, 200},
        {m_server.Url("/loop"), HttpResult::ConnectionError, 302},  // more than 5 redirects
        {m_server.Url("/to-ftp"), HttpResult::ConnectionError, 302},
        {m_server.Url("/big"), HttpResult::DataProcessingError, 200},  // over the client's 1024 bytes
    };
    for (const Case& c : cases) {
        const auto r = Await(Get(c.Url));
        ASSERT_TRUE(r) << c.Url;
        EXPECT_EQ(r->Result, c.Expected) << c.Url << ": " << r->Error;
        EXPECT_EQ(r->StatusCode, c.Status) << c.Url;
        // The error text must be empty on success and filled in for each kind of failure.
        EXPECT_EQ(r->Error.empty(), c.Expected == HttpResult::Success) << c.Url;
    }
    EXPECT_EQ(Await(Get(m_server.Url("/hop")))->Body, "hello");
}

TEST_F(CurlHttpClientTest, TimeOutIsAConnectionError) {
    HttpRequest request = Get(m_server.Url("/slow"));
    // Far below the 5 s for which the handler holds its answer and the 5 s Await allows, so only
    // the client's own limit can end the request in time.
    request.TimeoutSeconds = 0.3;
    const auto r = Await(request);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Result, HttpResult::ConnectionError);
    EXPECT_NE(r->Error.find("timed out"), std::string::npos) << r->Error;
}

TEST_F(CurlHttpClientTest, OnlyHttpAndHttpsSchemesAreSent) {
    // The address without a scheme is refused as well, although curl by itself would guess one.
    for (const char* url : {"ftp://127.0.0.1/file", "file:///etc/hostname", "127.0.0.1/hello", "gopher://127.0.0.1"}) {
        const auto r = Await(Get(url));
        ASSERT_TRUE(r) << url;
        EXPECT_EQ(r->Result, HttpResult::ConnectionError) << url;
        EXPECT_NE(r->Error.find("scheme"), std::string::npos) << r->Error;
    }
    // Schemes ignore case, so this request is really tried. It then fails at the closed port, and
    // the error must be about that and not the scheme.
    EXPECT_EQ(Await(Get("HTTP://127.0.0.1:" + std::to_string(ClosedPort())))->Error.find("scheme"), std::string::npos);
}

TEST_F(CurlHttpClientTest, CancelledRequestNeverCallsBack) {
    bool called = false;
    const RequestId slow = m_client.Send(Get(m_server.Url("/slow")), [&](const HttpResponse&) { called = true; });
    const RequestId refused = m_client.Send(Get("ftp://x/"), [&](const HttpResponse&) { called = true; });
    // One Update is enough to deliver the refused request, while the slow one is still held by the
    // server.
    m_client.Update();
    EXPECT_TRUE(m_client.Cancel(slow));
    // The second attempt finds nothing pending any more, so false means there was nothing left to
    // cancel.
    EXPECT_FALSE(m_client.Cancel(slow));
    EXPECT_FALSE(m_client.Cancel(refused));  // already delivered by that Update
    EXPECT_TRUE(called);
    // Both callbacks share the flag and the refused request has just set it, so it is cleared
    // before watching the cancelled one.
    called = false;
    // Lets the server send its late answer while Update keeps running, which is when a callback
    // kept by mistake would fire.
    m_server.Release();
    for (int i = 0; i < 20; ++i) m_client.Update();
    EXPECT_FALSE(called);
    EXPECT_EQ(m_client.PendingCount(), 0u);
    EXPECT_FALSE(m_client.Cancel(12345));
}

TEST_F(CurlHttpClientTest, CallbacksMaySendFollowUps) {
    std::optional<HttpResponse> second;
    m_client.Send(Get(m_server.Url("/hello")), [&](const HttpResponse&) {
        // Sends while Update is still delivering the first answer, so the client's bookkeeping
        // must allow new requests at that point.
        m_client.Send(Get(m_server.Url("/hop")), [&](const HttpResponse& r) { second = r; });
    });
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!second && Clock::now() < deadline) {
        m_client.WaitForActivity(20);
        m_client.Update();
    }
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Body, "hello");
}

TEST_F(CurlHttpClientTest, BlockingHelperRunsOneRequest) {
    // Needs neither the fixture's client nor calls to Update. A refused scheme also comes back as
    // an ordinary result.
    const HttpResponse ok = SendBlocking(Get(m_server.Url("/hello")));
    EXPECT_EQ(ok.Result, HttpResult::Success) << ok.Error;
    EXPECT_EQ(ok.Body, "hello");
    EXPECT_EQ(SendBlocking(Get("ftp://127.0.0.1/")).Result, HttpResult::ConnectionError);
}

}  // namespace
}  // namespace platform::net
