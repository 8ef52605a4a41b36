/*
 * Compares world z each frame; a squad exactly level with the line has not finished, it must be
 * past it.
 */
#include "game/items/finish_trigger.h"

#include "game/player/player_controller.h"

namespace game {

void FinishTrigger::Update() {
    if (m_fired || !m_levelInfo) return;
    player::PlayerController* player = m_levelInfo->Player();
    if (!player || player->GetTransform().Position().z <= GetTransform().Position().z) return;
    m_fired = true;
    SetEnabled(false);
    m_levelInfo->OnFinished();
}

}  // namespace game
