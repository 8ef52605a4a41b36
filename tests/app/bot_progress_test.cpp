// The bot plays one level per run over the same data folder, as a player who closes the
// game after each level: the saved colouring progress must carry over from run to run
// and a picture begun in one run is finished in a later one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/bot.h"
#include "app/game_app.h"
#include "core/modules/user/user.h"
#include "game/progress/game_data_model.h"
#include "tests/app/game_start_fixture.h"

namespace {

struct Snapshot {
    int LevelNumber = 0;
    bool Won = false;
    int PictureId = 0;
    int Coloured = 0;  // coloured slots of the picture being coloured
    int Slots = 0;
    int LastUnlockPictureId = -1;
    bool IncomeAvailable = false;
};

using BotProgress = test::GameStartFixture;

// One run of the game on those options, the bot playing one level.
Snapshot PlayOneLevel(const app::GameOptions& options) {
    app::GameApp game(options);
    std::vector<app::BotLevelResult> results;
    EXPECT_TRUE(BotProgress::PlayLevels(game, 1, results));
    Snapshot s;
    if (results.size() != 1) return s;
    s.LevelNumber = results[0].LevelNumber;
    s.Won = results[0].Won;
    const game::GameData& gameData = game.Project().Container().Resolve<game::GameDataModel>().Data();
    EXPECT_TRUE(gameData.Progress.has_value());
    if (gameData.Progress) {
        s.PictureId = gameData.Progress->Id;
        for (const auto& part : gameData.Progress->Parts) {
            s.Slots += static_cast<int>(part.UnlockParts.size());
            s.Coloured += static_cast<int>(std::count_if(part.UnlockParts.begin(), part.UnlockParts.end(),
                                                         [](int slot) { return slot >= 0; }));
        }
    }
    s.LastUnlockPictureId = gameData.LastUnlockPictureId;
    s.IncomeAvailable = gameData.IsIncomeAvailable;
    return s;
}

TEST_F(BotProgress, ColouringProgressCarriesOverBetweenRuns) {
    std::vector<Snapshot> runs;
    for (int i = 0; i < 4; ++i) runs.push_back(PlayOneLevel(Options()));

    // The first level colours part of the first picture and leaves the rest for later.
    ASSERT_TRUE(runs[0].Won);
    EXPECT_EQ(runs[0].LevelNumber, 1);
    EXPECT_EQ(runs[0].PictureId, 0);
    EXPECT_GT(runs[0].Coloured, 0);
    EXPECT_LT(runs[0].Coloured, runs[0].Slots);
    EXPECT_EQ(runs[0].LastUnlockPictureId, -1);

    bool finishedAnEarlierPicture = false;
    for (size_t i = 1; i < runs.size(); ++i) {
        const Snapshot& before = runs[i - 1];
        const Snapshot& now = runs[i];
        SCOPED_TRACE(testing::Message() << "run " << i + 1);
        // A won level moves the player on; a lost one is played again.
        EXPECT_EQ(now.LevelNumber, before.LevelNumber + (before.Won ? 1 : 0));
        if (now.PictureId == before.PictureId) {
            // Same picture: what was coloured stays coloured.
            EXPECT_GE(now.Coloured, before.Coloured);
        } else {
            EXPECT_GT(now.PictureId, before.PictureId);
            // The completed picture was revealed in the gallery before the next level came,
            // which started the passive income.
            EXPECT_EQ(now.LastUnlockPictureId, -1);
            EXPECT_TRUE(now.IncomeAvailable);
            if (before.Coloured > 0) finishedAnEarlierPicture = true;
        }
    }
    EXPECT_TRUE(finishedAnEarlierPicture) << "no run finished a picture begun in an earlier run";
}

}  // namespace
