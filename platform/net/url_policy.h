#pragma once
// Which addresses the game's own requests may go to: https with a host, or plain http to
// this machine (127.0.0.1 or localhost, any port) for local servers and tests. A user part
// ("user@host") is refused.

#include <string_view>

namespace platform::net {

bool IsSecureOrLoopbackUrl(std::string_view url);

}  // namespace platform::net
