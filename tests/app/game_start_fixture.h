#pragma once
// The whole game for the app tests: a game on this test's own data folder, started and
// stepped until the loading screen is gone, or played by the bot.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/bot.h"
#include "app/game_app.h"
#include "tests/support/temp_dir.h"

namespace test {

// An answered privacy popup in the data folder, for games that are not about consent.
inline void SeedConsent(const std::string& dataDirectory) {
    std::ofstream(dataDirectory + "/prefs.json")
        << R"({"DialogShown": 1, "AcceptPrivacyPolicy": 1, "ShareAdvertisementData": 1, "ShareAnalyticsAndSupportData": 1})";
}

class GameStartFixture : public ::testing::Test {
public:
    GameStartFixture() { SeedConsent(m_data.Path()); }

    // Options for a game on this test's data folder.
    app::GameOptions Options() const {
        app::GameOptions options;
        options.DataDirectory = m_data.Path();
        return options;
    }

    // Starts the game and steps it until start-up has finished, at most `limit` frames;
    // false (a failed expectation) when it did not start or finish.
    static bool RunStartup(app::GameApp& game, int limit = 600) {
        const bool started = game.Start();
        EXPECT_TRUE(started);
        for (int frames = 0; frames < limit && !game.IsStartupFinished(); ++frames) game.Step();
        EXPECT_TRUE(game.IsStartupFinished());
        return started && game.IsStartupFinished();
    }

    // The bot runs start-up and plays `levels` levels, each one it played in `results`;
    // false when start-up or a level did not end.
    static bool PlayLevels(app::GameApp& game, long levels, std::vector<app::BotLevelResult>& results) {
        app::BotOptions options;
        options.Levels = levels;
        app::Bot bot(game, options);
        const bool ended = bot.Run(nullptr);
        results = bot.Results();
        return ended;
    }

protected:
    TempDir m_data;
};

}  // namespace test
