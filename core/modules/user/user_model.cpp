/*
 * Implements level progress per bundle and the timed bonus of the user record. Progress is looked
 * up through the name of the current bundle, and an entry is created when that name has none. The
 * bonus is stored as an end time in UTC ticks, from which the active flag is derived; the flag is
 * refreshed by a timer and read by the bonus calculations.
 */
#include "core/modules/user/user_model.h"

#include <chrono>

#include "platform/engine/engine.h"
#include "platform/rx/observable.h"

namespace core {

LevelsData::LevelsData() { BundlesProgress.emplace(DefaultBundle, LevelsBundleProgressData(DefaultBundle)); }

// Subscriptions are not copied, because their handler captures the address of the source object. A
// copy needs its own Init before a bundle change resets attempts.
LevelsData::LevelsData(const LevelsData& other)
    : BundlesProgress(other.BundlesProgress), CurrentLevelsBundle(other.CurrentLevelsBundle.Value()) {}

LevelsData& LevelsData::operator=(const LevelsData& other) {
    // Entries go in before the name changes, so a handler that reacts to the name finds them.
    BundlesProgress = other.BundlesProgress;
    CurrentLevelsBundle.SetValue(other.CurrentLevelsBundle.Value());
    return *this;
}

void LevelsData::EnsureDefaults() {
    if (!BundlesProgress.count(DefaultBundle))
        BundlesProgress.emplace(DefaultBundle, LevelsBundleProgressData(DefaultBundle));
}

void LevelsData::Init(const std::vector<std::string>& bundleIds) {
    for (const auto& id : bundleIds)
        if (!BundlesProgress.count(id)) BundlesProgress.emplace(id, LevelsBundleProgressData(id));
    // The first value delivered is skipped, so subscribing does not by itself wipe the attempts of
    // the bundle in use.
    m_subscriptions.push_back(CurrentLevelsBundle.Skip(1).Subscribe([this](const std::string& bundle) {
        auto& entry = BundlesProgress.try_emplace(bundle, LevelsBundleProgressData(bundle)).first->second;
        entry.AttemptsLevelIndex = -1;
        entry.AttemptsCount = 1;
    }));
}

LevelsBundleProgressData& LevelsData::Current() {
    // Every bundle the level providers know has an entry before it becomes current; an
    // unknown one gets a fresh entry rather than undefined behaviour.
    const std::string& bundle = CurrentLevelsBundle.Value();
    return BundlesProgress.try_emplace(bundle, LevelsBundleProgressData(bundle)).first->second;
}

int64_t UserModel::UtcTicksNow() {
    // Ticks since 0001-01-01 of the engine's UTC clock (the system clock without one).
    constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    if (platform::Engine* engine = platform::Engine::Current())
        now = std::chrono::time_point_cast<std::chrono::system_clock::duration>(engine->GetTime().UtcNow());
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    // One tick is 100 ns, hence the division.
    return kUnixEpochTicks + sinceEpoch / 100;
}

void UserModel::SetBonusTime(float multiplierPercents, double durationSeconds) {
    FirstBonusTimeReceived = true;
    // A call with 150 and 30 ends 300,000,000 ticks from now and stores 50 as the added
    // percentage.
    CurrentTimeBonus.EndTime = UtcTicksNow() + static_cast<int64_t>(durationSeconds * 1e7);
    CurrentTimeBonus.AddPercentes = multiplierPercents - 100.0f;
    RefreshBonusTime();
}

bool UserModel::GetIsBonusTimeActive() const { return CurrentTimeBonus.EndTime > UtcTicksNow(); }

double UserModel::GetBonusTimeLeftSeconds() const {
    return GetIsBonusTimeActive() ? static_cast<double>(CurrentTimeBonus.EndTime - UtcTicksNow()) / 1e7 : 0.0;
}

float UserModel::GetBonusTime(float gameTime) const {
    return IsBonusTimeActive.Value() ? CurrentTimeBonus.AddPercentes * gameTime / 100.0f : 0.0f;
}

// With 50 added percent this gives 1.5; with no active bonus it gives 0.
float UserModel::GetBonusMultiplier() const {
    return IsBonusTimeActive.Value() ? CurrentTimeBonus.AddPercentes / 100.0f + 1.0f : 0.0f;
}

void UserModel::StopBonusTimer() {
    m_bonusTimer.Reset();
}

void UserModel::RefreshBonusTime() {
    IsBonusTimeActive.SetValue(GetIsBonusTimeActive());
    if (!IsBonusTimeActive.Value()) {
        StopBonusTimer();
        return;
    }
    // The timer calls this method again, so the check keeps a second one from starting. Without a
    // frame scheduler the flag changes only when someone calls this.
    if (!m_bonusTimer && platform::rx::FrameScheduler::Current())
        m_bonusTimer = platform::rx::Observable::Interval(1.0).Subscribe([this](int64_t) { RefreshBonusTime(); });
}

}  // namespace core
