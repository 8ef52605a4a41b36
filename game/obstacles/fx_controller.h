#pragma once
// A one-shot effect: Play() plays its particle system and destroys the effect's object
// once its duration has passed on the frame clock.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class ParticleSystem;
}

namespace game {

struct FxControllerDesc {
    float Duration = 0.5f;  // seconds
};

class FxController final : public platform::Component {
public:
    explicit FxController(FxControllerDesc desc = {}) : m_desc(desc) {}
    const FxControllerDesc& Desc() const { return m_desc; }
    void SetParticleSystem(platform::ParticleSystem* particles);

    void Play();
    bool IsPlaying() const { return m_playing; }

private:
    platform::Routine DestroyLater();

    FxControllerDesc m_desc;
    platform::Ref<platform::ParticleSystem> m_particleSystem;
    bool m_playing = false;
};

}  // namespace game
