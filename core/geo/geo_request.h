#pragma once
// One geo lookup: GETs the configured address, up to `tries` times one after another,
// each with its own time-out, and copies the first good answer onto GeoData. It always
// ends (Request's callback runs once): with an answer, or with GeoData at its defaults
// once every try failed. An answer that is not a JSON object counts as a failed try.

#include <functional>
#include <memory>
#include <string>

#include "platform/di/factory.h"
#include "platform/di/inject.h"
#include "platform/net/http_types.h"

namespace platform::net {
class IHttpClient;
}

namespace core {

class GeoData;

class GeoRequest : public std::enable_shared_from_this<GeoRequest> {
public:
    // A time-out of 0 or less would wait for ever: such a setting is taken as this.
    static constexpr double DefaultTimeoutSeconds = 3.0;

    using Inject = platform::di::Inject<GeoData, platform::di::Optional<platform::net::IHttpClient>>;
    using Factory = platform::di::Factory<GeoRequest, double, int, std::string>;

    GeoRequest(double timeoutSeconds, int tries, std::string url, GeoData& geo, platform::net::IHttpClient* client);
    ~GeoRequest();

    // Starts the lookup; `onDone` runs once when it is over, from a later frame.
    void Request(std::function<void()> onDone);

    int TriesMade() const { return m_tries; }
    bool IsCompleted() const { return m_completed; }

private:
    void Try();
    void OnAnswer(const platform::net::HttpResponse& response);
    void Finish();

    double m_timeout;
    int m_maxTries;
    std::string m_url;
    GeoData& m_geo;
    platform::net::IHttpClient* m_client;
    int m_tries = 0;
    bool m_completed = false;
    platform::net::RequestId m_request = 0;
    std::function<void()> m_onDone;
};

}  // namespace core
