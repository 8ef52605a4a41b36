#pragma once
// Plain data of one HTTP exchange, shared by every IHttpClient.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;  // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;  // sent with POST
    // Whole exchange, connect included; 0 or less waits without limit.
    double TimeoutSeconds = 10.0;
};

enum class HttpResult {
    InProgress,
    Success,
    // No answer: refused, unreachable, DNS, TLS, time-out, bad redirect, refused scheme.
    ConnectionError,
    // The server answered with status 400 or higher; Body holds its answer.
    ProtocolError,
    // An answer arrived but could not be taken in (too large, bad encoding).
    DataProcessingError,
};

std::string_view ToString(HttpResult result);

struct HttpResponse {
    HttpResult Result = HttpResult::InProgress;
    long StatusCode = 0;  // 0 when no answer arrived
    std::string Body;
    std::string Error;  // empty on Success
};

using RequestId = uint64_t;
using ResponseCallback = std::function<void(const HttpResponse&)>;

}  // namespace platform::net
