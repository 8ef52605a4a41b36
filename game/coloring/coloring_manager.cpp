#include "game/coloring/coloring_manager.h"

#include "game/level/quelmo_level_info.h"
#include "game/player/player_controller.h"

namespace game {

// Until the picture controllers arrive a finish completes the colouring at once.

void ColoringManager::Construct(platform::di::Container& container) { m_container = &container; }

void ColoringManager::Initialize(QuelmoLevelInfo& levelInfo, Mode mode) {
    m_levelInfo = &levelInfo;
    m_mode = mode;
    m_isInited = true;
}

void ColoringManager::Activate(player::Vazivod&, std::function<void()> onActivated) {
    m_controllerActive = true;
    if (onActivated) onActivated();
    Finish(false);
}

void ColoringManager::ContinueColoring() { Finish(false); }
void ColoringManager::SetPause(bool) {}
void ColoringManager::LevelCompleted() {}

void ColoringManager::DeInitialize() {
    if (!m_isInited) return;
    m_isInited = false;
    m_levelInfo = nullptr;
}

void ColoringManager::SetPictureById(int) {}

bool ColoringManager::IsControllerActive() const { return m_controllerActive; }
void ColoringManager::SetControllerActive(bool active) { m_controllerActive = active; }

player::PlayerController* ColoringManager::Player() const { return m_levelInfo ? m_levelInfo->Player() : nullptr; }

void ColoringManager::Finish(bool) {
    m_controllerActive = false;
    if (m_levelInfo) m_levelInfo->FinishColoring();
}

void ColoringManager::SaveProgress() {}

void ColoringManager::RemovePencil(pencil::Pencil& pencil) {
    if (auto* player = Player()) player->Remove(pencil);
}

}  // namespace game
