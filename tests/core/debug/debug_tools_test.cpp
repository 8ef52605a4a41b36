/*
 * Checks when entries enter and leave a DebugOptions panel. The first test loads a scene, invokes
 * the crash entry and steps the engine to count the exceptions the created component logs. The
 * second ties an entry's life to an object that a container owns.
 */
#include <gtest/gtest.h>

#include "core/debug/crashlytics_tester.h"
#include "core/debug/debug_tools.h"
#include "core/debug/module_debug_show.h"
#include "platform/di/container.h"
#include "platform/log/log.h"

namespace core {
namespace {

TEST(DebugTools, AddedAfterTheFirstSceneAndTestCrashMakesTheTester) {
    platform::ScopedLogCapture capture;
    platform::Engine engine;
    platform::debug::DebugOptions options;
    DebugTools::Hook hook(engine, options);
    EXPECT_EQ(options.Find("Tools", "TestCrash"), nullptr);

    engine.GetScenes().RegisterScene("First", 0, [](platform::Scene&) {});
    engine.GetScenes().LoadScene("First", platform::LoadSceneMode::Single);
    ASSERT_NE(options.Find("Tools", "TestCrash"), nullptr);
    EXPECT_TRUE(options.Invoke("Tools", "TestCrash"));
    auto tester = engine.Find("CraslyticsTester");
    ASSERT_TRUE(tester.Get());
    EXPECT_NE(tester.Get()->GetComponent<CrashlyticsTester>(), nullptr);

    // First frame, then every 61st.
    for (int frame = 0; frame < 62; ++frame) engine.Step(1.0f / 60);
    // Frames 1 and 62 log (1 + 61 = 62), so 62 steps are the fewest that show the repeat.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Exception, "test exception please ignore"), 2u);
}

class ShopDebug : public ModuleDebugShow {
public:
    using Inject = platform::di::Inject<platform::debug::DebugOptions>;
    using ModuleDebugShow::ModuleDebugShow;
    std::vector<platform::debug::DebugOption> GetDebugOptions() override {
        return {platform::debug::DebugOptions::Action(Category, "Open shop", [] {})};
    }
};

TEST(ModuleDebugShow, AddsItselfWhenMadeAndLeavesWhenDisposed) {
    platform::debug::DebugOptions options;
    {
        platform::di::Container c;
        // Bound as unowned because the panel outlives the container and is read again after it is
        // gone.
        c.Bind<platform::debug::DebugOptions>().FromUnownedInstance(options);
        // Nothing resolves ShopDebug, so without NonLazy Build would not create it and the option
        // would not appear.
        c.Bind<ShopDebug>().AsSingle().NonLazy();
        c.Build();
        EXPECT_NE(options.Find("Modules", "Open shop"), nullptr);
    }
    EXPECT_EQ(options.Find("Modules", "Open shop"), nullptr);
}

}  // namespace
}  // namespace core
