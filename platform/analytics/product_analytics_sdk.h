#pragma once
// The product-analytics SDK as the game calls it: logging, tracking options (which
// device facts may be collected), session events, start-up with the events endpoint and
// the key, and events with their parameters.

#include <map>
#include <string>

#include "platform/analytics/analytics_values.h"

namespace platform::analytics {

class IProductAnalyticsSdk {
public:
    virtual ~IProductAnalyticsSdk() = default;

    virtual void SetLogging(bool on) = 0;
    virtual void SetTrackingOptions(const std::map<std::string, bool>& options) = 0;
    virtual void TrackSessionEvents(bool on) = 0;
    virtual void Init(const std::string& endpoint, const std::string& apiKey) = 0;
    virtual void LogEvent(const std::string& name, const Values& parameters) = 0;
};

}  // namespace platform::analytics
