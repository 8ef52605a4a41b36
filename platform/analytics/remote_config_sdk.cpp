/*
 * Loads a flat key-to-text table from a local file or a web address and serves lookups from it.
 * FetchAndActivate picks the route from the form of m_source, and both routes end in the same
 * step, which parses the text and swaps in the new table only when parsing succeeds. Files are
 * read and answered within the call, while an address is answered from the HTTP client's callback.
 * The token and id requests are answered at once with nothing.
 */
#include "platform/analytics/remote_config_sdk.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/net/i_http_client.h"
#include "platform/net/url_policy.h"

namespace platform::analytics {

namespace {

// A values document larger than this is not a settings file.
constexpr std::streamsize kMaxDocumentBytes = 4 * 1024 * 1024;

// rfind with position 0 can match only at the very start, so it works as a prefix test. Anything
// without one of these two lower-case prefixes is treated as a file path.
bool IsAddress(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

}  // namespace

// A timeout of zero, a negative one or NaN fails the comparison and becomes 5 seconds.
DesktopRemoteConfigSdk::DesktopRemoteConfigSdk(std::string source, net::IHttpClient* client, double timeoutSeconds)
    : m_source(std::move(source)), m_client(client), m_timeout(timeoutSeconds > 0.0 ? timeoutSeconds : 5.0) {}

DesktopRemoteConfigSdk::~DesktopRemoteConfigSdk() {
    // The pending callback captures this, so it must not run after the object is gone.
    if (m_request != 0 && m_client) m_client->Cancel(m_request);
}

void DesktopRemoteConfigSdk::CheckDependencies(std::function<void(bool, const std::string&)> onAnswer) {
    if (onAnswer) onAnswer(true, "Available");
}

void DesktopRemoteConfigSdk::RequestDeviceToken(std::function<void(std::optional<std::string>)> onAnswer) {
    if (onAnswer) onAnswer(std::nullopt);
}

void DesktopRemoteConfigSdk::RequestAnalyticsInstanceId(std::function<void(std::optional<std::string>)> onAnswer) {
    if (onAnswer) onAnswer(std::nullopt);
}

void DesktopRemoteConfigSdk::RequestInstallationToken(std::function<void(std::optional<std::string>)> onAnswer) {
    if (onAnswer) onAnswer(std::nullopt);
}

std::optional<std::map<std::string, std::string>> DesktopRemoteConfigSdk::ReadValues(const std::string& text,
                                                                                    std::string* why) {
    const std::optional<nlohmann::json> document = json::ParseText(text, why);
    if (!document) return std::nullopt;
    if (!document->is_object()) {
        if (why) *why = "the document is not a JSON object of key -> value";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // Nested values are flattened to their JSON text: {"a": "x", "b": true, "c": [1,2]} gives x,
    // true and [1,2]. A null becomes the text null, not a missing key.
    for (const auto& [key, value] : document->items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

void DesktopRemoteConfigSdk::FetchAndActivate(std::function<void(bool)> onDone) {
    auto take = [this](const std::string& text, const std::string& from) {
        std::string why;
        auto values = ReadValues(text, &why);
        if (!values) {
            Log::Error(Str("Remote values from ", from, " cannot be read: ", why));
            return false;
        }
        // The whole table is replaced, so a key absent from the new document reads empty
        // afterwards. The failure return above leaves the old table as it was.
        m_values = std::move(*values);
        return true;
    };
    // Having no source counts as a successful fetch, so callers go on with an empty table.
    if (m_source.empty()) {
        if (onDone) onDone(true);
        return;
    }
    if (!IsAddress(m_source)) {
        std::ifstream file(m_source, std::ios::binary);
        if (!file) {
            Log::Error(Str("Remote values: the file '", m_source, "' cannot be opened"));
            if (onDone) onDone(false);
            return;
        }
        std::ostringstream text;
        text << file.rdbuf();
        // The write position equals the number of bytes read; exactly 4 MiB still passes. An empty
        // file puts the stream in a failed state and tellp gives -1, so it passes too and goes to
        // the parser as empty text.
        const bool tooLarge = static_cast<std::streamsize>(text.tellp()) > kMaxDocumentBytes;
        if (tooLarge) Log::Error(Str("Remote values: the file '", m_source, "' is too large"));
        const bool ok = !tooLarge && take(text.str(), "'" + m_source + "'");
        if (onDone) onDone(ok);
        return;
    }
    if (!m_client || !net::IsSecureOrLoopbackUrl(m_source)) {
        Log::Error(m_client ? "Remote values: the address is refused (https only; plain http only to 127.0.0.1 or "
                              "localhost)"
                            : "Remote values: no HTTP client is bound");
        if (onDone) onDone(false);
        return;
    }
    net::HttpRequest request;
    request.Url = m_source;
    request.TimeoutSeconds = m_timeout;
    // take and onDone are copied into the callback because this call returns before the answer
    // comes.
    m_request = m_client->Send(std::move(request), [this, take, onDone](const net::HttpResponse& response) {
        // Cleared before onDone runs, so the destructor does not cancel a request that has already
        // been answered.
        m_request = 0;
        bool ok = false;
        if (response.Result == net::HttpResult::Success)
            ok = take(response.Body, "the remote address");
        else
            Log::Error(Str("Remote values: the fetch failed: ", net::ToString(response.Result)));
        if (onDone) onDone(ok);
    });
}

std::string DesktopRemoteConfigSdk::GetValue(const std::string& key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? std::string() : it->second;
}

}  // namespace platform::analytics
