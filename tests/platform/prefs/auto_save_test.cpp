#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/prefs/preferences_auto_save.h"
#include "tests/support/memory_preferences.h"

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

// Saves asked for during a frame, up to its deferred destroys, are written once when it
// ends; a frame that asked for none writes nothing.
class SavesWhenDestroyed final : public Component {
public:
    IPreferences* Preferences = nullptr;
    void Update() override {
        Preferences->SetInt("updated", 1);
        Preferences->RequestSave();
    }
    void OnDestroy() override {
        Preferences->SetInt("destroyed", 1);
        Preferences->RequestSave();
    }
};

TEST(PreferencesAutoSave, WritesOnceAtTheEndOfEachFrameThatRequestedASave) {
    test::MemoryPreferences prefs;
    Engine engine;
    PreferencesAutoSave autoSave(engine, prefs);
    GameObject& object = engine.CreateGameObject("saver");
    object.AddComponent<SavesWhenDestroyed>().Preferences = &prefs;

    engine.Step(0.1f);
    EXPECT_EQ(prefs.SaveCount, 1);
    EXPECT_EQ(prefs.Saved.GetInt("updated"), 1);

    engine.Destroy(object);  // Update asks once more, OnDestroy at the frame's very end
    engine.Step(0.1f);
    EXPECT_EQ(prefs.SaveRequests, 3);
    EXPECT_EQ(prefs.SaveCount, 2);
    EXPECT_EQ(prefs.Saved.GetInt("destroyed"), 1);

    engine.Step(0.1f);
    EXPECT_EQ(prefs.SaveCount, 2);
    EXPECT_EQ(autoSave.SaveCount(), 0) << "no pause, quit or shutdown save yet";
}

TEST(PreferencesAutoSave, MayOutliveTheEngine) {
    test::MemoryPreferences prefs;
    auto engine = std::make_unique<Engine>();
    auto autoSave = std::make_unique<PreferencesAutoSave>(*engine, prefs);
    engine.reset();
    prefs.SetInt("late", 1);
    prefs.RequestSave();  // no frame will end to write it
    // The destructor saves without touching the gone engine (the sanitizer build checks).
    autoSave.reset();
    EXPECT_EQ(prefs.SaveCount, 1);
    EXPECT_EQ(prefs.Saved.GetInt("late"), 1);
}

}  // namespace
}  // namespace platform::prefs
