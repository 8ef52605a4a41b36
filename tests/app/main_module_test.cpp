// The headless game shows its main module at the end of start-up.
#include <gtest/gtest.h>

#include "app/game_app.h"
#include "app/main_module.h"
#include "core/modules/modules_controller.h"
#include "platform/log/log.h"
#include "tests/app/game_start_fixture.h"

namespace {

using MainModuleTest = test::GameStartFixture;

TEST_F(MainModuleTest, StartUpLoadsTheMainModuleAndShowsItOnce) {
    // Opened before the game is built, so messages from the whole start-up are counted.
    platform::ScopedLogCapture capture;
    app::GameApp game(Options());
    ASSERT_TRUE(RunStartup(game));

    auto& modules = game.Project().Container().Resolve<core::ModulesController>();
    // The cast gives null both when no module has this name and when it is of another type, so one
    // assertion covers both.
    auto* main = dynamic_cast<app::MainModule*>(modules.Container().TryGetModule("MainModule"));
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsShowed().Value());
    EXPECT_EQ(modules.Container().GetActiveModule(), main);
    // Exactly one: a second showing would log the message again and give 2.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Info, app::MainModule::ShownMessage), 1u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 0u);
}

}  // namespace
