#pragma once
// A component that writes its lifecycle calls to a shared log, with optional hooks
// so a test can act from inside a callback. Declare the EventLog before the Engine:
// the engine's shutdown still writes OnDisable/OnDestroy to it.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace platform::testing {

struct EventLog {
    std::vector<std::string> Lines;
    void Add(std::string line) { Lines.push_back(std::move(line)); }
    std::string Joined() const {
        std::string out;
        for (const auto& l : Lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
    // Joined, then cleared: handy for checking one frame at a time.
    std::string Take() {
        std::string out = Joined();
        Lines.clear();
        return out;
    }
};

class Recorder : public Component {
public:
    Recorder(EventLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    std::function<void(Recorder&)> OnAwakeHook, OnStartHook, OnUpdateHook, OnLateUpdateHook, OnDestroyHook;
    bool LogUpdates = true;
    int Updates = 0;

protected:
    void Awake() override {
        m_log.Add(m_name + ".Awake");
        if (OnAwakeHook) OnAwakeHook(*this);
    }
    void OnEnable() override { m_log.Add(m_name + ".OnEnable"); }
    void Start() override {
        m_log.Add(m_name + ".Start");
        if (OnStartHook) OnStartHook(*this);
    }
    void Update() override {
        ++Updates;
        if (LogUpdates) m_log.Add(m_name + ".Update");
        if (OnUpdateHook) OnUpdateHook(*this);
    }
    void LateUpdate() override {
        if (LogUpdates) m_log.Add(m_name + ".LateUpdate");
        if (OnLateUpdateHook) OnLateUpdateHook(*this);
    }
    void OnDisable() override { m_log.Add(m_name + ".OnDisable"); }
    void OnDestroy() override {
        m_log.Add(m_name + ".OnDestroy");
        if (OnDestroyHook) OnDestroyHook(*this);
    }
    void OnApplicationPause(bool paused) override { m_log.Add(m_name + (paused ? ".Pause" : ".Resume")); }

private:
    EventLog& m_log;
    std::string m_name;
};

}  // namespace platform::testing
