#include "game/level/quelmo_level_info.h"

#include "game/coloring/coloring_manager.h"
#include "game/items/pencil_case_item.h"
#include "game/player/player_controller.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"

namespace game {

// The level's start, run and end are filled in with the level items; what the panels
// and the colouring call is here already.

void QuelmoLevelInfo::Construct(platform::di::Container& container) { m_container = &container; }

void QuelmoLevelInfo::SetColoringManager(ColoringManager* manager) {
    m_coloringManager = platform::Ref<ColoringManager>(manager);
}

void QuelmoLevelInfo::Initialize(std::shared_ptr<gamecore::LevelConfig> config) {
    gamecore::LevelInfo::Initialize(std::move(config));
    m_isLevelCompleted = false;
    m_isColoring = false;
}

void QuelmoLevelInfo::DeInitialize() {
    if (auto* manager = m_coloringManager.Get()) manager->DeInitialize();
    gamecore::LevelInfo::DeInitialize();
}

void QuelmoLevelInfo::StartMoving() {
    if (auto* player = Player()) player->StartMoving();
}

void QuelmoLevelInfo::SetPause(bool pause) {
    if (auto* player = Player()) player->SetPause(pause);
    if (auto* manager = m_coloringManager.Get()) manager->SetPause(pause);
}

void QuelmoLevelInfo::OnFinished() {
    if (auto* player = Player()) player->Finished(true);
    CompleteLevel();
}

void QuelmoLevelInfo::FinishColoring() {
    m_isColoring = false;
    CompleteLevel();
}

void QuelmoLevelInfo::CompleteLevel() {
    if (m_isLevelCompleted) {
        platform::Log::Error("Something try to complete level again. ");
        return;
    }
    m_isLevelCompleted = true;
}

void QuelmoLevelInfo::OnHasNoPencils() {
    if (m_isLevelCompleted) {
        platform::Log::Error("Something try to complete level again. ");
        return;
    }
    m_isLevelCompleted = true;
    if (auto* player = Player()) player->Finished(false);
}

void QuelmoLevelInfo::OnKeyPartCollected(KeyLevelItem&) {}
void QuelmoLevelInfo::OnBonusPencilCollected(const PencilRewardConfig&) {}
void QuelmoLevelInfo::OnCoinCollected(CoinLevelItem&) {}

void QuelmoLevelInfo::OnPlayerGetAdditionalPencils() {
    m_isColoring = true;
    if (auto* manager = m_coloringManager.Get()) manager->ContinueColoring();
}

void QuelmoLevelInfo::OnPlayerDismissAdditionalPencils() {
    if (!m_isColoring) CompleteLevel();
}

void QuelmoLevelInfo::DisappearPencils() {
    if (auto* player = Player()) player->Clear();
}

void QuelmoLevelInfo::RepaintPencils() {}

ColorType QuelmoLevelInfo::GetRandomColor() { return ColorType::Red; }

player::PlayerController* QuelmoLevelInfo::Player() const { return m_player.Get(); }
void QuelmoLevelInfo::SetPlayer(player::PlayerController* player) { m_player = platform::Ref<player::PlayerController>(player); }

PencilCaseItem* QuelmoLevelInfo::PencilCase() const { return m_pencilCase.Get(); }
void QuelmoLevelInfo::SetPencilCase(PencilCaseItem* pencilCase) { m_pencilCase = platform::Ref<PencilCaseItem>(pencilCase); }

ColoringManager* QuelmoLevelInfo::GetColoringManager() const { return m_coloringManager.Get(); }

platform::Handle<platform::GameObject> QuelmoLevelInfo::InstantiatePencil(std::string_view pencilTemplate) {
    if (!m_container) return {};
    return core::InstantiateInjected(*m_container, GetEngine(), pencilTemplate, &GetTransform());
}

platform::Transform& QuelmoLevelInfo::RootTransform() { return GetTransform(); }

}  // namespace game
