#pragma once
// A calendar date and time on the local clock, from 0001-01-01 on, in 100 ns ticks.
// Saved as "yyyy-MM-ddTHH:mm:ss" with up to seven fraction digits when there is a
// fraction ("0001-01-01T00:00:00" for the minimum). A zone suffix ("Z", "+02:00")
// written by other tools is accepted and ignored: the digits are the local time.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/clock.h"
#include "platform/json/json_adapter.h"

namespace game {

struct LocalDateTime {
    static constexpr int64_t TicksPerSecond = 10'000'000;

    int64_t Ticks = 0;  // 0 = 0001-01-01T00:00:00, the minimum

    static LocalDateTime MinValue() { return {}; }
    static LocalDateTime FromLocalTime(platform::LocalTime time);
    platform::LocalTime ToLocalTime() const;

    std::string ToText() const;
    static std::optional<LocalDateTime> Parse(const std::string& text);

    auto operator<=>(const LocalDateTime&) const = default;
};

}  // namespace game

template <>
struct platform::json::JsonAdapter<game::LocalDateTime> {
    static nlohmann::json Write(const game::LocalDateTime& time);
    static bool Read(const nlohmann::json& in, game::LocalDateTime& time, std::string& error);
};
