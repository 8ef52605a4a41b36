// Saved numbers at the top of the int range (a damaged or edited save) are read within
// sane ranges, and the game starts and plays a level on them without any count
// overflowing (the sanitizer build stops at a signed overflow).
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/bot.h"
#include "app/game_app.h"
#include "core/modules/user/user.h"
#include "core/utils/saved_counts.h"
#include "game/progress/game_data_model.h"
#include "platform/log/log.h"
#include "tests/app/game_start_fixture.h"

namespace {

using SavedNumbers = test::GameStartFixture;

// The whole path runs on one damaged save: the file is written, the app loads it, one level is
// won, and the stored records are read back. A win and an attempt both add one to a count, so the
// limit is met by arithmetic as well as by loading.
TEST_F(SavedNumbers, CountsAtTheIntLimitAreClampedAndTheGamePlaysOn) {
    const nlohmann::json user = {
        {"LevelsData",
         {{"BundlesProgress",
           {{"default_levels",
             {{"BundleId", "default_levels"},
              {"CurrentLevelNumber", INT_MAX},
              {"CurrentLevelIndex", {{"Value", INT_MAX}, {"HasValue", true}}},
              {"CurrentSubLevel", {{"Value", INT_MAX}, {"HasValue", true}}},
              {"AttemptsLevelIndex", INT_MAX},
              {"AttemptsCount", INT_MAX}}}}}}}};
    // Optional values are saved as a Value and HasValue pair, so HasValue must be true for the
    // large number to count.
    const nlohmann::json gameData = {{"Progress", {{"Id", INT_MAX}, {"Parts", nlohmann::json::array()}}},
                                     {"StartPencilsLevel", {{"Value", INT_MAX}, {"HasValue", true}}},
                                     {"KeyPartsCount", {{"Value", INT_MAX}, {"HasValue", true}}},
                                     {"KeysCount", INT_MAX},
                                     {"GrindingTimeLevel", 0},  // in the table, so the bot can win
                                     {"ColoringChanceLevel", INT_MAX}};
    // The two documents are stored as strings inside the outer object, so they are dumped on their
    // own first and the outer dump escapes them.
    const nlohmann::json prefs = {{"Modules.Core.Modules.Scripts.Model.User.User", user.dump(2)},
                                  {"Modules.Core.Modules.Scripts.Model.GameData.GameDataModel", gameData.dump(2)}};
    m_data.Write("prefs.json", prefs.dump(2));

    // Declared before the game, so that it already listens while the app is constructed and loads.
    platform::ScopedLogCapture capture;
    app::GameApp game(Options());
    std::vector<app::BotLevelResult> results;
    ASSERT_TRUE(PlayLevels(game, 1, results));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].Won) << "the win is where the level index grows";

    // kMax + 1 below is computed in int, so the limit has to lie under INT_MAX for this test
    // itself not to overflow.
    constexpr int kMax = core::SavedCounts::Max;
    const auto& progress = game.Project().Container().Resolve<core::User>().Data().Levels.Current();
    EXPECT_EQ(progress.CurrentLevelIndex.Value(), kMax) << "a win saturates the level index";
    // The level number is one above the index: an index of kMax is played as number kMax + 1.
    EXPECT_EQ(results[0].LevelNumber, kMax + 1);
    EXPECT_EQ(progress.AttemptsLevelIndex, kMax);
    EXPECT_EQ(progress.AttemptsCount, kMax) << "the attempt at the start saturates";
    const game::GameData& record = game.Project().Container().Resolve<game::GameDataModel>().Data();
    EXPECT_EQ(record.StartPencilsLevel.Value(), kMax);
    EXPECT_EQ(record.ColoringChanceLevel, kMax);
    EXPECT_LE(record.KeysCount, kMax);
    ASSERT_TRUE(record.Progress.has_value());
    EXPECT_GE(record.Progress->Id, 0);
    EXPECT_LE(record.Progress->Id, kMax);
    // The warning quotes the number as it was saved, 2147483647 being INT_MAX, and must appear
    // exactly once.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "Saved CurrentLevelIndex of level bundle 'default_levels' 2147483647"), 1u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "Saved StartPencilsLevel 2147483647"), 1u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "Error on load"), 0u);
}

}  // namespace
