/*
 * Runs a particle emitter frame by frame. PlaySelf resets the clock and seeds the random source;
 * Update then calls Simulate, which ages and moves the living particles before it emits new ones
 * from the rate and the bursts. Two flags drive the life cycle: m_emitting ends when a non-looping
 * cycle is over, while m_playing holds until the last particle has died. Stop clears both, yet
 * particles left behind are still simulated until they expire.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace platform {

namespace {
constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
// "From before the cycle began": lets a burst at moment 0 fire on the first step.
constexpr float kCycleStart = -1.0f;
}  // namespace

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    return GetGameObject().GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::Play(bool withChildren) {
    // Systems already playing are skipped, so a second Play does not reseed them or restart their
    // cycle.
    for (ParticleSystem* s : Targets(withChildren))
        if (!s->m_playing) s->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // Seeding on each start means that a fixed RandomSeed begins the same sequence every time.
    m_random.InitState(UseAutoRandomSeed ? GetEngine().GetRandom().NextUInt() : RandomSeed);
    m_playing = true;
    m_emitting = true;
    m_time = kCycleStart;
    m_emitAccumulator = 0.0;
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* s : Targets(withChildren)) {
        s->m_playing = false;
        s->m_emitting = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s->m_particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Targets(withChildren)) s->m_particles.clear();
}

// A stopped system still counts as alive while any of its particles remain.
bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& s) { return s.m_playing || !s.m_particles.empty(); };
    if (!withChildren) return alive(*this);
    for (const ParticleSystem* s : GetGameObject().GetComponentsInChildren<ParticleSystem>(false))
        if (alive(*s)) return true;
    return alive(*this);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit the request is dropped silently. A negative MaxParticles counts as 0.
    if (int(m_particles.size()) >= std::max(m_main.MaxParticles, 0)) return;
    const float pi = std::numbers::pi_v<float>;
    glm::vec3 position(0.0f), direction(0.0f, 0.0f, 1.0f);
    switch (m_shape.Shape) {
        case ParticleShapeType::Cone: {
            const float phi = m_random.Range(0.0f, 2.0f * pi);
            const float radial = std::sqrt(m_random.Value());  // even over the disc
            // The tilt grows with the distance from the centre: at Angle 30 a particle halfway out
            // leaves at 15 degrees, and one at the centre goes straight along +z.
            const float tilt = glm::radians(std::clamp(m_shape.Angle, 0.0f, 90.0f)) * radial;
            position = glm::vec3(std::cos(phi), std::sin(phi), 0.0f) * (radial * m_shape.Radius);
            direction = {std::sin(tilt) * std::cos(phi), std::sin(tilt) * std::sin(phi), std::cos(tilt)};
            break;
        }
        case ParticleShapeType::Sphere: {
            // A uniform z with a uniform angle spreads directions evenly over the sphere; r then
            // makes the vector unit length.
            const float z = m_random.Range(-1.0f, 1.0f);
            const float phi = m_random.Range(0.0f, 2.0f * pi);
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = {r * std::cos(phi), r * std::sin(phi), z};
            // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a
            // draw of 0.125 lands at half the radius.
            position = direction * (m_shape.Radius * std::cbrt(m_random.Value()));
            break;
        }
        case ParticleShapeType::Point: break;
    }
    Particle p;
    // The picks share one random source, so changing their order changes what a given seed
    // produces.
    p.Lifetime = std::max(m_main.StartLifetime.Pick(m_random), 1e-4f);
    const float speed = m_main.StartSpeed.Pick(m_random);
    p.Size = m_main.StartSize.Pick(m_random);
    p.Color = m_main.StartColor;
    // In world space the transform is applied once, here, so later movement of the object leaves
    // the particle behind. In local space ParticleToWorld applies it instead.
    if (m_main.SimulationSpace == ParticleSimulationSpace::World) {
        const Transform& t = GetTransform();
        p.Position = t.TransformPoint(position);
        p.Velocity = t.TransformDirection(direction) * speed;
    } else {
        p.Position = position;
        p.Velocity = direction * speed;
    }
    m_particles.push_back(p);
}

int ParticleSystem::BurstCount(float from, float to) const {
    int count = 0;
    for (const ParticleBurst& burst : m_emission.Bursts)
        for (int k = 0; k < std::max(burst.Cycles, 1); ++k) {
            const float moment = burst.Time + float(k) * std::max(burst.RepeatInterval, 0.0f);
            // The interval excludes `from` and includes `to`, so a moment on the border between
            // two steps is counted once.
            if (moment > from && moment <= to) count += std::max(burst.Count, 0);
        }
    return count;
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0.0f)) return;
    glm::vec3 gravity = kGravity * m_main.GravityModifier;
    // Gravity is given in world axes and must be turned into the object's, because local particles
    // store their velocity there.
    if (m_main.SimulationSpace == ParticleSimulationSpace::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    // Expired particles go before they are moved. Velocity is updated ahead of position, so
    // gravity already acts within the same step.
    std::erase_if(m_particles, [&](Particle& p) {
        p.Age += dt;
        if (p.Age >= p.Lifetime) return true;
        p.Velocity += gravity * dt;
        p.Position += p.Velocity * dt;
        return false;
    });

    if (m_playing && m_emitting) {
        int toEmit = 0;
        if (m_emission.Enabled) {
            // The fraction carries over between steps: a rate of 10 with dt 0.016 adds 0.16 each
            // time, and the seventh step reaches 1.12, emits one and keeps 0.12.
            m_emitAccumulator += double(std::max(m_emission.RateOverTime, 0.0f)) * dt;
            // The small addition lets a sum that rounding left just under a whole number count as
            // that number; the clamp below then stops the remainder from going negative.
            const double whole = std::floor(m_emitAccumulator + 1e-6);
            m_emitAccumulator = std::max(0.0, m_emitAccumulator - whole);
            toEmit += int(whole);
        }
        const float duration = std::max(m_main.Duration, 1e-3f);
        float from = m_time;
        // On the first step `to` counts from 0 while `from` stays negative, which brings a burst
        // at moment 0 inside the interval.
        float to = (m_time < 0.0f ? 0.0f : m_time) + dt;
        // Each pass finishes one cycle. With duration 1, m_time 0.9 and dt 0.3, bursts in (0.9, 1]
        // count first, then `to` becomes 0.2 and the new cycle's early bursts count below.
        while (m_main.Loop && to >= duration) {
            if (m_emission.Enabled) toEmit += BurstCount(from, duration);
            from = kCycleStart;
            to -= duration;
        }
        if (m_emission.Enabled) toEmit += BurstCount(from, std::min(to, duration));
        if (!m_main.Loop && to >= duration) {
            m_emitting = false;
            to = duration;
        }
        m_time = to;
        Emit(toEmit);
    }
    // Checked after Emit, so particles born in the final step keep the system playing until they
    // die.
    if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleSystem::OnEnable() {
    if (!m_main.PlayOnAwake) return;
    // Goes straight to PlaySelf, so enabling restarts the system even if it was still marked as
    // playing.
    m_particles.clear();
    PlaySelf();
}

void ParticleSystem::Update() {
    if (m_playing || !m_particles.empty()) Simulate(GetTime().DeltaTime());
}

glm::mat4 ParticleSystem::ParticleToWorld() const {
    return m_main.SimulationSpace == ParticleSimulationSpace::Local ? GetTransform().LocalToWorld() : glm::mat4(1.0f);
}

// Copies settings only; living particles, the clock and the random state stay with the original.
bool ParticleSystem::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<ParticleSystem>();
    copy.m_main = m_main;
    copy.m_emission = m_emission;
    copy.m_shape = m_shape;
    copy.UseAutoRandomSeed = UseAutoRandomSeed;
    copy.RandomSeed = RandomSeed;
    copy.m_material = m_material;
    return true;
}

}  // namespace platform
