/*
 * The constructor installs the handler, binds the port, starts the thread and waits for the
 * server, so Url() can be used once the object exists. The handler runs on the server's threads
 * and shares the mode, the release flag and the records with the test under m_mutex.
 */
#pragma once
// A cpp-httplib server on 127.0.0.1 (a free port, its own thread) that takes POSTs at
// /events and answers as the test sets: 200, an error status, or held until Release()
// (at most a few seconds) for time-outs. It records each body and key header it got.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class LoopbackEventsServer {
public:
    enum class Mode { Ok, Error500, Hold };
    struct Received {
        std::string Body;
        std::string Key;
    };

    explicit LoopbackEventsServer(std::string keyHeader = "X-Api-Key") : m_keyHeader(std::move(keyHeader)) {
        m_server.Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
            Mode mode;
            {
                std::unique_lock lock(m_mutex);
                // Recorded before the wait, so a test can see a held request while it is still
                // unanswered.
                m_received.push_back({req.body, req.get_header_value(m_keyHeader)});
                mode = m_mode;
                if (mode == Mode::Hold)
                    m_released.wait_for(lock, std::chrono::seconds(5), [this] { return m_release; });
            }
            // Uses the mode copied under the lock, so a later SetMode does not change this answer.
            // A held request ends with 200, whether released or timed out.
            res.status = mode == Mode::Error500 ? 500 : 200;
            res.set_content("{}", "application/json");
        });
        // Bound here and not in the thread, so that the port is known before listen_after_bind
        // blocks there.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!m_server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    }
    ~LoopbackEventsServer() {
        // Held handlers are let go first; otherwise the join could last until their wait runs out.
        Release();
        m_server.stop();
        m_thread.join();
    }
    LoopbackEventsServer(const LoopbackEventsServer&) = delete;
    LoopbackEventsServer& operator=(const LoopbackEventsServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/events"; }
    int Port() const { return m_port; }

    void SetMode(Mode mode) {
        std::lock_guard lock(m_mutex);
        m_mode = mode;
        m_release = false;
    }
    void Release() {
        {
            std::lock_guard lock(m_mutex);
            // Stays set until the next SetMode, so requests arriving in Hold mode after a Release
            // are not held.
            m_release = true;
        }
        m_released.notify_all();
    }
    std::vector<Received> ReceivedSoFar() {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

private:
    std::string m_keyHeader;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    Mode m_mode = Mode::Ok;
    bool m_release = false;
    std::vector<Received> m_received;
};

}  // namespace test
