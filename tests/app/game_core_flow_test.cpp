// The headless game runs start-up, then the level flow through the authored levels
// (menu and result screens switched off) with the bot playing, and the next run reads
// the progress.
#include <gtest/gtest.h>

#include "app/bot.h"
#include "app/game_app.h"
#include "core/modules/modules_controller.h"
#include "core/modules/user/user.h"
#include "game/states/zurarar_edar_arir_erodiz.h"
#include "platform/log/log.h"
#include "tests/app/game_start_fixture.h"

namespace {

using GameCoreFlowTest = test::GameStartFixture;

TEST_F(GameCoreFlowTest, TheHeadlessGamePlaysTwoLevelsAndTheNextRunReadsTheProgress) {
    platform::ScopedLogCapture capture;
    {
        app::GameApp game(Options());
        ASSERT_TRUE(RunStartup(game));
        auto& modules = game.Project().Container().Resolve<core::ModulesController>();
        ASSERT_NE(dynamic_cast<game::states::ZurararEdarArirErodiz*>(
                      modules.Container().TryGetModule(game::states::ZurararEdarArirErodiz::Name)),
                  nullptr);
        app::Bot player(game, {});
        for (int i = 0; i < 60 * 120 && game.LevelIndex() < 2; ++i) {
            player.Think();
            game.Step();
        }
        EXPECT_EQ(game.LevelIndex(), 2);
    }
    app::GameApp game(Options());
    ASSERT_TRUE(RunStartup(game));
    auto& user = game.Project().Container().Resolve<core::User>();
    EXPECT_FALSE(user.JustCreate());
    auto& progress = user.Data().Levels.Current();
    EXPECT_GE(progress.CurrentLevelIndex.Value(), 2);
    ASSERT_GE(progress.CompletedLevels.size(), 2u);
    EXPECT_EQ(progress.CompletedLevels[0], 0);
    EXPECT_EQ(progress.CompletedLevels[1], 1);
    // The one warning a desktop start may give: there is no store to name the install's referrer.
    size_t warnings = 0;
    for (const auto& line : capture.Lines())
        warnings += line.Level == platform::LogLevel::Warning && line.Text.rfind("Error on get ios attribution", 0) != 0;
    EXPECT_EQ(warnings, 0u);
}

}  // namespace
