/*
 * Queues events as JSON and posts them in batches over an HTTP client it does not own. LogEvent
 * appends to m_kept, Flush moves the front of that queue into m_sending and posts it, and OnAnswer
 * either discards the batch or puts it back. Events logged before Init wait in the queue; Init
 * then sends them or, when it ends without a usable endpoint, clears them. A non-zero m_request
 * marks the open request and holds back further flushes.
 */
#include "platform/analytics/http_product_analytics.h"

#include <algorithm>
#include <utility>

#include "platform/log/log.h"
#include "platform/net/url_policy.h"

namespace platform::analytics {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

nlohmann::json ToJson(const Value& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

}  // namespace

HttpProductAnalytics::HttpProductAnalytics(net::IHttpClient* client, Settings settings)
    : m_client(client), m_settings(settings) {
    // A MaxBatch of 0 would make Flush post empty batches, and a MaxKept of 0 would drop each
    // event as soon as it is kept, so both are raised to at least 1.
    m_settings.MaxBatch = std::max<size_t>(1, m_settings.MaxBatch);
    m_settings.MaxKept = std::max<size_t>(1, m_settings.MaxKept);
}

HttpProductAnalytics::~HttpProductAnalytics() {
    if (m_request != 0 && m_client) m_client->Cancel(m_request);
}

void HttpProductAnalytics::SetLogging(bool on) { m_logging = on && kDebugBuild; }

bool HttpProductAnalytics::IsAllowedEndpoint(std::string_view url) { return net::IsSecureOrLoopbackUrl(url); }

void HttpProductAnalytics::Init(const std::string& endpoint, const std::string& apiKey) {
    // Set even when the endpoint is refused: together with an empty m_endpoint it tells LogEvent
    // to discard events instead of holding them for a later Init.
    m_initialized = true;
    m_key = apiKey;
    if (endpoint.empty()) {
        m_endpoint.clear();
        m_kept.clear();
        return;
    }
    if (!m_client) {
        Log::Warning("Product analytics: no HTTP client is bound; nothing is sent");
        m_endpoint.clear();
        m_kept.clear();
        return;
    }
    if (!IsAllowedEndpoint(endpoint)) {
        Log::Warning("Product analytics: the events endpoint is refused (https only; plain http only to 127.0.0.1 "
                     "or localhost); nothing is sent");
        m_endpoint.clear();
        m_kept.clear();
        return;
    }
    m_endpoint = endpoint;
    Flush();
}

void HttpProductAnalytics::LogEvent(const std::string& name, const Values& parameters) {
    if (m_initialized && m_endpoint.empty()) return;
    nlohmann::json properties = nlohmann::json::object();
    for (const auto& [key, value] : parameters) properties[key] = ToJson(value);
    if (m_logging) Log::Debug(Str("Product analytics event: ", name));
    // The sequence number starts at 1 and is stored in the event, so a batch that is sent again
    // carries the same numbers.
    Keep(nlohmann::json{{"event", name}, {"properties", std::move(properties)}, {"sequence", ++m_sequence}});
    Flush();
}

void HttpProductAnalytics::Keep(nlohmann::json event) {
    m_kept.push_back(std::move(event));
    TrimKept();
}

void HttpProductAnalytics::TrimKept() {
    if (m_kept.size() <= m_settings.MaxKept) return;
    // Warns once until a batch is delivered; OnAnswer clears the flag on success.
    if (!m_warnedDropping) {
        m_warnedDropping = true;
        Log::Warning(Str("Product analytics: more than ", m_settings.MaxKept,
                         " events wait to be sent; the oldest are dropped"));
    }
    while (m_kept.size() > m_settings.MaxKept) m_kept.pop_front();
}

void HttpProductAnalytics::Flush() {
    if (!m_initialized || m_endpoint.empty() || m_request != 0 || m_kept.empty()) return;
    const size_t count = std::min(m_settings.MaxBatch, m_kept.size());
    // The events leave the queue but are held here until the answer, since a failed batch has to
    // be restored. With 120 kept and a MaxBatch of 50, 70 stay in m_kept.
    m_sending.assign(std::make_move_iterator(m_kept.begin()), std::make_move_iterator(m_kept.begin() + count));
    m_kept.erase(m_kept.begin(), m_kept.begin() + count);

    nlohmann::json body{{"events", m_sending}, {"tracking", m_tracking}, {"session_events", m_sessionEvents}};
    net::HttpRequest request;
    request.Method = net::HttpMethod::Post;
    request.Url = m_endpoint;
    request.Headers = {{"Content-Type", "application/json"}, {KeyHeader, m_key}};
    request.Body = body.dump();
    request.TimeoutSeconds = m_settings.TimeoutSeconds;
    // Cancelled by the destructor, so the callback never outlives this object.
    m_request = m_client->Send(std::move(request), [this](const net::HttpResponse& response) { OnAnswer(response); });
}

void HttpProductAnalytics::OnAnswer(const net::HttpResponse& response) {
    // Cleared first, because Flush does nothing while a request is marked as open.
    m_request = 0;
    if (response.Result == net::HttpResult::Success) {
        m_sending.clear();
        m_warnedFailing = false;
        m_warnedDropping = false;
        // Success drains the backlog batch by batch. The failure path below starts no request, so
        // a dead endpoint is not retried in a tight loop.
        Flush();
        return;
    }
    if (!m_warnedFailing) {
        m_warnedFailing = true;
        Log::Warning(Str("Product analytics: a batch of ", m_sending.size(), " events was not delivered (",
                         net::ToString(response.Result), response.StatusCode ? Str(", status ", response.StatusCode) : "",
                         "); kept for a later try"));
    }
    // Back in front of what came meanwhile, so the order stays as logged.
    m_kept.insert(m_kept.begin(), std::make_move_iterator(m_sending.begin()), std::make_move_iterator(m_sending.end()));
    // Moved-from elements still count towards size(), so without this KeptCount() would count the
    // returned batch twice.
    m_sending.clear();
    TrimKept();
}

}  // namespace platform::analytics
