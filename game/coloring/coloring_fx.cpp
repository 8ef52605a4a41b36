/*
 * Plays the coloured burst shown where a pencil lands. SetParticles stores references to the
 * systems, SetColor tints and starts them, and IsPlaying tells a caller when the burst is over.
 * EnsureDefaultTemplate supplies a ready-made effect wired the same way.
 */
#include "game/coloring/coloring_fx.h"

#include "platform/engine/engine.h"
#include "platform/render/particle_system.h"

namespace game::coloring {

void ColoringFx::SetParticles(const std::vector<platform::ParticleSystem*>& systems) {
    m_fxses.clear();
    for (platform::ParticleSystem* system : systems) m_fxses.emplace_back(system);
}

void ColoringFx::SetColor(glm::vec4 color) {
    for (const auto& ref : m_fxses) {
        platform::ParticleSystem* system = ref.Get();
        if (!system) continue;
        // The colour is set before Play, because the burst comes out at time 0 and would otherwise
        // start in the old colour.
        system->Main().StartColor = color;
        system->Play();
    }
}

bool ColoringFx::IsPlaying() const {
    for (const auto& ref : m_fxses)
        if (const platform::ParticleSystem* system = ref.Get(); system && system->IsPlaying()) return true;
    return false;
}

void ColoringFx::EnsureDefaultTemplate(platform::TemplateRegistry& templates) {
    if (templates.Has(DefaultTemplate)) return;
    templates.Register(DefaultTemplate, [](platform::GameObject& root) {
        auto& particles = root.AddComponent<platform::ParticleSystem>();
        auto& main = particles.Main();
        main.Duration = 0.3f;
        main.Loop = false;
        // The effect stays still when instantiated, since its colour is not known yet; SetColor is
        // what starts it.
        main.PlayOnAwake = false;
        main.StartLifetime = platform::MinMaxFloat(0.2f, 0.4f);
        main.StartSpeed = platform::MinMaxFloat(0.5f, 1.5f);
        main.StartSize = platform::MinMaxFloat(0.03f, 0.06f);
        particles.Emission().RateOverTime = 0.0f;
        particles.Emission().Bursts = {platform::ParticleBurst{0.0f, 12, 1, 0.01f}};
        particles.Shape().Shape = platform::ParticleShapeType::Sphere;
        particles.Shape().Radius = 0.05f;
        root.AddComponent<ColoringFx>().SetParticles({&particles});
    });
}

}  // namespace game::coloring
