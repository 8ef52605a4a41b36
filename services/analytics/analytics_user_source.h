#pragma once

#include <cstdint>
#include <string>

namespace services {

// What the remote-configuration SDK's sink sets as user properties: the first launch
// and the install's media source. The user-acquisition data bind it; without it the sink
// sets none.
class IAnalyticsUserSource {
public:
    virtual ~IAnalyticsUserSource() = default;
    // Whole seconds from 1970-01-01 to the first launch.
    virtual int64_t FirstLaunchSeconds() const = 0;
    virtual std::string MediaSource() const = 0;
};

}  // namespace services
