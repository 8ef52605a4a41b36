/*
 * Two queues carry a request: Send puts it in m_pending, Answer moves the oldest one with its
 * response to m_ready, and the next Update runs its callback. A test therefore calls Send, Answer
 * and Update in that order, and no callback runs inside Send or Answer.
 */
#pragma once
// An HTTP client for tests: records requests and answers them when the test says.

#include <map>
#include <vector>

#include "platform/net/i_http_client.h"

namespace test {

class FakeHttpClient : public platform::net::IHttpClient {
public:
    struct Pending {
        platform::net::RequestId Id;
        platform::net::HttpRequest Request;
        platform::net::ResponseCallback Callback;
    };

    platform::net::RequestId Send(platform::net::HttpRequest request, platform::net::ResponseCallback callback) override {
        const platform::net::RequestId id = m_next++;
        // The copy for Sent is taken before the request is moved into m_pending; the other way
        // round it would record a moved-from request.
        Sent.push_back(request);
        m_pending.push_back(Pending{id, std::move(request), std::move(callback)});
        return id;
    }
    // Finds open requests only: once Answer has taken a request, Cancel returns false and its
    // callback still runs.
    bool Cancel(platform::net::RequestId id) override {
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
            if (it->Id == id) {
                m_pending.erase(it);
                return true;
            }
        return false;
    }
    void Update() override {
        ++Updates;
        // Taking the list out first lets a callback call Send or Answer: m_ready may grow during
        // the loop, and what is added waits for the next Update.
        auto ready = std::move(m_ready);
        m_ready.clear();
        for (auto& [callback, response] : ready) callback(response);
    }
    size_t PendingCount() const override { return m_pending.size() + m_ready.size(); }

    // Queues the answer to the oldest open request; it is delivered at the next Update.
    void Answer(platform::net::HttpResult result, int status = 200, std::string body = {}) {
        if (m_pending.empty()) return;
        Pending p = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        platform::net::HttpResponse response;
        response.Result = result;
        response.StatusCode = status;
        response.Body = std::move(body);
        m_ready.emplace_back(std::move(p.Callback), std::move(response));
    }

    std::vector<platform::net::HttpRequest> Sent;
    int Updates = 0;

private:
    std::vector<Pending> m_pending;
    std::vector<std::pair<platform::net::ResponseCallback, platform::net::HttpResponse>> m_ready;
    platform::net::RequestId m_next = 1;
};

}  // namespace test
