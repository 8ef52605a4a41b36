/*
 * Ties saves to engine events: a pause, the first check that sees the quit request and destruction
 * save at once, while the frame end only flushes a requested save.
 */
#include "platform/prefs/preferences_auto_save.h"

#include "platform/engine/engine.h"
#include "platform/prefs/i_preferences.h"

namespace platform::prefs {

PreferencesAutoSave::PreferencesAutoSave(Engine& engine, IPreferences& preferences)
    : m_engine(&engine), m_preferences(preferences), m_engineAlive(engine.GetScheduler().Lifetime()) {
    m_pause = engine.OnApplicationPause.Connect([this](bool paused) {
        if (paused) SaveNow();
    });
    m_frameEnd = engine.OnFrameEnd.Connect([this] { m_preferences.FlushRequestedSave(); });
    m_quitTask = engine.GetScheduler().ScheduleFrames(
        1,
        [this] {
            // If the quit request is still set on a later frame, the flag prevents a second save.
            if (m_savedForQuit || !m_engine->IsQuitRequested()) return;
            m_savedForQuit = true;
            SaveNow();
        },
        1);
}

PreferencesAutoSave::~PreferencesAutoSave() {
    // m_engine may dangle by now, so it is used only while the weak pointer is alive.
    if (!m_engineAlive.expired()) m_engine->GetScheduler().Cancel(m_quitTask);
    SaveNow();
}

void PreferencesAutoSave::SaveNow() {
    ++m_saves;
    m_preferences.Save();  // logs its own failure
}

}  // namespace platform::prefs
