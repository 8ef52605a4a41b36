#pragma once

namespace core {

// The consent state; Awaiting counts as enabled.
enum class AnalyticsStatus { Enabled = 0, Disabled = 1, Awaiting = 2 };

struct AnalyticsStatusExtension {
    static constexpr bool IsEnabled(AnalyticsStatus status) { return status != AnalyticsStatus::Disabled; }
};

}  // namespace core
