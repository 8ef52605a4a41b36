/*
 * Tests the User model over in-memory preferences: loading and repairing records, merging and
 * equipping items, counting attempts, and migrating an older save. The fixture only binds, so a
 * test can put a record into the preferences before LoadedUser reads it. Most tests then change
 * the model and compare its live state with the stored JSON, which shows what exists only in
 * memory and what has been written. Two small item classes, registered for JSON, stand in for
 * equipable items.
 */
#include "core/modules/user/user.h"

#include <gtest/gtest.h>

#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "core/utils/saved_counts.h"
#include "platform/di/container.h"
#include "platform/json/type_registry.h"
#include "platform/log/log.h"
#include "tests/support/core/test_commands.h"
#include "tests/support/memory_preferences.h"

namespace core {
namespace {

class Skin final : public Item {
public:
    Skin() : Item(true) {}
    explicit Skin(std::string id) : Item(true) {
        SetId(std::move(id));
        // Starting at 1 makes merges visible: adding "red" twice gives 2.
        SetValue(1.0);
    }
    // Copies through the concrete class, so a clone made through the base pointer is still a Skin.
    std::shared_ptr<IItem> Clone() const override { return std::make_shared<Skin>(*this); }
    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
    }
};
// The two names appear joined in saved records as "Tests.User.Skin, Tests"; the reader picks the
// class by that text.
inline const platform::json::TypeRegistration<Skin, Item, IItem> kSkinType{"Tests.User.Skin", "Tests"};

// A second equipable class, needed because equipping replaces items of the same class only.
class Frame final : public Item {
public:
    Frame() : Item(true) {}
    explicit Frame(std::string id) : Item(true) { SetId(std::move(id)); }
    std::shared_ptr<IItem> Clone() const override { return std::make_shared<Frame>(*this); }
    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
    }
};
inline const platform::json::TypeRegistration<Frame, Item, IItem> kFrameType{"Tests.User.Frame", "Tests"};

class UserTest : public ::testing::Test {
protected:
    UserTest() {
        m_c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        m_c.Bind<IStorage>().To<Storage>().AsSingle();
        m_c.BindFactory<LoadDataCommand::Factory>();
        m_c.BindFactory<SaveDataCommand::Factory>();
        DataModelBinding::BindData<User>(m_c);
    }
    // A record must be in the preferences before this call, since Load reads it here.
    User& LoadedUser() {
        User& user = m_c.Resolve<User>();
        user.Load();
        return user;
    }
    std::string Document() { return m_prefs.GetString("Modules.Core.Modules.Scripts.Model.User.User"); }

    // Declared before the container so that it outlives it; the round-trip test also shares it
    // with a second container.
    test::MemoryPreferences m_prefs;
    platform::di::Container m_c;
};

TEST_F(UserTest, AFreshInstallStoresTheDefaultsThenAddsTheCoinsInMemory) {
    User& user = LoadedUser();
    EXPECT_TRUE(user.JustCreate());
    const nlohmann::json stored = nlohmann::json::parse(Document());
    // The defaults are stored before the coins item is added, so the record has no items while the
    // model already has its coins.
    EXPECT_TRUE(stored["Items"].empty());
    EXPECT_FALSE(stored.contains("Id"));
    const auto& bundle = stored["LevelsData"]["BundlesProgress"]["default_levels"];
    EXPECT_EQ(bundle["CurrentLevelNumber"], 1);
    EXPECT_EQ(bundle["CurrentLevelIndex"]["Value"], 0);
    // Index -1 matches no level, so the first attempt on level 0 counts as a new level and starts
    // at 1.
    EXPECT_EQ(bundle["AttemptsLevelIndex"], -1);
    EXPECT_EQ(bundle["AttemptsCount"], 1);
    ASSERT_NE(user.GetItem<CoinsCurrency>(), nullptr);
    EXPECT_EQ(user.CoinsCount(), 0.0);

    user.Save();
    // The text is parsed again because the earlier JSON is a snapshot from before the save.
    const nlohmann::json saved = nlohmann::json::parse(Document());
    ASSERT_EQ(saved["Items"].size(), 1u);
    EXPECT_EQ(saved["Items"][0]["$type"], "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency, Zantor.Core.Modules");
    EXPECT_EQ(saved["Items"][0]["Id"], "Coins");
    EXPECT_EQ(saved["Items"][0]["ReactiveValue"]["HasValue"], true);
}

// A record that cannot be read leaves the model with defaults that behave like a fresh
// install's: the coins item is there, so coins can be set, followed and saved.
TEST_F(UserTest, AnUnreadableRecordFallsBackToAFreshOneWithItsCoins) {
    const std::string key = "Modules.Core.Modules.Scripts.Model.User.User";
    m_prefs.SetString(key, "{\"Items\": [broken");
    User& user = LoadedUser();
    // A record was present, though unreadable, so this does not count as a new install.
    EXPECT_FALSE(user.JustCreate());
    ASSERT_NE(user.GetItem<CoinsCurrency>(), nullptr);
    EXPECT_EQ(user.Data().CurrentLevelNumber(), 1);
    // No coin count is -1, so a subscriber that was never called would show up.
    double seen = -1;
    auto sub = user.CoinsCountReactive().Subscribe([&](double v) { seen = v; });
    user.SetCoinsCount(30);
    EXPECT_EQ(seen, 30);

    user.Save();
    const nlohmann::json saved = nlohmann::json::parse(Document());
    ASSERT_EQ(saved["Items"].size(), 1u);
    EXPECT_EQ(saved["Items"][0]["Value"], 30.0);
    EXPECT_EQ(m_prefs.GetString(key + ".corrupt"), "{\"Items\": [broken") << "the damaged text stays aside";
    sub->Dispose();
}

// One item of a class this build does not know costs only that item.
TEST_F(UserTest, AnUnreadableItemIsLeftOutAndTheRestOfTheRecordKept) {
    const std::string key = "Modules.Core.Modules.Scripts.Model.User.User";
    // Two kinds of damage in two lists: a class that is not registered, and a known class whose
    // amount is text.
    const nlohmann::json unknown = {{"$type", "Evil.Class, Elsewhere"}, {"Id", "x"}, {"Value", 1.0}};
    const nlohmann::json badAmount = {{"$type", "Tests.User.Skin, Tests"}, {"Id", "blue"}, {"Value", "lots"}};
    const nlohmann::json document = {
        {"Items",
         {{{"$type", "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency, Zantor.Core.Modules"},
           {"Id", "Coins"},
           {"Value", 250.0}},
          unknown,
          {{"$type", "Tests.User.Skin, Tests"}, {"Id", "red"}, {"Value", 1.0}}}},
        {"EquippedItems", {badAmount}},
        {"LevelsData",
         {{"BundlesProgress", {{"default_levels", {{"BundleId", "default_levels"}, {"CurrentLevelIndex", {{"Value", 5}}}}}}}}}};
    m_prefs.SetString(key, document.dump(2));
    platform::ScopedLogCapture capture;
    User& user = m_c.Resolve<User>();
    test::CompletionLog log;
    auto load = user.GetLoader();
    // Attached before Execute so that a completion raised during the call is not missed.
    log.Attach(*load);
    load->Execute();

    EXPECT_EQ(log.Last, true);
    EXPECT_EQ(user.CoinsCount(), 250.0);
    EXPECT_NE(user.GetItem("red"), nullptr);
    // Of the three stored items the one at index 1 is dropped, leaving the coins and "red".
    EXPECT_EQ(user.Data().Items.size(), 2u);
    EXPECT_TRUE(user.Data().EquippedItems.empty());
    EXPECT_EQ(user.Data().CurrentLevelIndex().Value(), 5);
    // Each refused item is kept under its own key, with "-2" added for the second, so one does not
    // overwrite the other.
    EXPECT_EQ(m_prefs.GetString(key + ".corrupt"), unknown.dump(2));
    EXPECT_EQ(m_prefs.GetString(key + ".corrupt-2"), badAmount.dump(2));
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "left out Items[1] (refused unknown \"$type\""), 1u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "left out EquippedItems[0] (Value: "), 1u);
    // Leaving out items does not fail the load: it completes with success and logs no load error.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "Error on load"), 0u);
    EXPECT_TRUE(m_prefs.SaveRequested) << "the kept-aside texts are written with the frame";
}

TEST_F(UserTest, LevelNumbersAreReadWithinSaneRangesAndAttemptsSaturate) {
    // Each of the five numbers is out of range and is pulled to the nearest limit with one
    // warning: the level number goes up to 1, the sub-level from -1 to 0, and the other three down
    // to the maximum.
    m_prefs.SetString("Modules.Core.Modules.Scripts.Model.User.User", R"({"LevelsData": {"BundlesProgress": {
        "default_levels": {"BundleId": "default_levels", "CurrentLevelNumber": -2147483648,
            "CurrentLevelIndex": {"Value": 2147483647}, "CurrentSubLevel": {"Value": -1},
            "AttemptsLevelIndex": 2147483647, "AttemptsCount": 2147483647}}}})");
    platform::ScopedLogCapture capture;
    User& user = LoadedUser();
    constexpr int kMax = SavedCounts::Max;
    // A reference into the live data, so the check after the next attempt sees the updated count.
    const LevelsBundleProgressData& progress = user.Data().Levels.Current();
    EXPECT_EQ(progress.CurrentLevelNumber, 1);
    EXPECT_EQ(progress.CurrentLevelIndex.Value(), kMax);
    EXPECT_EQ(progress.CurrentSubLevel.Value(), 0);
    EXPECT_EQ(progress.AttemptsLevelIndex, kMax);
    EXPECT_EQ(progress.AttemptsCount, kMax);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "Saved "), 5u);
    // The current index and the attempts index were both limited to the same maximum, so they
    // match and the count would grow; it stays at the maximum instead.
    user.IncAttemptsCount();  // the same level again
    EXPECT_EQ(progress.AttemptsCount, kMax);
}

TEST_F(UserTest, CoinsMergeAndTheReactiveCountFollows) {
    User& user = LoadedUser();
    double seen = -1;
    auto sub = user.CoinsCountReactive().Subscribe([&](double v) { seen = v; });
    user.SetCoinsCount(100);
    EXPECT_EQ(seen, 100);
    int added = 0;
    user.EventItemAdded += [&](IItem&) { ++added; };
    auto fifty = std::make_shared<CoinsCurrency>();
    fifty->SetValue(50);
    // The user already owns coins, so 100 + 50 are merged into that item. The reactive count
    // reports 150, and the added event stays silent because no new item joined the list.
    user.AddItem(fifty);
    EXPECT_EQ(user.GetItems<CoinsCurrency>().size(), 1u);
    EXPECT_EQ(user.CoinsCount(), 150);
    EXPECT_EQ(seen, 150);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(user.GetItem<AbstractCurrency>(), nullptr);  // exact class only
    EXPECT_TRUE(user.Data().EquippedItems.empty());       // coins are never equipped
    sub->Dispose();
}

TEST_F(UserTest, NewIdsAppendTheObjectAndEquipRulesHold) {
    User& user = LoadedUser();
    int added = 0, changed = 0;
    user.EventItemAdded += [&](IItem&) { ++added; };
    user.EventEquipedItemChanged += [&](IItem&, IItem&) { ++changed; };
    auto red = std::make_shared<Skin>("red");
    user.AddItem(red);
    EXPECT_EQ(user.GetItem("red"), red);
    EXPECT_EQ(added, 1);
    // The id is already owned, so the amounts add up, 1 + 1 = 2, and the first object stays in the
    // list without another added event.
    user.AddItem(std::make_shared<Skin>("red"));
    EXPECT_EQ(user.GetItem("red")->Value(), 2.0);
    EXPECT_EQ(added, 1);

    auto blue = std::make_shared<Skin>("blue");
    const int changedBefore = changed;  // the merge above re-equipped red in its own place
    user.AddItem(blue, true, true);     // replaces the equipped skin of the same class
    EXPECT_EQ(changed, changedBefore + 1);
    EXPECT_FALSE(user.IsEquippedItem(*red));
    EXPECT_TRUE(user.IsEquippedItem(*blue));

    auto frame = std::make_shared<Frame>("gold");
    // Added without equipping, so the equip calls below start from a clean state for this class.
    user.AddItem(frame, false);
    user.EquipItem(frame, false);
    // Passing false skips the removal of equipped items of the same class, so the same object is
    // listed twice.
    user.EquipItem(frame, false);
    EXPECT_EQ(std::count(user.Data().EquippedItems.begin(), user.Data().EquippedItems.end(), frame), 2);
    // Unequipping by id clears both entries; a single one left would still count as equipped.
    user.UnequipItem("gold");
    EXPECT_FALSE(user.IsEquippedItem(*frame));
    user.EquipItem(frame);
    user.EquipItem(frame);  // the default first removes the equipped item of its class
    EXPECT_EQ(std::count(user.Data().EquippedItems.begin(), user.Data().EquippedItems.end(), frame), 1);
    // A blank id and a null item must be ignored; reaching the end of the test is the check.
    user.EquipItem(std::string("  "));
    user.EquipItem(std::shared_ptr<IItem>());
}

TEST_F(UserTest, ItemsRoundTripAsTheirClasses) {
    {
        User& user = LoadedUser();
        user.AddItem(std::make_shared<Skin>("red"));
        user.SetCoinsCount(12.5);
        user.Save();
    }
    // A new container builds a new User, so everything checked below can only have come from the
    // shared preferences.
    platform::di::Container second;
    second.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
    second.Bind<IStorage>().To<Storage>().AsSingle();
    second.BindFactory<LoadDataCommand::Factory>();
    second.BindFactory<SaveDataCommand::Factory>();
    DataModelBinding::BindData<User>(second);
    User& user = second.Resolve<User>();
    user.Load();
    EXPECT_FALSE(user.JustCreate());
    EXPECT_EQ(user.CoinsCount(), 12.5);
    EXPECT_EQ(user.CoinsCountReactive().Value(), 12.5);
    ASSERT_NE(user.GetItem<Skin>(), nullptr);
    ASSERT_EQ(user.Data().EquippedItems.size(), 1u);
    EXPECT_NE(user.Data().EquippedItems[0], user.GetItem("red"));  // equal ids, distinct objects
    // The equipped entry is a different object, so the match cannot depend on its address.
    EXPECT_TRUE(user.IsEquippedItem(*user.GetItem("red")));
}

TEST_F(UserTest, AttemptsCountOnTheSameLevelAndRestartOnTheNext) {
    User& user = LoadedUser();
    user.IncAttemptsCount();
    EXPECT_EQ(user.Data().AttemptsCount(), 1);
    user.IncAttemptsCount();
    EXPECT_EQ(user.Data().AttemptsCount(), 2);
    // Moving from index 0 to 1 makes the next attempt the first on a new level, so the count goes
    // 1, 2, then 1 again.
    user.Data().CurrentLevelIndex().SetValue(1);
    user.IncAttemptsCount();
    EXPECT_EQ(user.Data().AttemptsCount(), 1);
    EXPECT_NE(Document().find("\"AttemptsCount\": 1"), std::string::npos);  // saved by itself
}

TEST_F(UserTest, ADocumentWithoutLevelsGetsTheDefaultBundle) {
    // The empty bundle map is filled with the default bundle, at level number 1 and index 0, while
    // the stored play time is kept.
    m_prefs.SetString("Modules.Core.Modules.Scripts.Model.User.User", R"({"PlayTime": 3, "LevelsData": {"BundlesProgress": {}}})");
    User& user = LoadedUser();
    EXPECT_EQ(user.Data().CurrentLevelNumber(), 1);
    EXPECT_EQ(user.Data().CurrentLevelIndex().Value(), 0);
    EXPECT_EQ(user.Data().PlayTime, 3.0f);
}

TEST_F(UserTest, NoBonusMeansZeroMultiplier) {
    User& user = LoadedUser();
    EXPECT_EQ(user.Data().GetBonusMultiplier(), 0.0f);
    // The multiplier without a bonus is 0, not 1, so 10 seconds give 0 bonus seconds.
    EXPECT_EQ(user.Data().GetBonusTime(10.0f), 0.0f);
    EXPECT_FALSE(user.Data().IsBonusTimeActive.Value());
}

TEST_F(UserTest, MigrationCopiesAnOlderFlatSaveOnce) {
    // The older layout keeps the level fields at the top of the record, with no LevelsData around
    // them.
    m_prefs.SetString("Modules.Core.Modules.Scripts.Model.User.User",
                      R"({"CurrentLevelNumber": 5, "CurrentLevelIndex": {"Value": 4}, "CurrentSubLevel": {"Value": 1}, "AttemptsLevel": 4, "AttemptsCount": 3})");
    User& user = m_c.Resolve<User>();
    UserModelMigration migration(user, m_prefs);
    // Runs without a call to Load on the user; the values come from the record in the preferences.
    migration.Execute(user);
    EXPECT_EQ(user.Data().CurrentLevelNumber(), 5);
    EXPECT_EQ(user.Data().CurrentLevelIndex().Value(), 4);
    EXPECT_EQ(user.Data().AttemptsCount(), 3);
    EXPECT_EQ(m_prefs.GetInt("UserProgressMigrated"), 1);
    // Changed after the first run so that a second copy would be noticed: it would put the level
    // back to 5.
    user.Data().SetCurrentLevelNumber(9);
    migration.Execute(user);  // once per install
    EXPECT_EQ(user.Data().CurrentLevelNumber(), 9);
}

TEST_F(UserTest, MigrationMarksItselfDoneWhenThereIsNothingToCopy) {
    User& user = m_c.Resolve<User>();
    UserModelMigration(user, m_prefs).Execute(user);
    // The mark is set even without a record, so later runs do not look for an old save again.
    EXPECT_EQ(m_prefs.GetInt("UserProgressMigrated"), 1);
}

}  // namespace
}  // namespace core
