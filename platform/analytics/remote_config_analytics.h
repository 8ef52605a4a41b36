#pragma once
// The analytics part of the remote-configuration SDK and its readiness: collection on or
// off, user properties and events with typed parameters, usable once the SDK is ready.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/signal/signal.h"

namespace platform::analytics {

struct TypedParameter {
    std::string Name;
    std::variant<int64_t, double, std::string> Value;
};

class IRemoteConfigAnalytics {
public:
    virtual ~IRemoteConfigAnalytics() = default;

    virtual bool IsReady() const = 0;
    // Raised on the main thread when the SDK becomes ready.
    Signal<> Ready;

    virtual void SetCollectionEnabled(bool on) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<TypedParameter>& parameters) = 0;
};

// The desktop stand-in: ready at once, events logged at debug level.
class DesktopRemoteConfigAnalytics final : public IRemoteConfigAnalytics {
public:
    bool IsReady() const override { return true; }
    void SetCollectionEnabled(bool on) override { m_collection = on; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<TypedParameter>& parameters) override;

private:
    bool m_collection = false;
};

}  // namespace platform::analytics
