/*
 * Plays a particle system once and removes its object after a delay; a missing system skips only
 * the particles.
 */
#include "game/obstacles/fx_controller.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"

namespace game {

void FxController::SetParticleSystem(platform::ParticleSystem* particles) {
    m_particleSystem = platform::Ref<platform::ParticleSystem>(particles);
}

void FxController::Play() {
    // The flag is not cleared afterwards, so a second call starts no second timer.
    if (m_playing) return;
    m_playing = true;
    // A live system given through SetParticleSystem wins over the search.
    if (!m_particleSystem) m_particleSystem = GetGameObject().GetComponentInChildren<platform::ParticleSystem>(true);
    if (platform::ParticleSystem* particles = m_particleSystem.Get()) particles->Play();
    StartRoutine(DestroyLater());
}

platform::Routine FxController::DestroyLater() {
    co_await platform::WaitSeconds{m_desc.Duration};
    GetEngine().Destroy(GetGameObject());
}

}  // namespace game
