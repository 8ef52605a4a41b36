#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/prefs/preferences_auto_save.h"
#include "support/memory_preferences.h"

namespace platform::prefs {
namespace {

TEST(PreferencesAutoSave, SavesOnPauseOnQuitAndWhenDestroyed) {
    test::MemoryPreferences prefs;
    Engine engine;
    auto autoSave = std::make_unique<PreferencesAutoSave>(engine, prefs);

    prefs.SetInt("a", 1);
    engine.Step(0.1f);
    EXPECT_EQ(prefs.SaveCount, 0);

    engine.SetPaused(true);
    EXPECT_EQ(prefs.SaveCount, 1);
    EXPECT_EQ(prefs.Saved.GetInt("a"), 1);
    engine.SetPaused(false);  // resuming writes nothing
    EXPECT_EQ(prefs.SaveCount, 1);

    prefs.SetInt("a", 2);
    engine.Quit();
    engine.Step(0.1f);
    EXPECT_EQ(prefs.SaveCount, 2);
    EXPECT_EQ(prefs.Saved.GetInt("a"), 2);
    engine.Step(0.1f);  // once per quit, not every frame after it
    EXPECT_EQ(prefs.SaveCount, 2);

    autoSave.reset();
    EXPECT_EQ(prefs.SaveCount, 3);
    engine.SetPaused(true);  // unsubscribed
    engine.Step(0.1f);
    EXPECT_EQ(prefs.SaveCount, 3);
}

TEST(PreferencesAutoSave, MayOutliveTheEngine) {
    test::MemoryPreferences prefs;
    auto engine = std::make_unique<Engine>();
    PreferencesAutoSave autoSave(*engine, prefs);
    engine.reset();
    prefs.SetInt("late", 1);
    // The destructor saves without touching the gone engine (the sanitizer build checks).
}

}  // namespace
}  // namespace platform::prefs
