#pragma once
// A sink: stands for one analytics service, one bit of core::AnalyticsType. It takes
// the events whose destination holds its bit, sends them through its service's SDK
// once that SDK is initialised, keeps them until then (bounded: the oldest go first, with
// one warning) and drops them while the player refuses analytics. It registers with the
// hub when the container is built and leaves it when the container ends.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "core/contracts/analytics_event.h"
#include "core/contracts/analytics_status.h"
#include "core/contracts/i_analytics.h"
#include "platform/common/disposable.h"
#include "platform/di/initializable.h"

namespace services {

class ZantorAdsAnalytics;

class AnalyticsManager : public platform::di::IInitializable, public platform::IDisposable {
public:
    using Parameters = std::vector<core::AnalyticsEvent::Parameter>;
    // Far more than a start-up sends before its SDKs are up; a service that never starts
    // must not hold the whole session in memory.
    static constexpr size_t MaxAwaitingEvents = 500;

    ~AnalyticsManager() override;
    AnalyticsManager(const AnalyticsManager&) = delete;
    AnalyticsManager& operator=(const AnalyticsManager&) = delete;

    virtual core::AnalyticsType AnalyticsType() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void OnShareAnalyticsDataValueSet(core::AnalyticsStatus status);
    virtual void OnInitialized();

    void CustomEvent(const core::AnalyticsEvent& event, core::AnalyticsType analyticsType);

    core::AnalyticsStatus SendStatus() const { return m_sendStatus; }
    const std::deque<core::AnalyticsEvent>& AwaitingAnalyticsEvents() const { return m_awaiting; }

    // Created (the creation hook), then enabled: registered with the hub.
    void Initialize() override;
    // Disabled: unregistered.
    void Dispose() override { SetEnabled(false); }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }

    // "appsflyer", "facebook", "firebase", "amplitude": the sink's name in its log lines.
    static std::string TypeName(core::AnalyticsType type);
    // The event's text form for the log, with device tokens and ids hidden.
    static std::string LogText(const core::AnalyticsEvent& event);

protected:
    AnalyticsManager(ZantorAdsAnalytics& hub, const core::AnalyticsStatus* status);

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;

    void SendAwaitingEvents();
    ZantorAdsAnalytics& Hub() { return m_hub; }

private:
    void Await(core::AnalyticsEvent event);

    ZantorAdsAnalytics& m_hub;
    core::AnalyticsStatus m_sendStatus;
    std::deque<core::AnalyticsEvent> m_awaiting;
    bool m_enabled = false;
    bool m_created = false;
    bool m_warnedFull = false;
};

}  // namespace services
