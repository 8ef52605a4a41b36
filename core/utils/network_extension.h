#pragma once
// The internet check: an HTTP GET against a well-known page. Every check shares one
// result, so a check started while another waits clears it and both end with the
// first answer that arrives. The check has a time-out of its own: a silent network
// answers false instead of holding the caller for ever.

#include <functional>
#include <string>

#include "platform/engine/routine.h"
#include "platform/net/i_http_client.h"

namespace core {

class NetworkExtension {
public:
    static constexpr const char* DefaultUrl = "https://example.com/";
    static constexpr double DefaultTimeoutSeconds = 5.0;

    // Calls the action with whether the request succeeded (false on failure or time-out).
    // The client's owner pumps it each frame.
    static void CheckInternetConnection(platform::net::IHttpClient& client, std::function<void(bool)> action,
                                        std::string url = DefaultUrl, double timeoutSeconds = DefaultTimeoutSeconds);

    // For a routine: `co_await NetworkExtension::CheckInternetConnectionAsync(client, ok);`
    // waits frame by frame (pumping the client) until the shared result is there and
    // writes it into `result`, which must outlive the routine.
    static platform::Routine CheckInternetConnectionAsync(platform::net::IHttpClient& client, bool& result,
                                                          std::string url = DefaultUrl,
                                                          double timeoutSeconds = DefaultTimeoutSeconds);

    static bool HasResult() { return m_hasResult; }

private:
    static platform::net::HttpRequest MakeRequest(std::string url, double timeoutSeconds);

    static inline bool m_hasResult = false;
    static inline bool m_result = false;
};

}  // namespace core
