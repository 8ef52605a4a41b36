#pragma once
// An analytics service for tests: records every event with its destinations and whether
// the default parameters were asked for, and keeps the default-parameter fillers.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/analytics_event.h"
#include "core/contracts/analytics_status.h"
#include "core/contracts/i_analytics.h"

namespace test {

class RecordingAnalytics final : public core::IAnalytics {
public:
    struct Sent {
        core::AnalyticsEvent Event;
        core::AnalyticsType Type;
        bool DefaultParams;
    };

    std::vector<Filler>& ParametersFiller() override { return m_fillers; }
    // The name-and-dictionary form is recorded as an event with those parameters.
    void CustomEvent(const std::string& name, const core::AnalyticsParameters* parameters, core::AnalyticsType type,
                     bool trackDefaultParams) override;
    void CustomEvent(const core::AnalyticsEvent& event, core::AnalyticsType type, bool trackDefaultParams) override;
    void OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) override { Statuses.push_back(status); }
    // Answers from Routes, the default for the events it does not name.
    core::AnalyticsType DestinationOf(std::string_view eventName) const override;

    // The events' names, and their text forms ("name (\"key\": \"value\")"), in order.
    std::vector<std::string> Names() const;
    std::vector<std::string> Texts() const;
    // How often an event of that name was sent.
    size_t Count(const std::string& name) const;
    // The default parameters as the fillers make them now.
    core::AnalyticsParameters Defaults() const;

    std::vector<Sent> Events;
    std::vector<core::AnalyticsStatus> Statuses;  // each consent status given, in order
    // The destinations a test gives events sent by name (the hub keeps the game's table).
    std::map<std::string, core::AnalyticsType, std::less<>> Routes;

private:
    std::vector<Filler> m_fillers;
};

}  // namespace test
