#pragma once
// A particle system as state, stepped by the engine clock (scaled delta, Update):
// emission over time and in bursts, start values drawn from ranges with the system's
// own seeded generator, then plain motion (velocity, gravity) until each particle's
// lifetime ends. Drawing is the backend's: particles are billboards of Size and Color.
//
// Play/Stop/Clear act on the child systems too unless told otherwise, as effect
// templates (a root with a few systems under it) expect. A non-looping system stops
// emitting after Duration and stops playing when its last particle is gone.
// With UseAutoRandomSeed the seed comes from the engine's generator at Play, so runs
// stay repeatable from the game's seed; a fixed RandomSeed repeats exactly.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/random.h"
#include "platform/render/material.h"

namespace platform {

// A constant (Min == Max) or a uniform range.
struct MinMaxFloat {
    float Min = 0.0f;
    float Max = 0.0f;
    MinMaxFloat() = default;
    MinMaxFloat(float constant) : Min(constant), Max(constant) {}
    MinMaxFloat(float min, float max) : Min(min), Max(max) {}
    float Pick(Random& random) const { return Min == Max ? Min : random.Range(Min, Max); }
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMainModule {
    float Duration = 5.0f;
    bool Loop = true;
    MinMaxFloat StartLifetime{5.0f};
    MinMaxFloat StartSpeed{5.0f};
    MinMaxFloat StartSize{1.0f};
    glm::vec4 StartColor{1.0f};
    float GravityModifier = 0.0f;
    int MaxParticles = 1000;
    bool PlayOnAwake = true;
    ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
};

struct ParticleBurst {
    float Time = 0.0f;  // seconds into each cycle of Duration
    int Count = 30;
    int Cycles = 1;               // how often within a cycle of Duration
    float RepeatInterval = 0.01f;  // between those repeats
};

struct ParticleEmissionModule {
    bool Enabled = true;
    float RateOverTime = 10.0f;  // per second
    std::vector<ParticleBurst> Bursts;
};

enum class ParticleShapeType { Cone, Sphere, Point };

struct ParticleShapeModule {
    ParticleShapeType Shape = ParticleShapeType::Cone;
    float Angle = 25.0f;  // cone half-angle, degrees, opening along +z
    float Radius = 1.0f;  // cone base or sphere radius
};

struct Particle {
    glm::vec3 Position{0.0f};  // in the system's simulation space
    glm::vec3 Velocity{0.0f};
    glm::vec4 Color{1.0f};
    float Size = 1.0f;
    float Age = 0.0f;
    float Lifetime = 1.0f;
};

class ParticleSystem : public Component {
public:
    ParticleSystem() = default;

    ParticleMainModule& Main() { return m_main; }
    const ParticleMainModule& Main() const { return m_main; }
    ParticleEmissionModule& Emission() { return m_emission; }
    const ParticleEmissionModule& Emission() const { return m_emission; }
    ParticleShapeModule& Shape() { return m_shape; }
    const ParticleShapeModule& Shape() const { return m_shape; }

    bool UseAutoRandomSeed = true;
    uint32_t RandomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Adds particles now, playing or not.
    void Emit(int count);
    // Advances this system alone (Update does it with the frame's scaled delta).
    void Simulate(float deltaSeconds);

    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_playing && m_emitting; }
    bool IsStopped() const { return !m_playing && m_particles.empty(); }
    // Playing or with particles left; with children by default.
    bool IsAlive(bool withChildren = true) const;
    float SystemTime() const { return m_time; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    // Local-space particles are drawn through this matrix; world-space ones as they are.
    glm::mat4 ParticleToWorld() const;

    MaterialPtr GetSharedMaterial() const { return m_material; }
    void SetSharedMaterial(MaterialPtr material) { m_material = std::move(material); }

protected:
    void OnEnable() override;
    void Update() override;
    bool CloneInto(GameObject& target) const override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void PlaySelf();
    void EmitOne();
    // Bursts whose moments fall in (from, to] of the cycle (or at 0 when from < 0).
    int BurstCount(float from, float to) const;

    ParticleMainModule m_main;
    ParticleEmissionModule m_emission;
    ParticleShapeModule m_shape;
    std::vector<Particle> m_particles;
    Random m_random;
    MaterialPtr m_material;
    bool m_playing = false;
    bool m_emitting = false;
    bool m_playedOnAwake = false;
    float m_time = 0.0f;             // within the current cycle
    double m_emitAccumulator = 0.0;  // fraction of a particle owed by the rate
};

}  // namespace platform
