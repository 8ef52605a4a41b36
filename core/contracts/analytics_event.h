#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace core {

// A parameter value of an analytics event.
using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;

std::string ToText(const AnalyticsValue& value);

// An event name with its parameters, built by chaining AddParameter. Parameters keep
// the order they were added in.
class AnalyticsEvent {
public:
    using Parameter = std::pair<std::string, AnalyticsValue>;

    explicit AnalyticsEvent(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    const std::vector<Parameter>& Parameters() const { return m_parameters; }
    const AnalyticsValue* Find(const std::string& name) const;

    // Adding a name twice throws std::invalid_argument.
    AnalyticsEvent& AddParameter(std::string parameterName, AnalyticsValue value);
    AnalyticsEvent& AddParameter(std::string parameterName, const char* value) {
        return AddParameter(std::move(parameterName), AnalyticsValue(std::string(value)));
    }
    // Numbers keep their kind: integers as int64_t, floating point as double, bool as bool.
    // (A plain int overload would swallow doubles and bools by conversion.)
    template <class T>
        requires std::is_arithmetic_v<T>
    AnalyticsEvent& AddParameter(std::string parameterName, T value) {
        if constexpr (std::is_same_v<T, bool>)
            return AddParameter(std::move(parameterName), AnalyticsValue(value));
        else if constexpr (std::is_integral_v<T>)
            return AddParameter(std::move(parameterName), AnalyticsValue(static_cast<int64_t>(value)));
        else
            return AddParameter(std::move(parameterName), AnalyticsValue(static_cast<double>(value)));
    }

    // level ("a": "1", "b": "x")
    std::string ToString() const;

private:
    std::string m_name;
    std::vector<Parameter> m_parameters;
};

}  // namespace core
