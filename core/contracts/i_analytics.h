#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <string>
#include <vector>

#include "core/contracts/analytics_event.h"
#include "core/contracts/analytics_status.h"

namespace core {

// Destination flags of an event, one bit per analytics service; which events go where is
// the bound analytics service's table (DestinationOf), which AnalyticsRouter asks. Two values read oddly and are kept as the
// services' sinks know them: Default is no mix but the product-analytics bit alone, and
// All leaves the social platform out, which takes only events sent to its own bit.
enum class AnalyticsType : int {
    Facebook = 1,
    Firebase = 4,
    Appsflyer = 8,
    Amplitude = 16,
    UA = 12,
    Default = 16,
    All = 28,
};

constexpr AnalyticsType operator|(AnalyticsType a, AnalyticsType b) {
    return static_cast<AnalyticsType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(AnalyticsType value, AnalyticsType flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

class IAnalytics {
public:
    using Filler = std::function<AnalyticsParameters(AnalyticsParameters)>;

    virtual ~IAnalytics() = default;

    // Each function takes and returns the default-parameter dictionary; they run in
    // order from an empty one whenever an event asks for default parameters.
    virtual std::vector<Filler>& ParametersFiller() = 0;

    virtual void CustomEvent(const std::string& eventName, const AnalyticsParameters* parameters,
                             AnalyticsType analyticsType = AnalyticsType::Default, bool trackDefaultParams = true) = 0;
    virtual void CustomEvent(const AnalyticsEvent& analyticsEvent, AnalyticsType analyticsType = AnalyticsType::Default,
                             bool trackDefaultParams = true) = 0;
    virtual void OnShareAnalyticsDataValueSet(AnalyticsStatus status) = 0;

    // Where an event sent by name goes (AnalyticsRouter::Send asks): the analytics hub
    // keeps the table; a service without one sends everything to the default.
    virtual AnalyticsType DestinationOf(std::string_view eventName) const;
};

// The analytics service until the analytics hub is bound: drops every event and
// only logs consent changes.
class ZantorAnalitycsDummy final : public IAnalytics {
public:
    std::vector<Filler>& ParametersFiller() override { return m_fillers; }
    void CustomEvent(const std::string&, const AnalyticsParameters*, AnalyticsType, bool) override {}
    void CustomEvent(const AnalyticsEvent&, AnalyticsType, bool) override {}
    void OnShareAnalyticsDataValueSet(AnalyticsStatus status) override;

private:
    std::vector<Filler> m_fillers;
};

std::string ToString(AnalyticsStatus status);

}  // namespace core
