/*
 * Counts updates from Initialize on and reports at most one win per Initialize, through the result
 * Construct resolved.
 */
#include "app/auto_level.h"

#include "platform/engine/game_object.h"

namespace app {

void AutoLevel::RegisterTemplate(platform::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](platform::GameObject& root) { root.AddComponent<AutoLevel>(); });
}

void AutoLevel::Construct(platform::di::Container& container) { m_result = container.TryResolve<gamecore::ILevelResult>(); }

void AutoLevel::Initialize(std::shared_ptr<gamecore::LevelConfig> config) {
    LevelInfo::Initialize(std::move(config));
    m_frames = 0;
    m_playing = true;
}

void AutoLevel::DeInitialize() {
    m_playing = false;
    LevelInfo::DeInitialize();
}

void AutoLevel::Update() {
    // With FramesToWin at 3, updates one and two return here; the third wins.
    if (!m_playing || ++m_frames < FramesToWin) return;
    // Cleared before the callback, so no later Update reports again.
    m_playing = false;
    if (m_result) m_result->OnLevelComplete();
}

}  // namespace app
