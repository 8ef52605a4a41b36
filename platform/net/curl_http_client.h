#pragma once
// IHttpClient on libcurl's multi interface: Update() does a non-blocking step of all
// transfers and delivers the finished ones, so no worker thread or lock is involved.
//
// Every transfer keeps TLS peer and host verification on, allows only http and https
// (redirects included), follows at most 5 redirects and accepts compressed answers.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/net/i_http_client.h"

namespace platform::net {

class CurlHttpClient final : public IHttpClient {
public:
    static constexpr size_t DefaultMaxResponseBytes = 64u * 1024u * 1024u;

    explicit CurlHttpClient(size_t maxResponseBytes = DefaultMaxResponseBytes);
    ~CurlHttpClient() override;  // drops pending requests without calling back
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    RequestId Send(HttpRequest request, ResponseCallback callback) override;
    bool Cancel(RequestId id) override;
    void Update() override;
    size_t PendingCount() const override;

    // Blocks up to the given time until a transfer has something to do; for loops that
    // wait on the network (tools, tests) instead of spinning. Returns at once when a
    // result is already waiting for Update().
    void WaitForActivity(int maxMilliseconds);

private:
    struct Transfer;

    void* m_multi = nullptr;  // CURLM*
    size_t m_maxResponseBytes;
    RequestId m_nextId = 1;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> m_transfers;
    // Requests refused before starting; they call back on the next Update().
    std::vector<std::pair<RequestId, std::pair<ResponseCallback, HttpResponse>>> m_refused;
};

// Runs one request to its end on the calling thread, for tools and scripts; the game
// uses an IHttpClient instead. Same rules as CurlHttpClient.
HttpResponse SendBlocking(const HttpRequest& request,
                          size_t maxResponseBytes = CurlHttpClient::DefaultMaxResponseBytes);

}  // namespace platform::net
