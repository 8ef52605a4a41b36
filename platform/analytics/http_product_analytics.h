#pragma once
// The product-analytics SDK of this game: events go out as JSON batches, POSTed over the
// platform's HTTP client to the events endpoint given at Init. One batch is on its way at a
// time; a batch that fails (no answer, an error status, a time-out) is kept, in order, for
// the next try, which the next event or Flush() starts. What is kept is bounded: the oldest
// events go first, with one warning. Nothing here waits: the client calls back from its
// Update(), which its owner pumps every frame.
//
// An empty endpoint sends nothing (and keeps nothing). Only https is used, plain http only
// to 127.0.0.1 or localhost. The key travels in a header and is never logged.

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/product_analytics_sdk.h"
#include "platform/net/i_http_client.h"

namespace platform::analytics {

class HttpProductAnalytics final : public IProductAnalyticsSdk {
public:
    struct Settings {
        size_t MaxBatch = 50;
        size_t MaxKept = 1000;
        double TimeoutSeconds = 10.0;
    };
    static constexpr const char* KeyHeader = "X-Api-Key";

    // Without a client nothing is sent (a warning when an endpoint is given).
    explicit HttpProductAnalytics(net::IHttpClient* client) : HttpProductAnalytics(client, Settings{}) {}
    HttpProductAnalytics(net::IHttpClient* client, Settings settings);
    ~HttpProductAnalytics() override;  // a batch on its way is cancelled
    HttpProductAnalytics(const HttpProductAnalytics&) = delete;
    HttpProductAnalytics& operator=(const HttpProductAnalytics&) = delete;

    // Logging is a debugging aid: it stays off outside debug builds.
    void SetLogging(bool on) override;
    void SetTrackingOptions(const std::map<std::string, bool>& options) override { m_tracking = options; }
    void TrackSessionEvents(bool on) override { m_sessionEvents = on; }
    void Init(const std::string& endpoint, const std::string& apiKey) override;
    void LogEvent(const std::string& name, const Values& parameters) override;

    // Starts a batch of what is kept, unless one is on its way or nothing can be sent.
    void Flush();

    size_t KeptCount() const { return m_kept.size() + m_sending.size(); }
    bool IsSending() const { return m_request != 0; }
    bool IsLogging() const { return m_logging; }
    const std::map<std::string, bool>& TrackingOptions() const { return m_tracking; }

    // https with a host, or http to 127.0.0.1 / localhost (no user part, any port).
    static bool IsAllowedEndpoint(std::string_view url);

private:
    void Keep(nlohmann::json event);
    void TrimKept();
    void OnAnswer(const net::HttpResponse& response);

    net::IHttpClient* m_client;
    Settings m_settings;
    std::string m_endpoint;
    std::string m_key;
    bool m_initialized = false;
    bool m_logging = false;
    bool m_sessionEvents = false;
    bool m_warnedDropping = false;
    bool m_warnedFailing = false;
    std::map<std::string, bool> m_tracking;
    std::deque<nlohmann::json> m_kept;
    std::vector<nlohmann::json> m_sending;
    net::RequestId m_request = 0;
    uint64_t m_sequence = 0;
};

}  // namespace platform::analytics
