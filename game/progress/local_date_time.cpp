/*
 * Converts between 100 ns ticks counted from 0001-01-01, the clock's local time and the saved
 * text. The conversions share one split, whole days times the ticks of a day plus the ticks within
 * the day, and leave the calendar arithmetic to std::chrono. The JSON adapter at the end only
 * wraps ToText and Parse, so the saved format is decided by those two.
 */
#include "game/progress/local_date_time.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace game {

namespace {

using TickDuration = std::chrono::duration<int64_t, std::ratio<1, LocalDateTime::TicksPerSecond>>;
// 864,000,000,000 ticks, which is past 32 bits; the day counts multiplied by it must be 64-bit as
// well.
constexpr int64_t kTicksPerDay = 86'400LL * LocalDateTime::TicksPerSecond;

// Days from 0001-01-01 to 1970-01-01.
const int64_t kEpochDays = [] {
    using namespace std::chrono;
    // 719,162 days in the Gregorian calendar carried back to year 1.
    return static_cast<int64_t>((sys_days{year{1970} / 1 / 1} - sys_days{year{1} / 1 / 1}).count());
}();

// The length is checked first, so a range that runs past the end of the text gives false instead
// of being read.
bool IsDigits(const std::string& text, size_t from, size_t count) {
    if (from + count > text.size()) return false;
    for (size_t i = from; i < from + count; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// Expects a range that IsDigits has accepted. The callers pass at most four digits, so the int
// cannot overflow.
int Number(const std::string& text, size_t from, size_t count) {
    int value = 0;
    for (size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

LocalDateTime LocalDateTime::FromLocalTime(platform::LocalTime time) {
    // The cast cuts toward zero, so anything finer than 100 ns is dropped.
    const int64_t sinceEpoch = std::chrono::duration_cast<TickDuration>(time.time_since_epoch()).count();
    return LocalDateTime{sinceEpoch + kEpochDays * kTicksPerDay};
}

platform::LocalTime LocalDateTime::ToLocalTime() const {
    // The clock's range is narrower than the calendar's (the minimum date does not
    // fit): clamp to what it can hold.
    using Duration = platform::LocalTime::duration;
    const int64_t sinceEpoch = Ticks - kEpochDays * kTicksPerDay;
    // Both limits lie one tick inside the clock's range, so the cast back at the end stays within
    // it.
    const auto low = std::chrono::duration_cast<TickDuration>(Duration::min()).count() + 1;
    const auto high = std::chrono::duration_cast<TickDuration>(Duration::max()).count() - 1;
    const int64_t clamped = sinceEpoch < low ? low : (sinceEpoch > high ? high : sinceEpoch);
    return platform::LocalTime{std::chrono::duration_cast<Duration>(TickDuration{clamped})};
}

std::string LocalDateTime::ToText() const {
    using namespace std::chrono;
    // The text has no form for a time before year 1, so negative ticks are written as the minimum
    // date.
    const int64_t ticks = Ticks < 0 ? 0 : Ticks;
    const int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    const year_month_day date{sys_days{year{1} / 1 / 1} + std::chrono::days{days}};
    const int64_t fraction = rest % TicksPerSecond;
    rest /= TicksPerSecond;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    std::string out = text;
    // The zero padding keeps each digit's place: 5,000,000 ticks give ".5000000", trimmed to ".5",
    // and 50 ticks give ".000005". The trimming loop relies on the fraction not being zero, or it
    // would run on to the dot.
    if (fraction != 0) {
        char digits[16];
        std::snprintf(digits, sizeof digits, ".%07lld", static_cast<long long>(fraction));
        std::string f = digits;
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    return out;
}

std::optional<LocalDateTime> LocalDateTime::Parse(const std::string& text) {
    using namespace std::chrono;
    // The size test must stay first: 19 is the length of "yyyy-MM-ddTHH:mm:ss", and the fixed
    // indexes after it rely on that length.
    if (text.size() < 19 || !IsDigits(text, 0, 4) || text[4] != '-' || !IsDigits(text, 5, 2) || text[7] != '-' ||
        !IsDigits(text, 8, 2) || text[10] != 'T' || !IsDigits(text, 11, 2) || text[13] != ':' ||
        !IsDigits(text, 14, 2) || text[16] != ':' || !IsDigits(text, 17, 2))
        return std::nullopt;
    const year_month_day date{year{Number(text, 0, 4)}, month{static_cast<unsigned>(Number(text, 5, 2))},
                              day{static_cast<unsigned>(Number(text, 8, 2))}};
    const int hours = Number(text, 11, 2), minutes = Number(text, 14, 2), seconds = Number(text, 17, 2);
    // ok() refuses days the month does not have, such as 30 February. Year 0000 and a leap second
    // written as 60 are refused too.
    if (!date.ok() || date.year() < year{1} || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    size_t at = 19;
    int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Digits after the seventh are consumed but not rounded in: ".12345678" gives
            // 1,234,567 ticks.
            if (digits < 7) fraction = fraction * 10 + (text[at] - '0');
            ++digits;
            ++at;
        }
        if (digits == 0) return std::nullopt;
        // Short fractions are scaled up to ticks: ".5" is read as 5 and multiplied by ten six
        // times, giving 5,000,000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    // An optional zone: "Z" or "+hh:mm" / "-hh:mm".
    if (at < text.size()) {
        if (text[at] == 'Z') ++at;
        else if ((text[at] == '+' || text[at] == '-') && IsDigits(text, at + 1, 2) && at + 3 < text.size() &&
                 text[at + 3] == ':' && IsDigits(text, at + 4, 2))
            at += 6;
        // The zone has to end the text; anything left over refuses the whole date.
        if (at != text.size()) return std::nullopt;
    }
    const int64_t days = (sys_days{date} - sys_days{year{1} / 1 / 1}).count();
    const int64_t secondsOfDay = hours * 3600LL + minutes * 60LL + seconds;
    return LocalDateTime{days * kTicksPerDay + secondsOfDay * TicksPerSecond + fraction};
}

}  // namespace game

nlohmann::json platform::json::JsonAdapter<game::LocalDateTime>::Write(const game::LocalDateTime& time) {
    return time.ToText();
}

bool platform::json::JsonAdapter<game::LocalDateTime>::Read(const nlohmann::json& in, game::LocalDateTime& time,
                                                            std::string& error) {
    if (in.is_string())
        if (auto parsed = game::LocalDateTime::Parse(in.get<std::string>())) {
            // The target is written only after a successful parse, so a refused value leaves it as
            // it was.
            time = *parsed;
            return true;
        }
    error = "expected a date \"yyyy-MM-ddTHH:mm:ss[.fffffff]\"";
    return false;
}
