// The level catalogue: authored levels, the repeat policies and their saved cycles,
// the level ids of the provider, and the remote level list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "core/utils/zip_extensions.h"
#include "gamecore/levels/levels_bundle_provider.h"
#include "gamecore/levels/levels_config.h"
#include "gamecore/module/levels_parser.h"
#include "gamecore/levels/levels_provider.h"
#include "gamecore/levels/remote_levels.h"
#include "gamecore/levels/repeat_levels_config.h"
#include "platform/engine/random.h"
#include "platform/log/log.h"
#include "tests/support/memory_preferences.h"

namespace gamecore {
namespace {

// Checks which level a catalogue index leads to, inside the authored list and past its end.
// Catalogue fills a config and the container's bundle provider, and At turns a lookup into an id
// that the tests compare. Policies that draw at random keep their cycle in the in-memory
// preferences, so tests read those keys or plant stale values before a lookup. The later tests put
// player progress next to the authored and the remote lists and check the ids the providers give,
// with the errors logged for bad input.
class LevelsTest : public ::testing::Test {
protected:
    LevelsTest() {
        // The container only borrows the preferences, so the tests and the code under test read
        // and write the same store.
        m_c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        m_c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        m_c.BindFactory<core::LoadDataCommand::Factory>();
        m_c.BindFactory<core::SaveDataCommand::Factory>();
        core::DataModelBinding::BindData<core::User>(m_c);
        m_c.Bind<LevelsBundleProvider>().AsSingle();
        m_c.Bind<RemoteLevelsBundleProvider>().AsSingle();
    }
    // Levels "1".."n"; `repeatable` lists the ids that may repeat.
    LevelsConfig& Catalogue(int count, std::set<int> repeatable, std::shared_ptr<RepeatLevelsConfig> policy = nullptr) {
        // Catalogue(5, {2, 4}) makes ids "1" to "5" with sub-levels "sub1" to "sub5", and only "2"
        // and "4" marked repeatable.
        LevelsBundle bundle;
        for (int i = 1; i <= count; ++i)
            bundle.Levels.push_back({std::to_string(i), repeatable.count(i) > 0, {"sub" + std::to_string(i)}});
        m_levels.Bundles = {bundle};
        m_levels.m_repeatLevelsConfig = std::move(policy);
        m_levels.Construct(Bundles(), &m_prefs);
        Bundles().Init(m_levels.Bundles);
        return m_levels;
    }
    std::string At(int index) {
        const auto* record = m_levels.GetLevelConfig(index);
        return record ? record->LevelId : "<none>";
    }
    LevelsBundleProvider& Bundles() { return m_c.Resolve<LevelsBundleProvider>(); }
    core::User& User() { return m_c.Resolve<core::User>(); }

    ::test::MemoryPreferences m_prefs;
    // Declared after m_prefs and so destroyed before it, which keeps the borrowed preferences
    // alive as long as the container.
    platform::di::Container m_c;
    LevelsConfig m_levels;
};

TEST_F(LevelsTest, WithoutAPolicyTheRepeatableLevelsCycleInListOrder) {
    Catalogue(5, {2, 4});
    std::vector<std::string> got;
    // Index 4 still gives "5", which is not repeatable: the flag matters only past the list.
    // There, 5 - 5 = 0 picks "2", 6 picks "4" and 7 wraps to "2".
    for (int index : {0, 4, 5, 6, 7, 8}) got.push_back(At(index));
    EXPECT_EQ(got, (std::vector<std::string>{"1", "5", "2", "4", "2", "4"}));
}

TEST_F(LevelsTest, WithoutAPolicyOrARepeatableLevelAllLevelsCycle) {
    Catalogue(3, {});
    std::vector<std::string> got;
    // With nothing marked repeatable the whole list is the cycle: index 3 gives "1", 5 gives "3"
    // and 6 starts over.
    for (int index = 3; index < 8; ++index) got.push_back(At(index));
    EXPECT_EQ(got, (std::vector<std::string>{"1", "2", "3", "1", "2"}));
}

TEST_F(LevelsTest, AnEmptyBundleGivesNoLevelAndLogs) {
    Catalogue(0, {}, std::make_shared<RepeatRandomUniqueLevelsConfig>());
    platform::ScopedLogCapture capture;
    EXPECT_EQ(At(0), "<none>");
    EXPECT_EQ(At(3), "<none>");
    // One error for each of the two lookups, whether the index is the first one or past the end.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 2u);
}

TEST_F(LevelsTest, QueuePolicyReturnsTheFirstRecordOfARepeatedId) {
    auto& levels = Catalogue(3, {2, 3}, std::make_shared<RepeatQueueLevelsConfig>());
    levels.Bundles[0].Levels[2].LevelId = "2";  // "2" twice: the first is not the repeatable one
    levels.Bundles[0].Levels[1].RepeatLevel = false;
    // The shared provider was already initialised with the bundle as Catalogue first built it, so
    // the edited records go through a new one.
    LevelsBundleProvider fresh(User());
    levels.Construct(fresh, &m_prefs);
    fresh.Init(levels.Bundles);
    const auto* record = levels.GetLevelConfig(3);
    ASSERT_NE(record, nullptr);
    // Both records now carry the id "2", so only the address tells them apart. The repeatable one
    // is at position 2, yet the lookup ends at position 1, the first with that id.
    EXPECT_EQ(record, &fresh.Levels()[1]);
}

// The first index past the authored list takes the first repeatable level.
TEST_F(LevelsTest, QueuePolicyCyclesTheRepeatableLevelsFromTheFirstIndexPastTheList) {
    auto policy = std::make_shared<RepeatQueueLevelsConfig>();
    Catalogue(5, {2, 4}, policy);
    std::vector<std::string> got;
    for (int index = 4; index <= 9; ++index) got.push_back(At(index));
    EXPECT_EQ(got, (std::vector<std::string>{"5", "2", "4", "2", "4", "2"}));
    // The policy on its own, asked for the same indexes past the list.
    const auto& levels = Bundles().Levels();
    std::vector<std::string> direct;
    for (int index = 5; index <= 9; ++index) {
        // The policy takes the catalogue index itself, not an offset past the list: 5 with five
        // levels gives the first repeatable level.
        const auto* record = policy->GetRepeatLevel(index, levels);
        direct.push_back(record ? record->LevelId : "<none>");
    }
    EXPECT_EQ(direct, (std::vector<std::string>{"2", "4", "2", "4", "2"}));
}

TEST_F(LevelsTest, RandomPolicyRepeatsPerIndexAndLeavesTheEngineStreamAlone) {
    Catalogue(4, {1, 2, 3, 4}, std::make_shared<RepeatRandomLevelsConfig>());
    auto& random = platform::Random::Global();
    random.InitState(99);
    const auto before = random.GetState();
    std::vector<std::string> first, second;
    for (int index = 4; index < 20; ++index) first.push_back(At(index));
    // Sixteen lookups must not use up numbers of the global generator, or asking for a level would
    // change other random results in the game.
    EXPECT_EQ(random.GetState(), before);
    for (int index = 4; index < 20; ++index) second.push_back(At(index));
    EXPECT_EQ(first, second);
    // Rules out a policy that passes the repeat check by giving one level for every index.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 1u);
}

TEST_F(LevelsTest, UniquePolicyPlaysEachLevelOncePerCycleWithoutARepeatAcrossCycles) {
    Catalogue(3, {1, 2, 3}, std::make_shared<RepeatRandomUniqueLevelsConfig>());
    std::vector<std::string> played;
    // Indexes 3 to 20 make six full cycles of three levels. Each index is asked for twice, and the
    // second answer must not draw again.
    for (int index = 3; index < 3 + 3 * 6; ++index) {
        played.push_back(At(index));
        EXPECT_EQ(At(index), played.back()) << "asked again for the same index";
    }
    for (size_t cycle = 0; cycle < 6; ++cycle) {
        std::vector<std::string> ids(played.begin() + cycle * 3, played.begin() + cycle * 3 + 3);
        // The order within a cycle is random, so only its contents are compared.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3"})) << "cycle " << cycle;
    }
    // This also covers the seams between cycles, such as played[2] and played[3].
    for (size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << "at " << i;
    // A lower index gives the level chosen before the last one.
    EXPECT_EQ(At(19), played[played.size() - 2]);
    // Asking for 19 just before did not move the saved number back; it stays at 20, the highest
    // index drawn.
    EXPECT_EQ(m_prefs.GetInt("rrulc.rlll"), 20);
}

TEST_F(LevelsTest, UniquePolicyStartsANewCycleWhenTheSavedStateDoesNotFit) {
    Catalogue(3, {1, 2, 3}, std::make_shared<RepeatRandomUniqueLevelsConfig>());
    // Saved for a longer catalogue (or damaged).
    // Remaining list, last index, its level, and the level then given for the index before.
    const std::vector<std::tuple<std::string, int, int, std::string>> saved{
        {"7,9,12", 8, 10, "1"}, {"0,x", 1, 10, "2"}, {"", 8, 11, "1"}};
    // Position 8 does not exist among three levels, so it falls back to 0 and index 10 reads "1";
    // position 1 does exist and reads "2". The third row saves 11, the very index asked for, and
    // must still give a level from the list.
    for (const auto& [remaining, last, lastLevel, before] : saved) {
        m_prefs.SetString("rrulc.rlik", remaining);
        m_prefs.SetInt("rrulc.rlli", last);
        m_prefs.SetInt("rrulc.rlll", lastLevel);
        m_prefs.SetInt("rrulc.rlpi", 5);
        platform::ScopedLogCapture capture;
        const std::string level = At(11);
        EXPECT_TRUE(level == "1" || level == "2" || level == "3") << remaining;
        // The first lookup has replaced the damaged state, so the second one must find a valid
        // answer for the same index.
        EXPECT_EQ(At(11), level);
        // The old last index becomes the previous one only when it fits (else 0).
        EXPECT_EQ(At(10), before) << remaining;
    }
}

TEST_F(LevelsTest, HalfPolicyPlaysTheFirstHalfBeforeTheSecondInEveryCycle) {
    Catalogue(5, {1, 2, 3, 4, 5}, std::make_shared<RepeatRandomHalfLevelsConfig>());
    std::vector<std::string> played;
    for (int index = 5; index < 5 + 5 * 4; ++index) played.push_back(At(index));
    for (size_t cycle = 0; cycle < 4; ++cycle) {
        // Five levels split into three and two, the odd one going to the first half. Each cycle
        // therefore takes played[0..2] from "1" to "3" and played[3..4] from "4" and "5".
        std::vector<std::string> first(played.begin() + cycle * 5, played.begin() + cycle * 5 + 3);
        std::vector<std::string> second(played.begin() + cycle * 5 + 3, played.begin() + cycle * 5 + 5);
        std::sort(first.begin(), first.end());
        std::sort(second.begin(), second.end());
        EXPECT_EQ(first, (std::vector<std::string>{"1", "2", "3"})) << "cycle " << cycle;
        EXPECT_EQ(second, (std::vector<std::string>{"4", "5"})) << "cycle " << cycle;
    }
    // Index 24 is the last one played (5 + 20 - 1), so asking again returns the stored choice.
    EXPECT_EQ(At(24), played.back());
}

TEST_F(LevelsTest, HalfPolicySkipsIndexesSavedForALongerList) {
    Catalogue(3, {1, 2, 3}, std::make_shared<RepeatRandomHalfLevelsConfig>());
    m_prefs.SetString("rrhlc.rlik", "9,4,1,7");
    m_prefs.SetInt("rrhlc.rlll", 3);
    // Saved entries are zero-based positions taken from the front: 9 and 4 do not fit three levels
    // and are dropped, 1 gives "2", and 7 stays in the list unexamined.
    EXPECT_EQ(At(4), "2");
    EXPECT_EQ(m_prefs.GetString("rrhlc.rlik"), "7");
    // Only stale entries left, more than the draws allow: a new cycle.
    std::string many;
    // Builds the positions 10 to 69, none of which exists in a list of three.
    for (int i = 0; i < 60; ++i) many += (i ? "," : "") + std::to_string(10 + i);
    m_prefs.SetString("rrhlc.rlik", many);
    platform::ScopedLogCapture capture;
    // The index has to be above the 4 asked for earlier, so that the policy draws again and reads
    // the planted list.
    const std::string level = At(5);
    EXPECT_TRUE(level == "1" || level == "2" || level == "3");
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning), 1u);
}

TEST_F(LevelsTest, TheProviderNamesSubLevelsByProgress) {
    LevelsBundle bundle{"default_levels", {{"A", true, {"a1", "a2", "a3"}}, {"B", true, {"b1"}}}};
    m_levels.Bundles = {bundle};
    m_levels.Construct(Bundles(), &m_prefs);
    Bundles().Init(m_levels.Bundles);
    LevelsProvider provider(User(), &m_levels);
    auto& progress = User().Data().Levels.Current();
    // The level number counts from one while the level index and the sub-level position count from
    // zero, so number 1 is "A" and position 1 is "a2".
    progress.CurrentLevelNumber = 1;
    progress.CurrentSubLevel.SetValue(1);
    EXPECT_EQ(provider.GetCurrentSubLevelId(), "a2");
    EXPECT_EQ(provider.GetTargetSubLevelId(), "a2");
    EXPECT_EQ(provider.GetTargetLevelId(), "A");
    // After the win: the index moved on, the number still names the level won.
    progress.CurrentLevelIndex.SetValue(1);
    progress.CurrentSubLevel.SetValue(0);
    // With the index already on "B", the current sub-level is the last one of the level won,
    // although the position is back at 0. The target sub-level and the sub-level list follow the
    // index, while the target level id follows the number.
    EXPECT_EQ(provider.GetCurrentSubLevelId(), "a3");
    EXPECT_EQ(provider.GetTargetLevelId(), "A");
    EXPECT_EQ(provider.GetTargetSubLevelId(), "b1");
    EXPECT_EQ(provider.GetCurrentSubLevels(), (std::vector<std::string>{"b1"}));
    // A sub-level position past the list: logged, the first sub-level.
    progress.CurrentSubLevel.SetValue(4);
    platform::ScopedLogCapture capture;
    EXPECT_EQ(provider.GetTargetSubLevelId(), "b1");
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error,
                                   "Can't start levelIndex(1) with subLevelIndex(4), because total sublevels 1"),
              1u);
}

TEST_F(LevelsTest, ADuplicateBundleIdStopsTheBundleInit) {
    LevelsBundle a{"default_levels", {{"A", true, {"a1"}}}};
    LevelsBundle b{"extra", {}};
    try {
        Bundles().Init({a, b, a});
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        // The leading dollar sign is part of the text the code throws, so the comparison includes
        // it.
        EXPECT_STREQ(error.what(), "$Bundle with id default_levels already exist!");
    }
    // The bundles added before the duplicate stay registered; the failed call does not roll them
    // back.
    EXPECT_EQ(Bundles().BundlesId(), (std::vector<std::string>{"default_levels", "extra"}));
}

// Runs the level parser in remote mode on a given text and reads the result back from the
// container's single remote provider. The config lives only for the duration of Parse, so what the
// tests see afterwards comes from the provider.
class RemoteLevelsTest : public LevelsTest {
protected:
    void Parse(const std::string& text) {
        GameCoreConfig config;
        config.m_gameCoreMode = GameCoreMode::Remote;
        config.m_levelsRemote = std::make_shared<LevelsRemoteConfig>();
        config.m_levelsRemote->m_levelsList = text;
        LevelsParser parser(config, Bundles(), Remote(), &m_prefs);
        parser.ParseLevels();
    }
    RemoteLevelsBundleProvider& Remote() { return m_c.Resolve<RemoteLevelsBundleProvider>(); }
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& level : Remote().Levels()) ids.push_back(level.Id);
        return ids;
    }
};

constexpr const char* kRemoteList =
    R"([{"bundle_id": "default_levels", "levels_list": [{"id": "r1"}, {"id": "r2"}]}, {"bundle_id": "b", "levels_list": []}])";

TEST_F(RemoteLevelsTest, APackedAndAPlainListGiveTheSameBundles) {
    const std::string packed = core::ZipExtensions::CompressToBase64(kRemoteList);
    // Base64 of gzip data begins with these characters. Stopping here otherwise makes sure the
    // packed form is really what gets parsed.
    ASSERT_EQ(packed.rfind("H4sI", 0), 0u);
    Parse(packed);
    const auto fromPacked = Ids();
    const auto bundlesFromPacked = Remote().BundlesId();
    // A second provider keeps the plain result apart from the packed one, so the two can be
    // compared.
    RemoteLevelsBundleProvider plain(User());
    {
        GameCoreConfig config;
        config.m_gameCoreMode = GameCoreMode::Remote;
        config.m_levelsRemote = std::make_shared<LevelsRemoteConfig>();
        config.m_levelsRemote->m_defaultLevels = kRemoteList;  // the default text, no remote value
        LevelsParser(config, Bundles(), plain, &m_prefs).ParseLevels();
    }
    EXPECT_EQ(fromPacked, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(bundlesFromPacked, plain.BundlesId());
    ASSERT_EQ(plain.Levels().size(), 2u);
    EXPECT_EQ(plain.Levels()[1].Id, "r2");
}

TEST_F(RemoteLevelsTest, ABadListIsLoggedAndLeavesNoBundles) {
    // In turn: text that is not valid JSON, valid JSON without the required default bundle, and
    // text that starts like packed data but does not unpack.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{not json", "Error on parse levels bundles"},
        {R"([{"bundle_id": "other"}])", "Bundles do not contain id \"default_levels\""},
        {"H4sIAAAA", ""},
    };
    for (const auto& [text, message] : cases) {
        platform::ScopedLogCapture capture;
        Parse(text);
        // The case without a message of its own stands for the unpacking failure, which is logged
        // with a different sentence.
        const std::string logged = message.empty() ? "The packed level list cannot be unpacked"
                                                   : "Level bundles cannot be loaded: " + message;
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, logged), 1u) << text;
        EXPECT_TRUE(Remote().BundlesId().empty()) << text;
    }
}

TEST_F(RemoteLevelsTest, TheRemoteProviderNamesLevelsByNumber) {
    Parse(kRemoteList);
    RemoteLevelsProvider provider(User(), Remote());
    auto& progress = User().Data().Levels.Current();
    progress.CurrentLevelNumber = 2;
    progress.CurrentLevelIndex.SetValue(1);
    EXPECT_EQ(provider.GetTargetLevelId(), "r2");
    // Remote levels have no authored sub-levels here: the list holds one name built from the level
    // number, and the current sub-level id is blank.
    EXPECT_EQ(provider.GetCurrentSubLevels(), (std::vector<std::string>{"Level_2"}));
    EXPECT_EQ(provider.GetCurrentSubLevelId(), "");
    // The level index stays at 1, which shows that the lookup goes by number: 5 becomes index 4,
    // beyond the two levels, so the error is logged and the first level is used.
    progress.CurrentLevelNumber = 5;
    platform::ScopedLogCapture capture;
    EXPECT_EQ(provider.GetTargetLevelId(), "r1");
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "Can't start levelIndex 4 because total levels is 2"), 1u);
}

}  // namespace
}  // namespace gamecore
