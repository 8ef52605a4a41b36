#pragma once
// Asynchronous HTTP as the game sees it. Requests run in the background; their
// callbacks run only inside Update(), which the main loop calls once per frame, so
// game code never sees another thread. Tests substitute a fake.

#include <cstddef>

#include "platform/net/http_types.h"

namespace platform::net {

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Starts a request. The callback runs once, from a later Update(), unless the
    // request is cancelled first. Never calls back from inside Send.
    virtual RequestId Send(HttpRequest request, ResponseCallback callback) = 0;
    // Drops a request that has not called back yet; its callback never runs.
    // False when the id is unknown or already delivered.
    virtual bool Cancel(RequestId id) = 0;
    // Advances transfers and runs the callbacks of finished ones. Callbacks may send
    // and cancel, but must not destroy the client.
    virtual void Update() = 0;
    // Requests sent and neither delivered nor cancelled.
    virtual size_t PendingCount() const = 0;
};

}  // namespace platform::net
