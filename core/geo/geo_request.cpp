/*
 * Runs one lookup as a chain of tries, one at a time: Request checks that it can send at all, Try
 * sends, and OnAnswer either ends the lookup or calls Try again. Every ending goes through Finish,
 * which hands control back to the caller. The values land in the shared GeoData, so readers look
 * there and not at the request.
 */
#include "core/geo/geo_request.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/geo/geo_data.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/net/i_http_client.h"
#include "platform/net/url_policy.h"

namespace core {

// Settings are corrected here: a count of 0 or -2 still gives one try, and a time-out of 0 becomes
// 3 seconds.
GeoRequest::GeoRequest(double timeoutSeconds, int tries, std::string url, GeoData& geo,
                       platform::net::IHttpClient* client)
    : m_timeout(timeoutSeconds > 0.0 ? timeoutSeconds : DefaultTimeoutSeconds),
      m_maxTries(std::max(1, tries)),
      m_url(std::move(url)),
      m_geo(geo),
      m_client(client) {}

GeoRequest::~GeoRequest() {
    if (m_request != 0 && m_client) m_client->Cancel(m_request);
}

void GeoRequest::Request(std::function<void()> onDone) {
    m_onDone = std::move(onDone);
    if (!m_client) {
        platform::Log::Warning("Geo lookup: no HTTP client is bound; the geo data keeps its defaults");
        Finish();
        return;
    }
    if (!platform::net::IsSecureOrLoopbackUrl(m_url)) {
        platform::Log::Error("Geo lookup: the address is refused (https only; plain http only to 127.0.0.1 or "
                             "localhost); the geo data keeps its defaults");
        Finish();
        return;
    }
    Try();
}

void GeoRequest::Try() {
    ++m_tries;
    platform::net::HttpRequest request;
    request.Method = platform::net::HttpMethod::Get;
    request.Url = m_url;
    request.TimeoutSeconds = m_timeout;
    // The callback holds only a weak pointer, so a pending try does not keep the lookup alive. The
    // object must be owned by a shared_ptr; otherwise lock() gives nothing and the answer is
    // dropped.
    const std::weak_ptr<GeoRequest> self = weak_from_this();
    m_request = m_client->Send(std::move(request), [self](const platform::net::HttpResponse& response) {
        if (auto lookup = self.lock()) lookup->OnAnswer(response);
    });
}

void GeoRequest::OnAnswer(const platform::net::HttpResponse& response) {
    m_request = 0;
    if (response.Result == platform::net::HttpResult::Success) {
        std::string why;
        const auto answer = platform::json::ParseText(response.Body, &why);
        // An object without the known members still counts as an answer: GeoData keeps its values
        // and IsInited becomes true.
        if (answer && m_geo.ReadAnswer(*answer)) {
            m_geo.IsInited = true;
            // Only what was taken from the answer is logged, nothing else it may carry.
            platform::Log::Info(platform::Str("Received: country=", m_geo.Country, " dialogType=", m_geo.DialogType,
                                              " minAge=", m_geo.MinAge));
            Finish();
            return;
        }
        platform::Log::Warning(platform::Str("Geo lookup: try ", m_tries, " of ", m_maxTries,
                                             " answered with something that is not a JSON object"));
    } else {
        platform::Log::Warning(platform::Str("Geo lookup: try ", m_tries, " of ", m_maxTries, " failed: ",
                                             platform::net::ToString(response.Result),
                                             response.StatusCode ? platform::Str(" (", response.StatusCode, ")") : ""));
    }
    // With m_maxTries 3, failures at m_tries 1 and 2 send again; the third falls through to
    // Finish.
    if (m_tries < m_maxTries) {
        Try();
        return;
    }
    Finish();
}

void GeoRequest::Finish() {
    if (m_completed) return;
    // Set before the call, so onDone already sees IsCompleted() true and a nested Finish returns
    // at once.
    m_completed = true;
    if (auto onDone = std::exchange(m_onDone, nullptr)) onDone();
}

}  // namespace core
