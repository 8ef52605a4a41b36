/*
 * Checks how the player's progress record goes to the preferences as JSON and comes back, and how
 * its date type reads and writes text. The fixture joins in-memory preferences, the storage and
 * the load and save commands in one container. A test either plants text under kKey, loads and
 * looks at the data, or changes the data, saves and parses the text. Every test gets its own
 * fixture, so nothing stored by one reaches the next. The date tests at the end need none of this.
 */
#include "game/progress/game_data_model.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "core/utils/saved_counts.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "tests/support/memory_preferences.h"

namespace game {
namespace {

// The record is stored under the model's full name, so a change to that name would leave earlier
// saves unread.
constexpr const char* kKey = "Modules.Core.Modules.Scripts.Model.GameData.GameDataModel";

class GameDataModelTest : public ::testing::Test {
protected:
    GameDataModelTest() {
        m_c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        m_c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        m_c.BindFactory<core::LoadDataCommand::Factory>();
        m_c.BindFactory<core::SaveDataCommand::Factory>();
        // The way the meta installer binds it: no installer names the model.
        core::AutoBindDataModels::BindAll(m_c);
    }
    GameDataModel& Model() { return m_c.Resolve<GameDataModel>(); }
    // The ordered JSON type keeps members as they stand in the text, where the plain one would
    // sort them by name; the checks on member order rest on this. Parsing throws on empty text, so
    // something must have been stored first.
    nlohmann::ordered_json Stored() { return nlohmann::ordered_json::parse(m_prefs.GetString(kKey)); }
    static std::vector<std::string> Members(const nlohmann::ordered_json& document) {
        std::vector<std::string> names;
        for (const auto& [name, value] : document.items()) names.push_back(name);
        return names;
    }

    test::MemoryPreferences m_prefs;
    platform::di::Container m_c;
};

TEST_F(GameDataModelTest, AFreshInstallStoresTheDefaultsWithoutProgress) {
    GameDataModel& model = Model();
    EXPECT_EQ(model.FullName(), kKey);
    // The model found by its own type has to be the very object in the list of data models, or
    // code going through that list would work on a second record.
    const auto models = m_c.ResolveAll<core::DataModel>();
    EXPECT_NE(std::find(models.begin(), models.end(), &model), models.end());
    model.Load();
    EXPECT_TRUE(model.JustCreate());
    // Nothing has called Save yet: loading with no stored text writes the defaults by itself.
    // Progress has no value at this point and is left out of the document instead of being written
    // as null.
    const auto stored = Stored();
    EXPECT_EQ(Members(stored), (std::vector<std::string>{"StartPencilsLevel", "KeyPartsCount", "KeysCount",
                                                         "GrindingTimeLevel", "ColoringChanceLevel",
                                                         "LastUnlockPictureId", "LastIncomeCollectedTime",
                                                         "IsIncomeAvailable"}));
    EXPECT_EQ(stored["StartPencilsLevel"], nlohmann::ordered_json::parse(R"({"Value": 0, "HasValue": true})"));
    EXPECT_EQ(Members(stored["KeyPartsCount"]), (std::vector<std::string>{"Value", "HasValue"}));
    EXPECT_EQ(stored["KeysCount"], 0);
    EXPECT_EQ(stored["LastUnlockPictureId"], -1);
    EXPECT_EQ(stored["LastIncomeCollectedTime"], "0001-01-01T00:00:00");
    EXPECT_EQ(stored["IsIncomeAvailable"], false);
    // Indented by two blanks, one member per line.
    EXPECT_NE(m_prefs.GetString(kKey).find("\n  \"KeysCount\": 0,\n"), std::string::npos);
}

TEST_F(GameDataModelTest, EveryMemberSurvivesASaveAndALoad) {
    GameDataModel& model = Model();
    model.Load();
    GameData& data = model.Data();
    // Three parts with the unlocked lists {0, 3}, {} and {1}. The empty one in the middle must
    // come back as an entry of its own, or the part after it would move from index 2 to index 1.
    data.Progress = GameData::ColoringProgress{2, {{{0, 3}}, {{}}, {{1}}}};
    data.StartPencilsLevel.SetValue(4);
    data.KeyPartsCount.SetValue(2);
    data.KeysCount = 1;
    data.GrindingTimeLevel = 3;
    data.ColoringChanceLevel = 5;
    data.LastUnlockPictureId = 1;
    // A leap day with a fraction of two digits: the date must be accepted in 2024, and the text
    // must come back as .25 without padding.
    data.LastIncomeCollectedTime = *LocalDateTime::Parse("2024-02-29T23:59:58.25");
    data.IsIncomeAvailable = true;
    model.Save();
    EXPECT_EQ(Members(Stored()).front(), "Progress");
    EXPECT_EQ(Members(Stored()["Progress"]), (std::vector<std::string>{"Id", "Parts"}));

    // A second model on the same store starts from its own defaults, so the values checked below
    // can only have come from the saved text.
    GameDataModel other(m_c.Resolve<core::DataModel::LoadFactory>(), m_c.Resolve<core::DataModel::SaveFactory>());
    platform::ScopedLogCapture capture;
    other.Load();
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 0u);
    EXPECT_FALSE(other.JustCreate());
    const GameData& read = other.Data();
    ASSERT_TRUE(read.Progress.has_value());
    EXPECT_EQ(read.Progress->Id, 2);
    ASSERT_EQ(read.Progress->Parts.size(), 3u);
    EXPECT_EQ(read.Progress->Parts[0].UnlockParts, (std::vector<int>{0, 3}));
    EXPECT_TRUE(read.Progress->Parts[1].UnlockParts.empty());
    EXPECT_EQ(read.StartPencilsLevel.Value(), 4);
    EXPECT_EQ(read.KeyPartsCount.Value(), 2);
    EXPECT_EQ(read.KeysCount, 1);
    EXPECT_EQ(read.GrindingTimeLevel, 3);
    EXPECT_EQ(read.ColoringChanceLevel, 5);
    EXPECT_EQ(read.LastUnlockPictureId, 1);
    EXPECT_EQ(read.LastIncomeCollectedTime.ToText(), "2024-02-29T23:59:58.25");
    EXPECT_TRUE(read.IsIncomeAvailable);
    // Comparing the whole documents also covers what is not checked singly above, such as the list
    // of the third part.
    EXPECT_EQ(other.WriteDocument(), model.WriteDocument());
}

// Two rules meet here: an absent member, or a null Progress, leaves the default in place, while a
// member that cannot be read rejects the document as a whole.
TEST_F(GameDataModelTest, MissingMembersKeepTheirDefaultsAndABadDateRefusesTheDocument) {
    m_prefs.SetString(kKey, R"({"KeysCount": 2, "Progress": null})");
    GameDataModel& model = Model();
    model.Load();
    EXPECT_EQ(model.Data().KeysCount, 2);
    EXPECT_EQ(model.Data().LastUnlockPictureId, -1);
    EXPECT_FALSE(model.Data().Progress.has_value());
    EXPECT_EQ(model.Data().LastIncomeCollectedTime, LocalDateTime::MinValue());

    // KeysCount is valid here and stands before the bad date, yet 7 must not get through. The
    // model keeps 2 from the first load, so a failed load never leaves a half-read record.
    m_prefs.SetString(kKey, R"({"KeysCount": 7, "LastIncomeCollectedTime": "yesterday"})");
    platform::ScopedLogCapture capture;
    model.Load();
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "Error on load"), 1u);
    EXPECT_EQ(model.Data().KeysCount, 2);  // the record it had
}

// Levels and counts that a damaged or edited save holds at the ends of the int range are
// read within the range the game adds to, each with a warning.
TEST_F(GameDataModelTest, LevelsAndCountsAreReadWithinSaneRanges) {
    // Values above the range come back as the maximum and negative ones as 0, so -5 and
    // -2147483648 both give 0. The two wrapped counts carry no HasValue member and are still read.
    // Six values are out of range, which makes the six warnings counted below.
    m_prefs.SetString(kKey, R"({"Progress": {"Id": 2147483647, "Parts": []},
        "StartPencilsLevel": {"Value": 2147483647}, "KeyPartsCount": {"Value": -2147483648},
        "KeysCount": 2147483647, "GrindingTimeLevel": -5, "ColoringChanceLevel": 2147483647})");
    platform::ScopedLogCapture capture;
    GameDataModel& model = Model();
    model.Load();
    constexpr int kMax = core::SavedCounts::Max;
    EXPECT_EQ(model.Data().Progress->Id, kMax);
    EXPECT_EQ(model.Data().StartPencilsLevel.Value(), kMax);
    EXPECT_EQ(model.Data().KeyPartsCount.Value(), 0);
    EXPECT_EQ(model.Data().KeysCount, kMax);
    EXPECT_EQ(model.Data().GrindingTimeLevel, 0);
    EXPECT_EQ(model.Data().ColoringChanceLevel, kMax);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "Saved "), 6u);

    // A picture index below 0 is the colouring's to read (it logs what it drops).
    m_prefs.SetString(kKey, R"({"Progress": {"Id": -3, "Parts": []}})");
    model.Load();
    EXPECT_EQ(model.Data().Progress->Id, -3);
}

TEST(LocalDateTimeTest, TextFormAndTheLocalClock) {
    using namespace std::chrono;
    // The local time is built straight from calendar fields, so the result does not depend on the
    // time zone of the machine running the test.
    const auto noon = platform::LocalTime{local_days{year{2023} / 7 / 14}.time_since_epoch() + hours{12} + milliseconds{5}};
    const LocalDateTime time = LocalDateTime::FromLocalTime(noon);
    EXPECT_EQ(time.ToText(), "2023-07-14T12:00:00.005");
    EXPECT_EQ(time.ToLocalTime(), noon);
    EXPECT_EQ(LocalDateTime::Parse("2023-07-14T12:00:00.005+02:00"), time);  // the zone is not applied
    // Trailing zeros in the fraction do not matter: .0050000 and .005 are both 5 milliseconds.
    EXPECT_EQ(LocalDateTime::Parse("2023-07-14T12:00:00.0050000Z"), time);
    EXPECT_EQ(LocalDateTime::Parse("0001-01-01T00:00:00"), LocalDateTime::MinValue());
    EXPECT_LT(LocalDateTime::MinValue(), time);
    EXPECT_LE(LocalDateTime::MinValue().ToLocalTime(), noon);  // clamped into the clock's range

    // Some of these have the right shape but name no real moment, such as 30 February, hour 24 or
    // year 0. The others break the form: no time part, a blank for the T, a point without digits,
    // a one-digit offset, or text after the Z.
    for (const char* bad : {"", "2023-07-14", "2023-02-30T00:00:00", "2023-07-14T24:00:00", "2023-07-14 12:00:00",
                            "2023-07-14T12:00:00.", "2023-07-14T12:00:00+2", "0000-01-01T00:00:00",
                            "2023-07-14T12:00:00Zjunk"})
        EXPECT_FALSE(LocalDateTime::Parse(bad).has_value()) << bad;
}

}  // namespace
}  // namespace game
