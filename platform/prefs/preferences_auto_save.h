#pragma once
// Writes a preference store when it matters: at the end of every frame in which a save
// was requested (IPreferences::RequestSave; one write however many requests, so a
// crash or kill loses at most the frame in flight), when the application is paused
// (the device may kill a paused app without warning), once when the engine's quit is
// requested (checked each frame on the engine's scheduler), and once more when this
// object is destroyed. The engine has no quit event of its own, so the game's shutdown
// path should destroy this before the engine (or call Save itself). The store must
// outlive this object; the engine may go first.

#include <memory>

#include "platform/common/subscription.h"
#include "platform/signal/signal.h"

namespace platform {
class Engine;
}

namespace platform::prefs {

class IPreferences;

class PreferencesAutoSave {
public:
    PreferencesAutoSave(Engine& engine, IPreferences& preferences);
    ~PreferencesAutoSave();
    PreferencesAutoSave(const PreferencesAutoSave&) = delete;
    PreferencesAutoSave& operator=(const PreferencesAutoSave&) = delete;

    // Saves made on pause, quit and destruction (the frame ends' writes are not counted).
    int SaveCount() const { return m_saves; }

private:
    void SaveNow();

    Engine* m_engine;
    IPreferences& m_preferences;
    // The scheduler's lifetime stands for the engine's: once it has expired the task is
    // gone with it (the handles watch their signals themselves).
    std::weak_ptr<const void> m_engineAlive;
    Subscription m_pause;
    Subscription m_frameEnd;
    uint64_t m_quitTask = 0;
    bool m_savedForQuit = false;
    int m_saves = 0;
};

}  // namespace platform::prefs
