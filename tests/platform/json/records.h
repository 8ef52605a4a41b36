/*
 * Provides the record types the serializer tests write and read, and the registration that makes
 * some of them known by name. Each record lists its members in a Visit template, which serves both
 * directions because it passes the name and the member itself. Visit cannot be virtual, so the
 * class of an object held through a base pointer has to be found through the registry.
 * RegisterTestTypes must therefore run on a registry before polymorphic members are used with it.
 */
#pragma once
// Records shared by the JSON tests: a small item hierarchy like the game's saved
// progress, plus an unrelated registered class for refusal cases.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/rx/reactive_property.h"

namespace platform::json::testing {

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

// Abstract because of Kind, so a reader cannot create one without being told a derived class.
struct IItem {
    virtual ~IItem() = default;
    virtual std::string Kind() const = 0;
    std::string Id;
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
    }
};

struct CoinsCurrency : IItem {
    int Amount = 0;
    std::string Kind() const override { return "coins"; }
    template <class V>
    void Visit(V& v) {
        // Without this call Id would be neither written nor read, since Visit of the derived class
        // hides the one in the base.
        IItem::Visit(v);
        v("Amount", Amount);
    }
};

struct Booster : IItem {
    rx::ReactiveProperty<int> Charges{1};
    double Power = 1.0;
    std::string Kind() const override { return "booster"; }
    template <class V>
    void Visit(V& v) {
        IItem::Visit(v);
        v("Charges", Charges);
        v("Power", Power);
    }
};

// Registered with Booster as its only base: reading it as an IItem goes through
// Booster's registration.
struct RareBooster : Booster {
    std::string Glow;
    std::string Kind() const override { return "rare"; }
    template <class V>
    void Visit(V& v) {
        Booster::Visit(v);
        v("Glow", Glow);
    }
};

// Derives from IItem but is never registered.
struct SecretItem : IItem {
    // Visit is inherited, so only the missing registration keeps this class from being written.
    std::string Kind() const override { return "secret"; }
};

struct Unrelated {
    virtual ~Unrelated() = default;
    int X = 0;
    template <class V>
    void Visit(V& v) {
        v("X", X);
    }
};

struct Settings {
    bool Sound = true;
    float Volume = 0.5f;
    // A const object selects this overload; reading needs the other one, which passes members that
    // can be changed.
    template <class V>
    void Visit(V& v) const {  // the const form works for writing as well
        v("Sound", Sound);
        v("Volume", Volume);
    }
    template <class V>
    void Visit(V& v) {
        v("Sound", Sound);
        v("Volume", Volume);
    }
    bool operator==(const Settings&) const = default;
};

// Holds one member for each form under test: abstract and concrete pointers, optionals, maps with
// text and integer keys, an enum, a reactive property, nested records and integers of several
// widths.
struct Progress {
    std::vector<std::shared_ptr<IItem>> Items;
    int CurrentLevelIndex = 0;
    std::shared_ptr<IItem> Equipped;
    std::shared_ptr<Booster> Boost;
    std::optional<std::string> Nickname;
    std::optional<int> BestTime;
    std::map<std::string, int> Scores;
    std::map<int, std::string> LevelNames;
    Difficulty Mode = Difficulty::Normal;
    rx::ReactiveProperty<int> Coins{0};
    Settings Options;
    std::vector<Settings> History;
    uint8_t Lives = 3;
    int64_t Played = 0;
    uint64_t Seed = 0;
    // Elements of this vector are packed bits without a real bool&, so they cannot be handled like
    // those of other lists.
    std::vector<bool> Stars;

    template <class V>
    void Visit(V& v) {
        v("Items", Items);
        v("CurrentLevelIndex", CurrentLevelIndex);
        v("Equipped", Equipped);
        v("Boost", Boost);
        v("Nickname", Nickname);
        v("BestTime", BestTime);
        v("Scores", Scores);
        v("LevelNames", LevelNames);
        v("Mode", Mode);
        v("Coins", Coins);
        v("Options", Options);
        v("History", History);
        v("Lives", Lives);
        v("Played", Played);
        v("Seed", Seed);
        v("Stars", Stars);
    }
};

// A "$type" value is this name and the library joined by ", ".
inline constexpr const char* kCoinsName = "Modules.Core.Modules.Scripts.Model.User.Items.CoinsCurrency";
inline constexpr const char* kLibrary = "Core.Modules";

inline void RegisterTestTypes(TypeRegistry& registry) {
    registry.Register<CoinsCurrency, IItem>(kCoinsName, kLibrary);
    registry.Register<Booster, IItem>("Modules.Core.Modules.Scripts.Model.User.Items.Booster", kLibrary);
    registry.Register<RareBooster, Booster>("Modules.Core.Modules.Scripts.Model.User.Items.RareBooster", kLibrary);
    // Registered without a base: the name is known, yet the class must be refused where an IItem
    // is expected.
    registry.Register<Unrelated>("Other.Unrelated", "Other");
}

}  // namespace platform::json::testing
