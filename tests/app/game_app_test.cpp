// The whole start-up, headless: the framework's installers, the loader, the data models.
#include "app/game_app.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/loading/core_loader.h"
#include "core/loading/modules_app_sub_loader.h"
#include "core/storage/data_model.h"
#include "core/storage/data_model_io.h"
#include "platform/debug/debug_options.h"
#include "platform/log/log.h"
#include "platform/resources/content_directory.h"
#include "tests/app/game_start_fixture.h"

namespace {

// The default 7 differs from the 3 that a test saves, so a loaded value can be told from a fresh
// one.
struct Settings {
    int Volume = 7;
    template <class V>
    void Visit(V& v) {
        v("Volume", Volume);
    }
};
class SettingsModel : public core::TypedDataModel<Settings>, public core::IAutoBindDataModel {
public:
    using TypedDataModel::TypedDataModel;
    // This text is also the key in the preferences: the JSON written by hand below and the
    // ".corrupt" entry both depend on it.
    std::string FullName() const override { return "Tests.App.SettingsModel"; }
};
// The default 1 differs from the 9 in the hand-written document, for the same reason as in
// Settings.
struct Progress {
    int Level = 1;
    template <class V>
    void Visit(V& v) {
        v("Level", Level);
    }
};
class ProgressModel : public core::TypedDataModel<Progress>, public core::IAutoBindDataModel {
public:
    using TypedDataModel::TypedDataModel;
    std::string FullName() const override { return "Tests.App.ProgressModel"; }
};
// Constructed with the program's other file-scope objects, before a test runs, so the games below
// can resolve both models without a test binding them.
const core::AutoBindDataModels::Registration<SettingsModel> kSettingsAutoBind;
const core::AutoBindDataModels::Registration<ProgressModel> kProgressAutoBind;

using GameAppTest = test::GameStartFixture;

// Both games use the fixture's one data folder. The inner block destroys the first game before the
// second is built, so the value can only come back through what was saved.
TEST_F(GameAppTest, FirstRunSavesDefaultsAndTheSecondLoadsThem) {
    {
        app::GameApp game(Options());
        RunStartup(game);
        auto& settings = game.Project().Container().Resolve<SettingsModel>();
        // The seeded preferences hold nothing under this model's key, so the first run has to
        // create it.
        EXPECT_TRUE(settings.JustCreate());
        settings.Data().Volume = 3;
        settings.Save();
    }
    // Opened after the first game is gone, so only the second run's errors are counted.
    platform::ScopedLogCapture capture;
    app::GameApp game(Options());
    RunStartup(game);
    auto& settings = game.Project().Container().Resolve<SettingsModel>();
    EXPECT_FALSE(settings.JustCreate());
    EXPECT_EQ(settings.Data().Volume, 3);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 0u);
}

// A window closed during loading ends the game while start-up steps still run; their
// routines must end before the services they wait on (the sanitizer build sees it).
TEST_F(GameAppTest, TheGameCanEndAtAnyFrameOfStartUp) {
    // With 0 frames the game is destroyed straight after Start; the larger counts end it further
    // into the steps.
    for (int frames : {0, 1, 2, 5, 20}) {
        SCOPED_TRACE(frames);
        app::GameApp game(Options());
        ASSERT_TRUE(game.Start());
        for (int i = 0; i < frames; ++i) game.Step();
    }
}

TEST_F(GameAppTest, OneUnreadableModelDoesNotStopTheOthersLoading) {
    // Written under the name of the file the fixture seeded, so the two consent keys are given
    // again here. Each model's document is a JSON string inside the JSON, which is why Level's
    // quotes are escaped.
    m_data.Write("prefs.json", R"({"Tests.App.SettingsModel": "{not json", "Tests.App.ProgressModel": "{\"Level\": 9}",
                                   "DialogShown": 1, "AcceptPrivacyPolicy": 1})");
    platform::ScopedLogCapture capture;
    {
        app::GameApp game(Options());
        RunStartup(game);
        auto& c = game.Project().Container();
        // The unreadable document leaves the default 7, while 9 can only come from the file, as
        // Level starts at 1.
        EXPECT_EQ(c.Resolve<SettingsModel>().Data().Volume, 7);
        EXPECT_EQ(c.Resolve<ProgressModel>().Data().Level, 9);
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error,
                                       "Error on load Tests.App.SettingsModel by key 'Tests.App.SettingsModel'"),
                  1u);
        // The text that could not be read is kept word for word under the key plus ".corrupt", so
        // saving the defaults does not lose it.
        EXPECT_EQ(game.Preferences().GetString("Tests.App.SettingsModel.corrupt"), "{not json");
        // Replaces the broken text with readable defaults. The second game then loads a good
        // document, and the kept copy must still be there.
        c.Resolve<SettingsModel>().Save();
        c.Resolve<ProgressModel>().Save();
    }
    // The good document survived the save of the other model's defaults.
    app::GameApp game(Options());
    RunStartup(game);
    EXPECT_EQ(game.Project().Container().Resolve<ProgressModel>().Data().Level, 9);
    EXPECT_EQ(game.Preferences().GetString("Tests.App.SettingsModel.corrupt"), "{not json");
}

TEST_F(GameAppTest, LoadingBarTargetsFollowTheSubLoaderSteps) {
    app::GameApp game(Options());
    // Start is called without RunStartup because the listener has to be attached before the frames
    // that move the bar.
    ASSERT_TRUE(game.Start());
    platform::Scene* first = game.Engine().GetScenes().GetSceneByBuildIndex(0);
    ASSERT_NE(first, nullptr);
    auto* screen = first->GetRootGameObjects().at(0)->GetComponentInChildren<core::LoadingScreenController>(true);
    ASSERT_NE(screen, nullptr);
    std::vector<float> targets;
    screen->TargetChanged += [&](float t) { targets.push_back(t); };
    // Steps by hand, since RunStartup would start the game a second time. The limit of 600 frames
    // turns a start-up that hangs into a failure.
    for (int i = 0; i < 600 && !game.IsStartupFinished(); ++i) game.Step();
    ASSERT_TRUE(game.IsStartupFinished());
    // Waiters, sub-loaders (repeated by the subscription), 0.55 + 0.45 x each sub-loader
    // step (0.45, 0.75, 0.95, 1), then the completion's 1.
    const std::vector<float> expected{0.25f, 0.55f, 0.55f, 0.7525f, 0.8875f, 0.9775f, 1.0f, 1.0f};
    // The size is asserted first because the loop indexes targets by the expected count. The
    // fourth value is 0.55 + 0.45 x 0.45 = 0.7525 and the sixth 0.55 + 0.45 x 0.95 = 0.9775; such
    // sums are not exact in float, hence the tolerance.
    ASSERT_EQ(targets.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(targets[i], expected[i], 1e-5f) << i;
    EXPECT_FALSE(screen->IsInitialized());
}

// A release build without --debug-options shows an empty panel; a debug build (or the
// flag) fills it with the game core's options and the crash test, gone with the game.
TEST_F(GameAppTest, TheDebugOptionsReachThePanelOnlyWhenAskedFor) {
    // Pairs of category and name, the two keys Find takes; "Game" stands in several rows, so the
    // category alone would not identify an option.
    const std::vector<std::pair<const char*, const char*>> entries{
        {"Tools", "TestCrash"}, {"Game", "CompleteLevel"}, {"Game", "LevelNumber"},
        {"Ads", "IsSkipRewardedVideo"}, {"User", "CoinsCount"}, {"Game", "AddMoney"}};
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "asked for" : "release build, not asked for");
        {
            app::GameOptions options = Options();
            // Set in both rounds, so the field's default plays no part in the result.
            options.DebugOptions = asked;
            app::GameApp game(options);
            // The panel is the game's (its engine's, served by the project container).
            const auto& panel = platform::debug::DebugOptions::Instance();
            ASSERT_EQ(&panel, &game.Project().Container().Resolve<platform::debug::DebugOptions>());
            RunStartup(game);
            for (const auto& [category, name] : entries)
                EXPECT_EQ(panel.Find(category, name) != nullptr, asked) << category << "/" << name;
            if (asked) {
                const auto levelNumber = panel.GetValue("Game", "LevelNumber");
                ASSERT_TRUE(levelNumber.has_value());
                // The option holds a variant, and std::get<int> throws if another type is stored,
                // so this checks the type as well as the first level's number.
                EXPECT_EQ(std::get<int>(*levelNumber), 1);
                platform::ScopedLogCapture capture;
                ASSERT_TRUE(panel.Invoke("Tools", "TestCrash"));
                // The exception is looked for after a frame has run, in a capture opened just
                // before the call, so the count of 1 belongs to this call alone.
                game.Step();
                EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Exception, "test exception please ignore"), 1u);
            }
        }
        // The game is destroyed by now, and the reference panel went out of scope with it, so the
        // instance is asked for again. It must be empty in both rounds.
        EXPECT_TRUE(platform::debug::DebugOptions::Instance().All().empty());
    }
}

TEST_F(GameAppTest, AFirstSceneStartupHandsOverToSceneOne) {
    app::GameApp game(Options());
    RunStartup(game);
    auto& scenes = game.Engine().GetScenes();
    // Null means that the start scene is no longer loaded, not merely that another one is active.
    EXPECT_EQ(scenes.GetSceneByBuildIndex(0), nullptr);
    ASSERT_NE(scenes.GetSceneByBuildIndex(1), nullptr);
    EXPECT_EQ(game.Engine().GetApplication().TargetFrameRate(), 60);
    // The loader lives on across scenes.
    ASSERT_NE(core::CoreLoader::Instance(), nullptr);
    // The loader stays but its camera must be off, so that it does not draw over the new scene.
    EXPECT_FALSE(core::CoreLoader::Instance()->m_camera.Get()->ActiveSelf());
}

}  // namespace

#include "core/contracts/i_ads.h"
#include "core/contracts/i_audio_manager.h"
#include "core/modules/user/user.h"

namespace {

// TryResolve answers null for a type that is not bound, so each absent service shows up as its own
// failed line.
TEST_F(GameAppTest, TheGameServesAudioAdsAndTheUser) {
    app::GameApp game(Options());
    RunStartup(game);
    auto& c = game.Project().Container();
    EXPECT_NE(c.TryResolve<core::IAudioManager>(), nullptr);
    EXPECT_NE(c.TryResolve<core::IAds>(), nullptr);
    EXPECT_NE(c.TryResolve<core::IAdsStateChecker>(), nullptr);
    auto& user = c.Resolve<core::User>();
    // The data folder is new for each test and only consent is seeded, so the user has to be
    // created in this run.
    EXPECT_TRUE(user.JustCreate());
    EXPECT_NE(user.GetItem<core::CoinsCurrency>(), nullptr);
    c.Resolve<core::IAudioManager>().PlaySound("unknown");  // refused with a warning, nothing else
}

}  // namespace

#include "core/loading/loading_screen_controller.h"
#include "core/ui/ui_manager.h"
#include "platform/ui/text.h"
#include "core/modules/named_types_register.h"

namespace {

// Each layer lists the rows of its own panels; the UI manager reads them all, with the
// keys and ids the catalogue has.
TEST_F(GameAppTest, TheUIManagerReadsThePanelRowsOfEveryLayer) {
    app::GameApp game(Options());
    // Start alone is enough: the rows are read before the first frame is stepped.
    ASSERT_TRUE(game.Start());
    // Maps are compared whole and without regard to order, so an extra row fails like an absent
    // one, and a new panel needs its row here. Ids may repeat: GiftsPanel and QuelmoGiftsPanel
    // share one.
    const std::unordered_map<std::string, std::string> expected{
        {"Zantor.ResultScreen.UI.Panels.LosePanel", "1395de666bceb48698b6fea204d67bc0"},
        {"Zantor.Modules.Gift.Ui.GiftsPanel", "3448d6e2511b841458b44b37a2e719bd"},
        {"Zantor.TransactScreen.UI.Panels.TransactPanel", "c49b849c140271949aa3f1bf38ee7b9f"},
        {"Meta.UI.MessageBoards.LoadingPanel", "6047015e28a30406eb835efa486bfb5d"},
        {"Zantor.GameCore.UI.Panels.MenuPanel", "d4876a922262b4097803be66e6f555fa"},
        {"MetaGamePanel", "4fb6436c63fc243b9adc9386f77b71a4"},
        {"PencilCasePanel", "bec4de9cb43b140fe970cfd33efe01f9"},
        {"SettingsPanel", "c73c5af94eaba2e4ca5ed0d75d274163"},
        {"HudPanel", "2bef8575a8ea84986ad42c83e25ef1cc"},
        {"UpgradeParamsPanel", "9f058c8b3e38044d69e2b50115ef1430"},
        {"Zantor.Meta.TemporaryReward.Ui.TemporaryRewardPanel", "6fe10f44d102949daa5dffdf9101f78e"},
        {"Modules.Core.Modules.Scripts.UI.Panels.CoinsPanel", "15d617a8cbbb645e5bd1aa43a77f8057"},
        {"Zantor.Modules.Core.UI.MessageBoards.ConfirmPopupPanel", "f596e10b517dd461e96f2d4e2f628701"},
        {"Zantor.Modules.Core.UI.MessageBoards.DialoguePopupPanel", "c59612a4b57a248d1949fb36d2cc7bc8"},
        {"Zantor.Modules.Core.UI.MessageBoards.NotificationPopupPanel", "9d201451a9181403ebca3eb043459198"},
        {"Zantor.Meta.Shop.Ui.ShopPanel", "f9f96188361c546bcb2aeb68379510af"},
        {"QuelmoGiftsPanel", "3448d6e2511b841458b44b37a2e719bd"},
        {"Zantor.ResultScreen.UI.Panels.RestartPanel", "8ee9f30b7c8d543f490f785ab74aecba"},
        {"Zantor.ResultScreen.UI.Panels.ResultPanel", "0e069f08f22064d199b829ab79649ee6"},
    };
    EXPECT_EQ(game.Project().Container().Resolve<core::UIManager>().PanelGuids(), expected);
}

TEST_F(GameAppTest, TheStartUpScreenNamesTheGameTheAppGives) {
    app::GameApp game(Options());
    ASSERT_TRUE(game.Start());
    game.Step();  // the first scene is built
    ASSERT_NE(core::CoreLoader::Instance(), nullptr);
    auto* screen = core::CoreLoader::Instance()->m_loadingScreenController.Get();
    // Each pointer is asserted before the next line follows it, so a gap in the scene ends the
    // test instead of crashing it.
    ASSERT_NE(screen, nullptr);
    platform::GameObject* name = screen->m_gameNameText.Get();
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->GetComponent<platform::ui::Text>(), nullptr);
    EXPECT_EQ(name->GetComponent<platform::ui::Text>()->GetText(), app::GameApp::Title);
}

}  // namespace

#include "game/configs/common_game_config.h"

namespace {

// A values document named on the command line reaches the game's settings by the end of
// start-up; a value that does not read keeps the content's.
TEST_F(GameAppTest, RemoteValuesFromADocumentChangeTheGamesSettings) {
    struct Case {
        const char* document;
        int maxKeyParts;
    };
    // The values come as strings: "2" reads as the number 2, while "many" is no number and leaves
    // the 3 of the content.
    for (const Case& c : {Case{R"({"max_key_parts": "2"})", 2}, Case{R"({"max_key_parts": "many"})", 3}}) {
        SCOPED_TRACE(c.document);
        // Each case has its own folder, so the second does not start from what the first run
        // saved. The fixture seeds consent only in its own folder, so it is done again here.
        test::TempDir data;
        test::SeedConsent(data.Path());
        const std::string values = data.Path() + "/remote.json";
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before the game opens it.
        std::ofstream(values) << c.document;
        app::GameOptions options;
        options.DataDirectory = data.Path();
        options.RemoteValuesSource = values;
        app::GameApp game(options);
        RunStartup(game);
        auto* config = game.Project().Container().TryResolve<game::CommonGameConfig>();
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->maxKeyParts, c.maxKeyParts);
    }
}

}  // namespace
