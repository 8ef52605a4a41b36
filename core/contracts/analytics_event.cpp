/*
 * Keeps an event's parameters in a plain list, so a lookup is a linear scan, and turns the event
 * into readable text. Adding relies on Find to refuse duplicates, and ToString relies on ToText to
 * print whichever type a value holds.
 */
#include "core/contracts/analytics_event.h"

#include <stdexcept>

#include "platform/text/format.h"

namespace core {

std::string ToText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            return platform::text::ToText(v);
        },
        value);
}

// The result points into the vector, so a later AddParameter may reallocate and leave it dangling.
const AnalyticsValue* AnalyticsEvent::Find(const std::string& name) const {
    for (const auto& [key, value] : m_parameters)
        if (key == name) return &value;
    return nullptr;
}

AnalyticsEvent& AnalyticsEvent::AddParameter(std::string parameterName, AnalyticsValue value) {
    if (Find(parameterName)) throw std::invalid_argument("An item with the same key has already been added: " + parameterName);
    m_parameters.emplace_back(std::move(parameterName), std::move(value));
    return *this;
}

std::string AnalyticsEvent::ToString() const {
    std::string text = m_name + " (";
    for (const auto& [key, value] : m_parameters) text += "\"" + key + "\": \"" + ToText(value) + "\", ";
    // Each parameter ends in a comma and a space, which are cut here. Without the guard an empty
    // event would lose its opening bracket instead.
    if (!m_parameters.empty()) text.resize(text.size() - 2);
    return text + ")";
}

}  // namespace core
