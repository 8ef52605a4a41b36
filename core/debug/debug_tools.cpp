#include "core/debug/debug_tools.h"

#include "core/debug/crashlytics_tester.h"

namespace core {

std::vector<platform::debug::DebugOption> DebugTools::GetDebugOptions() {
    return {platform::debug::DebugOptions::Action("Tools", "TestCrash", [this] { TestCrash(); })};
}

void DebugTools::TestCrash() { m_engine.CreateGameObject("CraslyticsTester").AddComponent<CrashlyticsTester>(); }

DebugTools::Hook::Hook(platform::Engine& engine, platform::debug::DebugOptions& options)
    : m_engine(engine), m_options(options) {
    m_sceneLoaded = m_engine.GetScenes().SceneLoaded += [this](platform::Scene&, platform::LoadSceneMode) {
        if (m_tools) return;
        m_tools = std::make_unique<DebugTools>(m_engine);
        m_token = m_options.Add(*m_tools);
    };
}

DebugTools::Hook::~Hook() {
    m_engine.GetScenes().SceneLoaded -= m_sceneLoaded;
    if (m_token) m_options.Remove(m_token);
}

}  // namespace core
