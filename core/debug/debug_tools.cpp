/*
 * Offers a debug action that spawns a component throwing test errors, and adds it to the options
 * panel after a scene has loaded.
 */
#include "core/debug/debug_tools.h"

#include "core/debug/crashlytics_tester.h"

namespace core {

std::vector<platform::debug::DebugOption> DebugTools::GetDebugOptions() {
    // The action captures this, so it must not be run after the DebugTools is gone.
    return {platform::debug::DebugOptions::Action("Tools", "TestCrash", [this] { TestCrash(); })};
}

void DebugTools::TestCrash() { m_engine.CreateGameObject("CraslyticsTester").AddComponent<CrashlyticsTester>(); }

DebugTools::Hook::Hook(platform::Engine& engine, platform::debug::DebugOptions& options)
    : m_engine(engine), m_optionsRegistry(options) {
    m_sceneLoaded = m_engine.GetScenes().SceneLoaded.Connect([this](platform::Scene&, platform::LoadSceneMode) {
        // Later scene loads arrive here too and must not replace the connected tools.
        if (m_tools) return;
        m_tools = std::make_unique<DebugTools>(m_engine);
        m_options = m_optionsRegistry.Connect(*m_tools);
    });
}

}  // namespace core
