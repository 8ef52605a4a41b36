/*
 * Runs a pane from set-up to the moment it is cut. Initialize listens to the trigger; OnTriggered
 * takes a pencil out of the squad and starts Fly, which moves it frame by frame and then calls
 * StartSlicing. A falling pencil reaches StartSlicing by the other path, from GlassPaneBody
 * through HandleCollision. m_isTriggered limits the throw to one pencil, while m_isDestroyed
 * closes both paths. SetParts and Construct have to come before Initialize, which reads the
 * trigger, the renderers and the colour sources they store.
 */
#include "game/obstacles/glass.h"

#include <algorithm>
#include <cmath>

#include "core/contracts/i_audio_manager.h"
#include "game/configs/colors_config.h"
#include "game/items/i_level_items_host.h"
#include "game/obstacles/glass_trigger.h"
#include "game/pencil/pencil.h"
#include "game/pencil/pencil_haptics.h"
#include "game/pencil/pencil_layers.h"
#include "game/pencil/pencil_looks.h"
#include "game/player/player_controller.h"
#include "game/utils/vector_extension.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/log/log.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace game {

namespace {

constexpr float kLookAhead = 0.01f;  // how far along the curve the pencil looks
// Steps this short count as no movement, because normalizing them would divide by almost zero.
constexpr float kSamePoint = 1e-6f;

bool InRow(const pencil::Pencil& p) {
    return p.CurrentState() == pencil::Pencil::State::PlayerActive ||
           p.CurrentState() == pencil::Pencil::State::PlayerInactive;
}

// The pencil lies along its local y: it looks along the flight with its tip first.
glm::quat FlightRotation(glm::vec3 direction, glm::quat fallback) {
    if (glm::length(direction) <= kSamePoint) return fallback;  // no direction to look along
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // A flight within about 0.8 degrees of vertical is nearly parallel to the usual up, which
    // leaves the look rotation undefined, so z serves as up instead.
    if (std::abs(glm::dot(forward, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    // The quarter turn about x carries local y onto z, which the look rotation then carries onto
    // the given direction. Fly passes the vector from the next point back to the current one, so
    // local y points backwards along the flight.
    const glm::quat correction = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    return glm::quatLookAtLH(forward, up) * correction;
}

}  // namespace

glm::vec3 GlassPieceImpulse(glm::vec3 q, glm::vec3 forward, glm::vec3 right, glm::vec3 start, float halfWidth,
                            float force) {
    // The side is judged on the world x axis, not along right. With start.x 0.3 and q.x 0, s is 1
    // and the aim point shifts 2 units against right; equal x values give -1.
    const float s = start.x > q.x ? 1.0f : -1.0f;
    const glm::vec3 toward = q + forward * 10.0f - s * right * 2.0f - start;
    const float length = glm::length(toward);
    // The aim point coincides with the impact, so there is no direction and the division below
    // would fail.
    if (length <= 0.00001f) return glm::vec3(0.0f);
    const glm::vec3 direction = toward / length;
    const float d = glm::distance(q, start);
    // A pane without width would push with an infinite force: the plain force instead.
    if (!(halfWidth > Glass::kHalfWidthEpsilon)) return direction * force;
    // The push grows with the distance from the impact and changes sign beyond the half width.
    // With halfWidth 1 and force 100, d 0.5 gives 50, d 1 gives 100 and d 1.5 gives -150.
    float magnitude = d / halfWidth * force;
    if (d > halfWidth) magnitude = -magnitude;
    return direction * magnitude;
}

void Glass::SetParts(GlassParts parts) {
    m_parts = std::move(parts);
    m_pane = m_parts.Pane ? m_parts.Pane->GetHandle() : platform::Handle<platform::GameObject>{};
    m_glassRenderer = platform::Ref<platform::Renderer>(m_parts.GlassRenderer);
    m_triggerRenderer = platform::Ref<platform::Renderer>(m_parts.TriggerRenderer);
    m_trigger = platform::Ref<GlassTrigger>(m_parts.Trigger);
    m_shotPoint = m_parts.ShotPoint ? m_parts.ShotPoint->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>{};
    if (platform::GameObject* pane = m_pane.Get()) {
        // An existing body is reused, so calling SetParts again does not add a second one that
        // would report the same collision twice.
        GlassPaneBody* body = pane->GetComponent<GlassPaneBody>();
        if (!body) body = &pane->AddComponent<GlassPaneBody>();
        body->SetGlass(this);
    }
}

// The services are optional and stay null when unbound: sound and vibration are then skipped and
// PaneColor uses its next source.
void Glass::Construct(platform::di::Container& container) {
    m_container = &container;
    m_audio = container.TryResolve<core::IAudioManager>();
    m_haptics = container.TryResolve<pencil::PencilHaptics>();
    m_colors = container.TryResolve<ColorsConfig>();
    m_looks = container.TryResolve<pencil::PencilLooks>();
}

void Glass::Initialize(ILevelItemsHost& level) {
    m_level = &level;
    m_isTriggered = false;
    m_isDestroyed = false;
    m_keptWhole = 0;
    m_triggerSubscription.Reset();
    if (GlassTrigger* trigger = m_trigger.Get())
        m_triggerSubscription = trigger->OnActivateEvent.Connect([this](platform::GameObject& other) { OnTriggered(other); });
    // The pane and its pieces live under a holder of their own, at the world origin.
    if (!m_root) {
        // The old parent must be read before the pane moves: afterwards Parent() would return the
        // new root, which would then be parented to itself.
        platform::Transform* parent = GetTransform().Parent();
        auto& root = GetEngine().CreateGameObject(GetGameObject().Name(), nullptr);
        root.GetTransform().SetParent(parent, true);
        GetTransform().SetParent(&root.GetTransform(), true);
        m_root = root.GetHandle();
    }
    ApplyColor();
    for (const auto& ref : m_strips)
        if (Glass* strip = ref.Get()) strip->Initialize(level);
}

void Glass::DeInitialize() {
    platform::Engine& engine = GetEngine();
    for (const auto& handle : m_thrown)
        if (platform::GameObject* piece = handle.Get()) engine.Destroy(*piece);
    m_thrown.clear();
    for (const auto& handle : m_switchedOff)
        if (platform::GameObject* piece = handle.Get()) engine.Destroy(*piece);
    m_switchedOff.clear();
    // A strip is a Glass with pieces and strips of its own, so it cleans those up before its
    // object is destroyed.
    for (const auto& ref : m_strips)
        if (Glass* strip = ref.Get()) {
            strip->DeInitialize();
            engine.Destroy(strip->GetGameObject());
        }
    m_strips.clear();
    // Stopping the routine first keeps Fly from cutting the pane during the clean-up. The flying
    // pencil has already left the squad, so it is destroyed here.
    if (m_flight) StopRoutine(m_flight);
    m_flight = {};
    if (pencil::Pencil* flying = m_flying.Get()) engine.Destroy(flying->GetGameObject());
    m_flying.Reset();
    m_triggerSubscription.Reset();
    m_level = nullptr;
}

// The connected lambda captures this, so it must not outlive the component.
void Glass::OnDestroy() { m_triggerSubscription.Reset(); }

glm::vec4 Glass::PaneColor() const {
    if (m_colors) return m_colors->GetTrailColor(m_desc.Color);
    if (m_looks) return m_looks->TrailColor(m_desc.Color);
    return glm::vec4(1.0f);
}

void Glass::ApplyColor() {
    glm::vec4 color = PaneColor();
    // The template's materials say how see-through the glass and its zone are.
    if (platform::Renderer* glass = m_glassRenderer.Get()) {
        if (auto material = glass->GetMaterial()) {
            // Only the colour is replaced. A material with alpha 0.4 keeps 0.4 even if the table's
            // colour is opaque; the table's alpha counts only when the material has no "_Color".
            const float alpha = material->HasProperty("_Color") ? material->GetColor("_Color").a : color.a;
            material->SetColor("_ColorBack", glm::vec4(glm::vec3(color), alpha));
            material->SetColor("_Color", glm::vec4(glm::vec3(color), alpha));
        }
    }
    if (platform::Renderer* zone = m_triggerRenderer.Get()) {
        if (auto material = zone->GetMaterial()) {
            const float alpha = material->HasProperty("_Color") ? material->GetColor("_Color").a : color.a;
            material->SetColor("_Color", glm::vec4(glm::vec3(color), alpha));
        }
    }
}

pencil::Pencil* Glass::FlyingPencil() const { return m_flying.Get(); }

std::vector<platform::GameObject*> Glass::Parts() const {
    std::vector<platform::GameObject*> out;
    for (const auto& handle : m_thrown)
        if (platform::GameObject* piece = handle.Get()) out.push_back(piece);
    return out;
}

std::vector<Glass*> Glass::StripPanes() const {
    std::vector<Glass*> out;
    for (const auto& ref : m_strips)
        if (Glass* strip = ref.Get()) out.push_back(strip);
    return out;
}

void Glass::OnTriggered(platform::GameObject& other) {
    if (m_isTriggered || m_isDestroyed || !m_level) return;
    // Only a pencil of the squad counts: loose, broken or flying ones pass.
    pencil::Pencil* entering = other.GetComponentInParent<pencil::Pencil>(true);
    if (!entering || !InRow(*entering)) return;
    player::PlayerController* squad = m_level->Player();
    if (!squad) return;
    // The entering pencil's colour is not compared. The one thrown is the first pencil still in
    // the row from the squad's list for the pane's colour, which may be a different pencil.
    const player::Vazivod::PencilList* list = squad->Pencils().Find(m_desc.Color);
    if (!list) return;
    pencil::Pencil* taken = nullptr;
    for (const auto& ref : *list) {
        pencil::Pencil* p = ref.Get();
        if (p && InRow(*p)) {
            taken = p;
            break;
        }
    }
    if (!taken) return;  // a later pencil of the colour may still come
    // Set before Remove and Thrown, so a trigger event raised while they run cannot take a second
    // pencil.
    m_isTriggered = true;
    squad->Remove(*taken);
    taken->Thrown();
    m_flying = taken;
    m_flight = StartRoutine(Fly(platform::Ref<pencil::Pencil>(*taken)));
}

platform::Routine Glass::Fly(platform::Ref<pencil::Pencil> ref) {
    const GlassDesc::ThrowingSettings& settings = m_desc.Throwing;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    platform::GameObject* shot = m_shotPoint.Get();
    // The target is read once, so the flight does not follow a shot point that moves. Without a
    // shot point the pencil heads for this component's own position.
    const glm::vec3 target = shot ? shot->GetTransform().Position() : GetTransform().Position();
    pencil::Pencil* p = ref.Get();
    if (!p) co_return;
    const glm::vec3 start = p->GetTransform().Position();
    const glm::quat startRotation = p->GetTransform().Rotation();
    const glm::vec3 from = start + up * settings.initialHeightDelta;
    // With the default settings, a start at (0,0,0) and a target at (0,1,10), from is (0,1,0) and
    // middle is (0,3,5). The curve bends towards the middle point without reaching it: halfway its
    // height is 2.
    const glm::vec3 middle = glm::mix(from, target, std::clamp(settings.middlePointOffset, 0.0f, 1.0f)) +
                             up * settings.middlePointHeight;
    const auto curve = [&](float u) { return VectorExtension::GetBezierCurvePoint(from, middle, target, u); };
    // The lift ends in the heading the curve begins with, so the rotation does not jump between
    // the two phases.
    const glm::quat liftEnd = FlightRotation(from - curve(kLookAhead), startRotation);

    float t = 0.0f;
    const float lift = settings.timeToSetFromPosition;
    // A lift time of zero skips the loop, so t / lift never divides by zero. With 0.1 seconds and
    // frames of 0.04, u runs 0.4, 0.8, 1: the clamp makes the last step land exactly on the end.
    while (t < lift) {
        co_await platform::NextFrame{};
        p = ref.Get();
        if (!p) co_return;
        t += GetTime().DeltaTime();
        const float u = std::clamp(t / lift, 0.0f, 1.0f);
        p->GetTransform().SetPositionAndRotation(glm::mix(start, from, u), glm::slerp(startRotation, liftEnd, u));
    }
    t = 0.0f;
    const float flying = settings.flyingTime;
    while (t < flying) {
        co_await platform::NextFrame{};
        // The pencil may be destroyed between frames, so the pointer is fetched again after each
        // wait. If it is gone, the routine ends without cutting the pane.
        p = ref.Get();
        if (!p) co_return;
        t += GetTime().DeltaTime();
        const float u = std::clamp(t / flying, 0.0f, 1.0f);
        const glm::vec3 position = curve(u);
        const glm::vec3 next = curve(std::clamp(u + kLookAhead, 0.0f, 1.0f));
        glm::quat rotation = p->GetTransform().Rotation();
        // At the end of the curve u and the look-ahead both clamp to 1, the two points coincide
        // and the last rotation is kept.
        if (glm::distance(next, position) > kSamePoint) rotation = FlightRotation(position - next, rotation);
        p->GetTransform().SetPositionAndRotation(position, rotation);
    }
    // Cleared before the cut, so code that runs from StartSlicing no longer finds a flight or a
    // flying pencil.
    m_flight = {};
    m_flying.Reset();
    if (m_haptics) m_haptics->VibrateMedium(true);
    StartSlicing({target});
    if (m_audio) m_audio->PlaySound(kSound);
    // Fetched once more, because the calls above may have destroyed the pencil.
    if ((p = ref.Get())) GetEngine().Destroy(p->GetGameObject());
}

void GlassPaneBody::OnCollisionEnter(const platform::physics::Collision& collision) {
    if (Glass* glass = m_glass.Get()) glass->HandleCollision(collision);
}

void Glass::HandleCollision(const platform::physics::Collision& collision) {
    // m_isTriggered is not tested, so a falling pencil can break the pane while a thrown one is
    // still on its way.
    if (m_isDestroyed || !collision.GameObject) return;
    if (!collision.GameObject->CompareTag(pencil::PencilLayers::PencilTag)) return;
    const platform::physics::Rigidbody* body = collision.Rigidbody;
    // Contacts without a rigidbody, or with a kinematic one, leave the pane whole; only a body
    // moved by the physics breaks it.
    if (!body || body->IsKinematic()) return;
    std::vector<glm::vec3> points;
    points.reserve(collision.Contacts.size());
    for (const auto& contact : collision.Contacts) points.push_back(contact.Point);
    StartSlicing(points);
}

}  // namespace game
