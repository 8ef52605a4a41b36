/*
 * Holds the player's state that is saved: settings, items, a timed bonus and progress for each
 * level bundle. The Visit templates name the members for a visitor, and those names are the keys
 * of the stored form, so renaming one cuts it off from existing saves. UserModel passes level
 * calls to LevelsData, which passes them to the entry of the current bundle; changing the bundle
 * name therefore redirects them all at once. Listeners attach to the reactive members.
 */
#pragma once
// The player's saved record: items, equipped items, and level progress per level bundle.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/modules/user/items.h"
#include "platform/common/subscription.h"
#include "platform/rx/reactive_property.h"

namespace core {

struct LevelsBundleProgressData {
    std::string BundleId;
    // Starts at 1 while CurrentLevelIndex starts at 0.
    int CurrentLevelNumber = 1;
    platform::rx::ReactiveProperty<int> CurrentLevelIndex{0};
    platform::rx::ReactiveProperty<int> CurrentSubLevel{0};
    std::vector<int> CompletedLevels;
    // The level that AttemptsCount belongs to; -1 matches no level index, so the first counted
    // attempt starts a new count.
    int AttemptsLevelIndex = -1;
    int AttemptsCount = 1;

    LevelsBundleProgressData() = default;
    explicit LevelsBundleProgressData(std::string bundleId) : BundleId(std::move(bundleId)) {}

    template <class V>
    void Visit(V& v) {
        v("BundleId", BundleId);
        v("CurrentLevelNumber", CurrentLevelNumber);
        v("CurrentLevelIndex", CurrentLevelIndex);
        v("CurrentSubLevel", CurrentSubLevel);
        v("CompletedLevels", CompletedLevels);
        v("AttemptsLevelIndex", AttemptsLevelIndex);
        v("AttemptsCount", AttemptsCount);
    }
};

// Owns the progress entries and the name that selects one of them. Construction already creates
// the default entry, so the initial name resolves.
class LevelsData {
public:
    static constexpr const char* DefaultBundle = "default_levels";

    LevelsData();
    LevelsData(const LevelsData& other);
    LevelsData& operator=(const LevelsData& other);

    // A std::map keeps references to its entries valid while others are inserted, which matters
    // because Current() may insert and hands out references. Assigning a whole new map ends that.
    std::map<std::string, LevelsBundleProgressData> BundlesProgress;
    platform::rx::ReactiveProperty<std::string> CurrentLevelsBundle{std::string(DefaultBundle)};

    // Gives every listed bundle an entry, and resets the attempts of a bundle when it
    // becomes current.
    void Init(const std::vector<std::string>& bundleIds);
    // The default entry exists whatever a document held.
    void EnsureDefaults();

    // Inserts an entry when the current name has none, so it may change the map and cannot be
    // const.
    LevelsBundleProgressData& Current();
    int CurrentLevelNumber() { return Current().CurrentLevelNumber; }
    void SetCurrentLevelNumber(int value) { Current().CurrentLevelNumber = value; }
    // The reference belongs to the bundle that is current at the call. After a switch, a listener
    // attached here still follows the old bundle and has to attach again.
    platform::rx::ReactiveProperty<int>& CurrentLevelIndex() { return Current().CurrentLevelIndex; }
    platform::rx::ReactiveProperty<int>& CurrentSubLevel() { return Current().CurrentSubLevel; }
    int AttemptsLevel() { return Current().AttemptsLevelIndex; }
    void SetAttemptsLevel(int value) { Current().AttemptsLevelIndex = value; }
    int AttemptsCount() { return Current().AttemptsCount; }
    void SetAttemptsCount(int value) { Current().AttemptsCount = value; }
    // Appends without looking for the index first, so a level completed twice is listed twice.
    void AddCurrentLevelIndexToCompleted() { Current().CompletedLevels.push_back(Current().CurrentLevelIndex.Value()); }

    template <class V>
    void Visit(V& v) {
        v("BundlesProgress", BundlesProgress);
        v("CurrentLevelsBundle", CurrentLevelsBundle);
    }

private:
    // Holds the handler made by Init, which captures this object; neither saved nor copied.
    std::vector<platform::Subscription> m_subscriptions;
};

// The bonus as stored: 50 in AddPercentes means half as much again, and an EndTime of 0 lies in
// the past, so the default is inactive.
struct TimeBonus {
    float AddPercentes = 0.0f;
    int64_t EndTime = 0;  // UTC ticks: 100 ns units since 0001-01-01
    template <class V>
    void Visit(V& v) {
        v("AddPercentes", AddPercentes);
        v("EndTime", EndTime);
    }
};

class UserModel {
public:
    TimeBonus CurrentTimeBonus;
    // A cached answer that listeners can watch. It is brought up to date by RefreshBonusTime, so
    // it may lag the clock a little, while GetIsBonusTimeActive asks the clock directly.
    platform::rx::ReactiveProperty<bool> IsBonusTimeActive{false};
    LevelsData Levels;
    std::optional<std::string> Id;
    float PlayTime = 0.0f;
    bool FirstBonusTimeReceived = false;
    bool SoundEnabled = true;
    bool MusicEnabled = true;
    bool VibrationEnabled = true;
    std::vector<std::string> PassedTutorials;
    // Entries can be null, so code that walks the list tests each one.
    std::vector<std::shared_ptr<IItem>> Items;
    // May hold objects separate from those in Items, so match the two lists by id; a change to an
    // owned amount need not show here.
    std::vector<std::shared_ptr<IItem>> EquippedItems;
    int FailsCount = 0;

    // The current bundle's progress (not saved at this level).
    int CurrentLevelNumber() { return Levels.CurrentLevelNumber(); }
    void SetCurrentLevelNumber(int value) { Levels.SetCurrentLevelNumber(value); }
    platform::rx::ReactiveProperty<int>& CurrentLevelIndex() { return Levels.CurrentLevelIndex(); }
    platform::rx::ReactiveProperty<int>& CurrentSubLevel() { return Levels.CurrentSubLevel(); }
    int AttemptsLevel() { return Levels.AttemptsLevel(); }
    void SetAttemptsLevel(int value) { Levels.SetAttemptsLevel(value); }
    int AttemptsCount() { return Levels.AttemptsCount(); }
    void SetAttemptsCount(int value) { Levels.SetAttemptsCount(value); }
    void AddCurrentLevelIndexToCompleted() { Levels.AddCurrentLevelIndexToCompleted(); }

    // The timed bonus; nothing in the game starts one, the record keeps its fields.
    void SetBonusTime(float multiplierPercents, double durationSeconds);
    bool GetIsBonusTimeActive() const;
    double GetBonusTimeLeftSeconds() const;
    float GetBonusTime(float gameTime) const;
    // With 50 added percent, 10 gives 15; without an active bonus the time comes back unchanged.
    float GetTotalBonusTime(float gameTime) const { return GetBonusTime(gameTime) + gameTime; }
    float GetBonusMultiplier() const;
    // Recomputes IsBonusTimeActive and runs a 1 s refresh timer while it is active.
    void RefreshBonusTime();
    void StopBonusTimer();

    static int64_t UtcTicksNow();

    template <class V>
    void Visit(V& v) {
        v("CurrentTimeBonus", CurrentTimeBonus);
        v("IsBonusTimeActive", IsBonusTimeActive);
        // The key differs from the member name; keep it, or stored level progress is no longer
        // found.
        v("LevelsData", Levels);
        v("Id", Id);
        v("PlayTime", PlayTime);
        v("FirstBonusTimeReceived", FirstBonusTimeReceived);
        v("SoundEnabled", SoundEnabled);
        v("MusicEnabled", MusicEnabled);
        v("VibrationEnabled", VibrationEnabled);
        v("PassedTutorials", PassedTutorials);
        v("Items", Items);
        v("EquippedItems", EquippedItems);
        v("FailsCount", FailsCount);
    }

    UserModel() = default;
    // The bonus timer's handler captures this object's address, so a copy must not share it.
    // Deleting the copy operations also rules out moves.
    UserModel(const UserModel&) = delete;
    UserModel& operator=(const UserModel&) = delete;

private:
    platform::Subscription m_bonusTimer;
};

}  // namespace core
