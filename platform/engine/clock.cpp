#include "platform/engine/clock.h"

#include <ctime>

namespace platform {

double SteadyRealClock::Seconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

LocalTime SystemWallClock::LocalNow() const {
    // GCC 12 has no time-zone database in <chrono>; the C library knows the offset.
    const UtcTime now = UtcNow();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return LocalTime{now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}

}  // namespace platform
