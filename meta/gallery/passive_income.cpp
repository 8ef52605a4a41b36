/*
 * Derives the uncollected coins and the next payout moment on demand from the saved collection
 * time, the completed-picture count and the wall clock, so nothing has to tick. Init must come
 * first, since without the record the income is zero and nothing can start. Starting the income
 * and collecting it both move the saved time to now, which restarts the count at zero steps.
 */
#include "meta/gallery/passive_income.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/log/log.h"

namespace meta::gallery {

namespace {

constexpr int64_t kTicksPerMinute = game::LocalDateTime::TicksPerSecond * 60;

int ClampToInt(__int128 value) {
    constexpr __int128 lo = std::numeric_limits<int>::min();
    constexpr __int128 hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lo, hi));
}

// A float step count as an integer without the undefined conversion of a huge value.
int64_t StepsOf(float steps) {
    // Infinity counts as the largest int, while NaN and minus infinity count as no steps. The
    // upper bound below is the largest float under 2^31, so the clamped value still fits an int.
    if (!std::isfinite(steps)) return steps > 0.0f ? std::numeric_limits<int>::max() : 0;
    return static_cast<int64_t>(std::clamp(steps, -2147483648.0f, 2147483520.0f));
}

}  // namespace

void PassiveIncomeController::Init(const PassiveIncomeConfig& config, game::GameDataModel* gameData,
                                   const platform::IWallClock* clock) {
    m_config = config;
    m_gameData = gameData;
    m_clock = clock;
}

game::LocalDateTime PassiveIncomeController::Now() const {
    if (!m_clock) return game::LocalDateTime::MinValue();
    return game::LocalDateTime::FromLocalTime(m_clock->LocalNow());
}

bool PassiveIncomeController::StepUsable() const {
    if (m_config.timeStepMinutes > 0) return true;
    // Logged once per controller, as the income can be queried over and over.
    if (!m_stepErrorLogged) {
        m_stepErrorLogged = true;
        platform::Log::Error(platform::Str("Passive income: timeStepMinutes ", m_config.timeStepMinutes,
                                           " is not a length of time; no income is earned"));
    }
    return false;
}

void PassiveIncomeController::FirstPictureOpened() {
    if (!m_gameData) return;
    m_gameData->Data().LastIncomeCollectedTime = Now();
    m_gameData->Data().IsIncomeAvailable = true;
    m_gameData->Save();
}

bool PassiveIncomeController::IsRunning() const { return m_gameData && m_gameData->Data().IsIncomeAvailable; }

float PassiveIncomeController::MinutesSinceCollected() const {
    const int64_t since = Now().Ticks - m_gameData->Data().LastIncomeCollectedTime.Ticks;
    return static_cast<float>(static_cast<double>(since) / static_cast<double>(kTicksPerMinute));
}

// With the default config, three completed pictures and 35 minutes elapsed, floor(3.5) gives 3
// steps of 20 + 2 * 10 = 40 coins, so 120 are returned. From the fourth step on the cap of 100 + 2
// * 20 = 140 holds.
int PassiveIncomeController::GetCurrentIncomeValue() const {
    if (!m_gameData) return 0;
    const game::GameData& data = m_gameData->Data();
    if (!data.Progress || data.Progress->Id < 1) return 0;
    if (!StepUsable()) return 0;
    const int64_t steps = StepsOf(std::floor(MinutesSinceCollected() / static_cast<float>(m_config.timeStepMinutes)));
    if (steps <= 0) return 0;
    const __int128 more = static_cast<__int128>(data.Progress->Id) - 1;
    const __int128 perStep = m_config.defaultValue + more * m_config.valueStep;
    const __int128 cap = m_config.defaultLimit + more * m_config.limitStep;
    return ClampToInt(std::min(steps * perStep, cap));
}

game::LocalDateTime PassiveIncomeController::GetNextUpdateIncomeTime() const {
    if (!m_gameData || !m_gameData->Data().IsIncomeAvailable) return game::LocalDateTime::MinValue();
    if (!StepUsable()) return game::LocalDateTime::MinValue();
    const float step = static_cast<float>(m_config.timeStepMinutes);
    // Rounds up where the income rounds down: 35 minutes in 10-minute steps gives 4, so 40 minutes
    // after the collection.
    const int64_t steps = StepsOf(std::ceil(MinutesSinceCollected() / step));
    const __int128 ticks = static_cast<__int128>(m_gameData->Data().LastIncomeCollectedTime.Ticks) +
                           static_cast<__int128>(steps) * m_config.timeStepMinutes * kTicksPerMinute;
    constexpr __int128 maxTicks = std::numeric_limits<int64_t>::max();
    game::LocalDateTime next;
    next.Ticks = static_cast<int64_t>(std::clamp<__int128>(ticks, 0, maxTicks));
    return next;
}

void PassiveIncomeController::IncomeCollected() {
    if (!m_gameData) return;
    m_gameData->Data().LastIncomeCollectedTime = Now();
    m_gameData->Save();
}

}  // namespace meta::gallery
