#pragma once
// The social platform's SDK as the game calls it: an asynchronous start-up with an init
// callback and a hide callback (whether the game is shown), app activation, the two
// collection switches and app events.

#include <functional>
#include <optional>
#include <string>

#include "platform/analytics/analytics_values.h"

namespace platform::analytics {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // Both callbacks run on the main thread, the init one once; their owner must check
    // that it is still there.
    virtual void Init(std::function<void()> onInit, std::function<void(bool gameShown)> onHide) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEvents(bool on) = 0;
    virtual void SetAdvertiserIdCollection(bool on) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum, const Values& parameters) = 0;
};

// The desktop stand-in: initialised at once, app events logged at debug level.
class DesktopSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return m_initialized; }
    void Init(std::function<void()> onInit, std::function<void(bool)> onHide) override;
    void ActivateApp() override {}
    void SetAutoLogAppEvents(bool on) override { m_autoLog = on; }
    void SetAdvertiserIdCollection(bool on) override { m_advertiserId = on; }
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum, const Values& parameters) override;

private:
    bool m_initialized = false;
    bool m_autoLog = false;
    bool m_advertiserId = false;
};

}  // namespace platform::analytics
