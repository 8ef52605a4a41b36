/*
 * Both CustomEvent overloads append to Events, and Names, Texts and Count read that one log in
 * call order. The destination type is stored as the caller gave it; Routes feeds only
 * DestinationOf and has no effect on what is recorded.
 */
#include "tests/support/core/recording_analytics.h"

#include <utility>

namespace test {

void RecordingAnalytics::CustomEvent(const std::string& name, const core::AnalyticsParameters* parameters,
                                     core::AnalyticsType type, bool trackDefaultParams) {
    core::AnalyticsEvent event(name);
    // A null dictionary still records the event, just with no parameters added.
    if (parameters)
        for (const auto& [key, value] : *parameters) event.AddParameter(key, value);
    Events.push_back({std::move(event), type, trackDefaultParams});
}

void RecordingAnalytics::CustomEvent(const core::AnalyticsEvent& event, core::AnalyticsType type,
                                     bool trackDefaultParams) {
    Events.push_back({event, type, trackDefaultParams});
}

core::AnalyticsType RecordingAnalytics::DestinationOf(std::string_view eventName) const {
    // The string_view is looked up without building a std::string, which works because Routes uses
    // the transparent std::less<> comparator.
    const auto found = Routes.find(eventName);
    return found == Routes.end() ? core::AnalyticsType::Default : found->second;
}

std::vector<std::string> RecordingAnalytics::Names() const {
    std::vector<std::string> names;
    for (const auto& sent : Events) names.push_back(sent.Event.Name());
    return names;
}

std::vector<std::string> RecordingAnalytics::Texts() const {
    std::vector<std::string> texts;
    for (const auto& sent : Events) texts.push_back(sent.Event.ToString());
    return texts;
}

size_t RecordingAnalytics::Count(const std::string& name) const {
    size_t n = 0;
    for (const auto& sent : Events) n += sent.Event.Name() == name;
    return n;
}

core::AnalyticsParameters RecordingAnalytics::Defaults() const {
    core::AnalyticsParameters parameters;
    // Each filler gets the result of the one before it, so their order in m_fillers matters.
    for (const auto& fill : m_fillers) parameters = fill(std::move(parameters));
    return parameters;
}

}  // namespace test
