/*
 * Sends one GET and reduces its response to a yes or no. The callback form hands that to the
 * action directly, while the routine form passes it through the static flags, which it polls once
 * a frame.
 */
#include "core/utils/network_extension.h"

namespace core {

platform::net::HttpRequest NetworkExtension::MakeRequest(std::string url, double timeoutSeconds) {
    platform::net::HttpRequest request;
    request.Method = platform::net::HttpMethod::Get;
    request.Url = std::move(url);
    // Zero, negative and NaN time-outs all fail this test and take the default.
    request.TimeoutSeconds = timeoutSeconds > 0 ? timeoutSeconds : DefaultTimeoutSeconds;
    return request;
}

void NetworkExtension::CheckInternetConnection(platform::net::IHttpClient& client, std::function<void(bool)> action,
                                               std::string url, double timeoutSeconds) {
    client.Send(MakeRequest(std::move(url), timeoutSeconds),
                [action = std::move(action)](const platform::net::HttpResponse& response) {
                    if (action) action(response.Result == platform::net::HttpResult::Success);
                });
}

platform::Routine NetworkExtension::CheckInternetConnectionAsync(platform::net::IHttpClient& client, bool& result,
                                                                 std::string url, double timeoutSeconds) {
    // Cleared before Send, so that an old answer cannot end the loop and an answer given during
    // Send is not wiped.
    m_hasResult = false;
    client.Send(MakeRequest(std::move(url), timeoutSeconds), [](const platform::net::HttpResponse& response) {
        m_result = response.Result == platform::net::HttpResult::Success;
        m_hasResult = true;
    });
    while (!m_hasResult) {
        client.Update();
        // Update may have brought the answer, so this saves waiting one more frame.
        if (m_hasResult) break;
        co_await platform::NextFrame{};
    }
    result = m_result;
}

}  // namespace core
