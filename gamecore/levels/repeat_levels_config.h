#pragma once
// The policies that choose a level once the player is past the authored list. Each
// gets the zero-based level index and the current bundle's full list, and picks among
// the repeatable records (all records when none is repeatable).
//
// A policy is a config asset read by "$type"; a new one derives from
// RepeatLevelsConfig and is registered with one line in RegisterGameCoreTypes
// (gamecore/gamecore_layer.cpp):
//   types.Register<MyPolicy, RepeatLevelsConfig>("MyPolicy", "GameCore");

#include <string>
#include <vector>

#include "core/remote/remote_config.h"
#include "gamecore/levels/level_records.h"

namespace platform::prefs {
class IPreferences;
}

namespace gamecore {

class RepeatLevelsConfig : public core::RemoteConfig {
public:
    using Levels = std::vector<LevelsConfigLevel>;

    // The store that keeps a policy's cycle across runs (policies with no state ignore it).
    void Construct(platform::prefs::IPreferences* preferences) { m_preferences = preferences; }

    // Null only for an empty list.
    virtual const LevelsConfigLevel* GetRepeatLevel(int level, const Levels& levels) = 0;

    void RegisterRemoteFields(core::RemoteFields&) override {}
    template <class V>
    void Visit(V&) {}

protected:
    platform::prefs::IPreferences* Preferences() const { return m_preferences; }

private:
    platform::prefs::IPreferences* m_preferences = nullptr;
};

// Cycles the repeatable ids in list order; a repeated id gives its first record.
class RepeatQueueLevelsConfig final : public RepeatLevelsConfig {
public:
    const LevelsConfigLevel* GetRepeatLevel(int level, const Levels& levels) override;
};

// One draw from the engine's random seeded by the level index; the engine's random
// stream is left as it was.
class RepeatRandomLevelsConfig final : public RepeatLevelsConfig {
public:
    const LevelsConfigLevel* GetRepeatLevel(int level, const Levels& levels) override;
};

// The saved state of a cycling policy, under its key prefix.
struct RepeatCycleState {
    std::vector<int> Remaining;  // "rlik": indexes still to play this cycle
    int LastIndex = 0;           // "rlli"
    int LastLevel = -1;          // "rlll"
    int PreviousIndex = 0;       // "rlpi"
    bool RemainingReadable = true;

    static RepeatCycleState Load(platform::prefs::IPreferences* preferences, const std::string& prefix);
    void Save(platform::prefs::IPreferences* preferences, const std::string& prefix) const;
};

// Each repeatable level once per cycle, in a shuffled order seeded by the level index
// that starts the cycle; never the same level twice in a row across two cycles.
class RepeatRandomUniqueLevelsConfig final : public RepeatLevelsConfig {
public:
    static constexpr const char* Prefix = "rrulc.";
    const LevelsConfigLevel* GetRepeatLevel(int level, const Levels& levels) override;
};

// Each cycle plays the first half of the repeatable list (shuffled) before the
// second half (shuffled).
class RepeatRandomHalfLevelsConfig final : public RepeatLevelsConfig {
public:
    static constexpr const char* Prefix = "rrhlc.";
    static constexpr int MaxDraws = 50;
    const LevelsConfigLevel* GetRepeatLevel(int level, const Levels& levels) override;
};

}  // namespace gamecore
