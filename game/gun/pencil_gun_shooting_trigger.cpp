/*
 * Raises the shoot signal while the pointer is held, at most once a frame, when scaled time is
 * strictly past the last shot plus the interval.
 */
#include "game/gun/pencil_gun_shooting_trigger.h"

#include "game/gun/gun_pointer.h"
#include "platform/engine/engine.h"

namespace game::gun {

void PencilGunShootingTrigger::Update() {
    if (!GunPointer::Read(GetEngine().GetInput()).Held) return;
    const double now = GetEngine().GetTime().ScaledTime();
    if (now <= m_lastShootTime + static_cast<double>(m_desc.ShootingFrequency)) return;
    m_lastShootTime = now;
    EventTimeToShoot.Raise();
}

}  // namespace game::gun
