/*
 * Builds a loading scene in code and steps the engine to follow CoreLoader from its first frame
 * until the loading screen is hidden. The fakes hand out commands that stay open until a test
 * finishes them, so each stage can be held and checked: the waiters' command, then the
 * sub-loaders' one, then the hiding. Progress set on the fake sub-loader travels through the real
 * AppSubLoadersController to the screen's target. The splash, the percent label and a second
 * loader have tests of their own.
 */
#include "core/loading/core_loader.h"

#include <gtest/gtest.h>

#include "core/contracts/macro_command.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/support/core/test_commands.h"

namespace core {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FakeWaiters : public IWaitersController {
public:
    // The same command is returned at each call, so the test holds the very object that the loader
    // executes.
    std::shared_ptr<AbstractCommand> GetWaitersLoader() override { return Command; }
    std::shared_ptr<test::ManualCommand> Command = std::make_shared<test::ManualCommand>();
};

class FakeSubLoader : public IAppSubLoader {
public:
    int32_t Order() const override { return 0; }
    platform::rx::IReadOnlyReactiveProperty<float>& LoadingProgress() override { return Progress; }
    std::shared_ptr<AbstractCommand> GetLoader() override { return Command; }
    platform::rx::ReactiveProperty<float> Progress{0.0f};
    std::shared_ptr<test::ManualCommand> Command = std::make_shared<test::ManualCommand>();
};

class CoreLoaderTest : public ::testing::Test {
protected:
    CoreLoaderTest() {
        m_c.BindFactory<SequenceCommand::Factory>();
        m_c.BindFactory<ParallelCommand::Factory>();
        m_c.BindFactory<MacroCommandsFactory>().FromFactory<CustomMacroCommandsFactory>();
        m_c.Bind<IAppSubLoader>().FromInstance(m_subLoader);
        m_c.Bind<AppSubLoadersController>().AsSingle();
        // The lambda is only stored here. It runs when a test loads the scene, by which time the
        // test has chosen its flags.
        m_engine.GetScenes().RegisterScene("Startup", 0, [this](platform::Scene& scene) { BuildLoader(scene); });
    }

    // Puts together by hand what would otherwise be a prepared scene: the parts first, then the
    // loader that refers to them. The camera and both screens are children of the loader's root.
    // The three references kept at the end let tests look at the parts after the scene has loaded.
    void BuildLoader(platform::Scene& scene) {
        platform::GameObject& root = scene.CreateGameObject("CoreLoader");
        auto& screenObject = m_engine.CreateGameObject("LoadingScreen", &root.GetTransform());
        auto& screen = screenObject.AddComponent<LoadingScreenController>();
        screen.m_progressBar = m_engine.CreateGameObject("Bar", &screenObject.GetTransform()).AddComponent<platform::ui::Slider>();
        screen.m_percent = m_engine.CreateGameObject("Percent", &screenObject.GetTransform()).AddComponent<platform::ui::Text>();
        screen.m_usePercents = UsePercents;
        auto& splashObject = m_engine.CreateGameObject("Splash", &root.GetTransform());
        auto& splash = splashObject.AddComponent<SplashScreenController>();
        splash.m_animator = splashObject.AddComponent<platform::anim::Animator>(SplashScreenController::DefaultController());
        splash.m_screenTime = 0.5f;
        auto& loader = root.AddComponent<CoreLoader>();
        loader.m_loadingScreenController = screen;
        loader.m_splashScreenController = splash;
        loader.m_camera = m_engine.CreateGameObject("Camera", &root.GetTransform()).GetHandle();
        loader.SetUseVelbrookLoadings(UseSplash);
        // Called directly because the component is added to a game object here and not created by
        // the container.
        loader.Construct(m_waiters, m_c.Resolve<AppSubLoadersController>());
        m_loader = loader;
        m_screen = screen;
        m_splash = splash;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_engine.Step(kFrame);
    }

    // Both flags are read while the scene is being built, so a test has to change them before
    // LoadScene; later changes have no effect.
    bool UsePercents = true;
    bool UseSplash = false;
    platform::Engine m_engine;
    platform::di::Container m_c;
    FakeWaiters m_waiters;
    std::shared_ptr<FakeSubLoader> m_subLoader = std::make_shared<FakeSubLoader>();
    platform::Ref<CoreLoader> m_loader;
    platform::Ref<LoadingScreenController> m_screen;
    platform::Ref<SplashScreenController> m_splash;
};

TEST_F(CoreLoaderTest, WaitersThenSubLoadersThenTheScreenHidesInAOneSceneBuild) {
    platform::ScopedLogCapture capture;
    m_engine.GetScenes().LoadScene(0);
    Frames(1);
    EXPECT_EQ(m_waiters.Command->Executions, 1);
    // A quarter is the target while the waiters run, and it stays there until their command
    // finishes.
    EXPECT_FLOAT_EQ(m_screen->Target(), 0.25f);
    EXPECT_EQ(m_subLoader->Command->Executions, 0);
    m_waiters.Command->Finish(true);
    Frames(1);
    EXPECT_EQ(m_subLoader->Command->Executions, 1);
    EXPECT_FLOAT_EQ(m_screen->Target(), 0.55f);
    m_subLoader->Progress.SetValue(0.5f);
    // The sub-loaders fill the range from 0.55 to 1: 0.55 + 0.5 * 0.45 = 0.775.
    EXPECT_FLOAT_EQ(m_screen->Target(), 0.775f);
    EXPECT_FLOAT_EQ(m_screen->Displayed(), 0.55f);  // jumped to the previous target
    m_subLoader->Command->Finish(false);            // the result is not looked at
    Frames(2);
    EXPECT_TRUE(m_loader->IsLoadingHidden());
    EXPECT_FALSE(m_screen->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_loader->m_camera.Get()->ActiveSelf());
    // The registered scene is the only one, so the loader has no next scene to open and just hides
    // itself.
    EXPECT_TRUE(capture.Sink().Contains("one scene"));
}

TEST_F(CoreLoaderTest, EasingMovesTheBarAndTheLabel) {
    m_engine.GetScenes().LoadScene(0);
    Frames(1);
    auto* bar = m_screen->m_progressBar.Get();
    auto* label = m_screen->m_percent.Get();
    const float before = bar->Value();
    Frames(30);
    EXPECT_GT(bar->Value(), before);
    // After half a second of easing the bar is still short of its target of 0.25, so it moves
    // gradually instead of snapping there.
    EXPECT_LT(bar->Value(), 0.25f);
    // The cast cuts off the fraction: a displayed value of 0.249 reads "24%", not "25%".
    EXPECT_EQ(label->GetText(), std::to_string(static_cast<int>(m_screen->Displayed() * 100)) + "%");
    EXPECT_TRUE(label->GetGameObject().ActiveSelf());
}

TEST_F(CoreLoaderTest, PercentLabelStaysHiddenWithoutPercents) {
    UsePercents = false;
    m_engine.GetScenes().LoadScene(0);
    Frames(10);
    EXPECT_FALSE(m_screen->m_percent.Get()->GetGameObject().ActiveSelf());
    // The bar keeps moving, so the flag affects the label alone.
    EXPECT_GT(m_screen->m_progressBar.Get()->Value(), 0.0f);
}

TEST_F(CoreLoaderTest, ASecondLoaderDestroysItselfAndLeavesTheRunningOne) {
    m_engine.GetScenes().LoadScene(0);
    Frames(1);
    CoreLoader* first = CoreLoader::Instance();
    ASSERT_NE(first, nullptr);
    // A handle is kept in place of a reference, because the object is about to be destroyed and
    // the handle can then be asked whether it is still there.
    auto second = m_engine.CreateGameObject("Another").GetHandle();
    // Construct is not called on this one, so it has to give way before it needs any waiters or
    // sub-loaders.
    second.Get()->AddComponent<CoreLoader>();
    Frames(1);
    EXPECT_FALSE(second.Get());
    EXPECT_EQ(CoreLoader::Instance(), first);
}

TEST_F(CoreLoaderTest, SplashShowsForItsScreenTimeThenHides) {
    UseSplash = true;
    m_engine.GetScenes().LoadScene(0);
    Frames(1);
    EXPECT_TRUE(m_splash->GetGameObject().ActiveSelf());
    Frames(3);
    EXPECT_TRUE(m_splash->IsShow());
    // The 0.5 s take 30 frames. With the 4 already stepped this makes 44, which leaves 14 frames
    // for the splash to finish hiding.
    Frames(40);  // 0.5 s of splash at 60 frames per second
    EXPECT_FALSE(m_splash->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_splash->IsShow());
}

TEST_F(CoreLoaderTest, SplashOffIsHiddenAtOnce) {
    // UseSplash keeps its default of false, and a single frame is enough for the splash object to
    // be inactive.
    m_engine.GetScenes().LoadScene(0);
    Frames(1);
    EXPECT_FALSE(m_splash->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace core
