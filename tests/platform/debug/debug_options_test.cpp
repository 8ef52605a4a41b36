/*
 * Registers actions and toggles on a debug panel, then drives them by category and name as a user
 * of the panel would. The second test ties the panel's lifetime to that of the engine.
 */
#include "platform/debug/debug_options.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace platform::debug {

TEST(DebugOptions, RegisterInvokeAndRemoveByGroup) {
    DebugOptions options;
    int crashes = 0;
    bool flag = false;
    // The returned handle stands for the whole group passed to Add, and Remove later takes it.
    const auto tools = options.Add({DebugOptions::Action("Tools", "TestCrash", [&] { ++crashes; })});
    // The trailing numbers are sort orders: Win has 1 and Lose 0, so Lose is listed first although
    // it is added second.
    options.Add({DebugOptions::Toggle("Game", "Win", [&] { return flag; }, [&](bool v) { flag = v; }, 1),
                 DebugOptions::Action("Game", "Lose", [] {}, 0)});

    EXPECT_TRUE(options.Invoke("Tools", "TestCrash"));
    EXPECT_EQ(crashes, 1);
    EXPECT_FALSE(options.Invoke("Tools", "Missing"));
    EXPECT_FALSE(options.Invoke("Game", "Win"));  // a toggle is not an action
    EXPECT_TRUE(options.SetValue("Game", "Win", true));
    EXPECT_TRUE(flag);
    EXPECT_EQ(std::get<bool>(*options.GetValue("Game", "Win")), true);

    const auto all = options.All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Name, "TestCrash");
    EXPECT_EQ(all[1]->Name, "Lose");  // sorted within its category
    options.Remove(tools);
    EXPECT_EQ(options.Find("Tools", "TestCrash"), nullptr);
    EXPECT_EQ(options.Categories(), std::vector<std::string>{"Game"});
}

// The panel is the running engine's: what one game registered and left behind is not
// offered by the next one.
TEST(DebugOptions, EachEngineHasItsOwnPanel) {
    {
        Engine first;
        DebugOptions::Instance().Add({DebugOptions::Action("Game", "Win", [] {})});
        EXPECT_EQ(&DebugOptions::Instance(), &DebugOptions::Of(first));
        ASSERT_NE(DebugOptions::Instance().Find("Game", "Win"), nullptr);
    }
    // Created only after the first engine is destroyed at the end of its block.
    Engine second;
    EXPECT_EQ(DebugOptions::Instance().Find("Game", "Win"), nullptr);
    EXPECT_TRUE(DebugOptions::Instance().All().empty());
}

}  // namespace platform::debug
