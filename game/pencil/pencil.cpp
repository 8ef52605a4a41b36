/*
 * Runs one pencil from loose item to squad member to its end, with m_currentState deciding what it
 * reacts to. StartFly turns the trigger on, and CompleteFly starts the Drawing routine, which
 * wears the model down and reports to the squad. Contacts pass through ForwardContact to
 * OnTriggerContact, which picks up loose pencils or stores a fall direction in m_brokenVector and
 * tells the squad. Broke spends that vector, so the contact has to come first. Construct supplies
 * optional services; of these, SetColor cannot work without the looks.
 */
#include "game/pencil/pencil.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/contracts/i_audio_manager.h"
#include "game/pencil/i_pencil_squad.h"
#include "game/pencil/pencil_assets.h"
#include "game/pencil/pencil_haptics.h"
#include "game/pencil/pencil_layers.h"
#include "game/pencil/pencil_model.h"
#include "game/pencil/pencil_settings.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"

namespace game::pencil {

namespace {
constexpr float kFinishRotateTime = 0.2f;
constexpr float kAddAnimationTime = 0.5f;
constexpr float kAddAnimationDelay = 0.5f;
// Shorter vectors count as zero, which keeps OnTriggerContact from dividing by almost nothing.
constexpr float kMinBrokenVectorLength = 0.00001f;
}  // namespace

Pencil::Pencil(PencilDesc desc) : m_desc(desc) {}

void Pencil::SetParts(PencilModel* defaultModel, platform::Transform* modelRoot, platform::GameObject* fxUpgrade) {
    m_defaultPencilModel = defaultModel;
    m_pencilModelRoot = modelRoot ? modelRoot->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>{};
    m_fxUpgrade = fxUpgrade ? fxUpgrade->GetHandle() : platform::Handle<platform::GameObject>{};
}

void Pencil::SetPhysics(platform::physics::Rigidbody* body, platform::physics::Collider* trigger,
                        platform::physics::Collider* bodyCollider) {
    m_rigidbody = body;
    m_trigger = trigger;
    m_bodyCollider = bodyCollider;
}

void Pencil::SetEffects(platform::ParticleSystem* drawingFx, platform::ParticleSystem* fxView) {
    m_drawingFx = drawingFx;
    m_fxView = fxView;
}

// m_effects records the request even when no rigidbody is set. The setters below work the same
// way, so what was asked for can be read without physics.
void Pencil::SetBodyKinematic(bool kinematic) {
    m_effects.BodyKinematic = kinematic;
    if (auto* body = m_rigidbody.Get()) body->SetIsKinematic(kinematic);
}

void Pencil::ApplyImpulse(glm::vec3 impulse) {
    m_effects.LastImpulse = impulse;
    ++m_effects.ImpulseCount;
    if (auto* body = m_rigidbody.Get()) body->AddForce(impulse, platform::physics::ForceMode::Impulse);
}

void Pencil::ApplyTorque(glm::vec3 torque) {
    m_effects.LastTorque = torque;
    ++m_effects.TorqueCount;
    if (auto* body = m_rigidbody.Get()) body->AddTorque(torque, platform::physics::ForceMode::Force);
}

void Pencil::SetTriggerEnabled(bool enabled) {
    m_effects.TriggerEnabled = enabled;
    if (auto* trigger = m_trigger.Get()) trigger->SetEnabled(enabled);
}

void Pencil::IgnoreCollisionWith(platform::GameObject& other) {
    m_effects.IgnoredColliders.push_back(other.GetHandle());
    auto* body = m_bodyCollider.Get();
    if (!body) return;
    for (auto* collider : other.GetComponents<platform::physics::Collider>())
        platform::physics::PhysicsWorld::Of(GetEngine()).IgnoreCollision(*body, *collider);
}

void Pencil::SetDrawingFxPlaying(bool playing) {
    m_effects.DrawingFxPlaying = playing;
    if (auto* fx = m_drawingFx.Get()) {
        if (playing) fx->Play();
        else fx->Stop();
    }
}

void Pencil::SetFxViewColor(glm::vec4 color) {
    m_effects.FxViewColor = color;
    if (auto* fx = m_fxView.Get()) fx->Main().StartColor = color;
}

void Pencil::OnTriggerEnter(platform::physics::Collider& other) { ForwardContact(other); }
// Stay is forwarded too, so an overlap that began before the pencil joined the squad still counts
// once it has.
void Pencil::OnTriggerStay(platform::physics::Collider& other) { ForwardContact(other); }

void Pencil::ForwardContact(platform::physics::Collider& other) {
    if (!InSquad()) return;  // what it would do with the contact; spares the closest point
    OnTriggerContact({&other.GetGameObject(), other.ClosestPoint(GetTransform().Position()), other.IsTrigger});
}

bool Pencil::InSquad() const {
    return m_currentState == State::FlyToPlayer || m_currentState == State::PlayerInactive ||
           m_currentState == State::PlayerActive;
}

const Pencil::LayerNumbers& Pencil::Layers() {
    if (!m_layers.Known) {
        const platform::LayerTable& layers = GetEngine().GetLayers();
        m_layers.Pencil = layers.NameToLayer(PencilLayers::PencilLayer);
        m_layers.Obstacle = layers.NameToLayer(PencilLayers::ObstacleLayer);
        m_layers.Squad = layers.NameToLayer(PencilLayers::SquadLayer);
        m_layers.Known = true;
    }
    return m_layers;
}

// Squad pencils move to a layer that ignores itself, so they stop touching one another and
// OnTriggerContact no longer takes them for pick-ups. Leaving the squad moves them back; an object
// on some other layer stays there. The state is stored first because InSquad reads it.
void Pencil::SetState(State state) {
    m_currentState = state;
    const LayerNumbers& layers = Layers();
    if (layers.Squad < 0 || layers.Pencil < 0) return;
    platform::GameObject& self = GetGameObject();
    if (InSquad() && self.Layer() == layers.Pencil) {
        self.SetLayer(layers.Squad);
        platform::physics::PhysicsWorld::Of(GetEngine()).IgnoreLayerCollision(layers.Squad, layers.Squad);
    } else if (!InSquad() && self.Layer() == layers.Squad) {
        self.SetLayer(layers.Pencil);
    }
}

void Pencil::Construct(platform::di::Container& container) {
    m_looks = container.TryResolve<PencilLooks>();
    m_assets = container.TryResolve<PencilAssets>();
    m_settings = container.TryResolve<PencilSettings>();
    m_haptics = container.TryResolve<PencilHaptics>();
    m_audio = container.TryResolve<core::IAudioManager>();
}

// Fills in what SetParts left out, then parks the pencil as a loose item, kinematic and with its
// trigger off. It is the squad pencil's trigger that finds it, not the other way round.
void Pencil::Awake() {
    if (!m_defaultPencilModel) m_defaultPencilModel = GetGameObject().GetComponentInChildren<PencilModel>(true);
    if (!m_pencilModelRoot) {
        PencilModel* model = m_defaultPencilModel.Get();
        platform::Transform* parent = model ? model->GetTransform().Parent() : nullptr;
        m_pencilModelRoot = parent ? parent->GetGameObject().GetHandle() : GetGameObject().GetHandle();
    }
    SetState(State::LevelItem);
    SetBodyKinematic(true);
    SetTriggerEnabled(false);
    if (PencilModel* model = m_defaultPencilModel.Get()) model->Initialize();
}

PencilModel* Pencil::GetPencilModel() const {
    if (PencilModel* skin = m_pencilModel.Get()) return skin;
    return m_defaultPencilModel.Get();
}

// The cast drops the fraction of the upgrade: a base of 5 with an upgrade of 2.9 gives 7.
float Pencil::DrawingTime() const {
    const float upgrade = m_settings ? m_settings->UpgradeValue() : 0.0f;
    return m_desc.DrawingTime + static_cast<float>(static_cast<int>(upgrade));
}

bool Pencil::IsDrawing() const {
    return m_drawingCoroutine && GetEngine().IsRoutineRunning(m_drawingCoroutine);
}

// A skin with its own model replaces the current one, a skin with materials alone recolours it,
// and no skin puts the colour's materials on the default model. With applyColor false the model
// stays as it is, while the stored colour, the skin and the effect colour still change.
void Pencil::SetColor(ColorType color, std::shared_ptr<const PencilSkin> colorConfig, bool applyColor) {
    if (!m_looks) {
        platform::Log::Error("there are no config! ");
        return;
    }
    m_colorType = color;
    if (!colorConfig) colorConfig = m_looks->EquippedSkin(color);
    m_pencilConfig = colorConfig;
    const glm::vec4 trailColor = m_looks->TrailColor(color);
    if (applyColor) {
        if (m_pencilConfig && !m_pencilConfig->ModelTemplate.empty()) {
            ReplaceModel(*m_pencilConfig);
        } else if (m_pencilConfig) {
            if (PencilModel* model = GetPencilModel()) ApplyLook(*model, m_pencilConfig->Materials, trailColor);
        } else if (PencilModel* model = m_defaultPencilModel.Get()) {
            ApplyLook(*model, m_looks->Materials(color), trailColor);
        }
    }
    SetFxViewColor(m_looks->FxColor(color));
}

// With checkContain set, a skin passes only if it was picked up in this level, and without looks
// it is refused. m_pencilConfig keeps the earlier skin.
void Pencil::SetTemporaryColor(std::shared_ptr<const PencilSkin> config, bool checkContain) {
    if (!config) return;
    if (checkContain && !(m_looks && m_looks->IsTemporaryItem(config->Id))) return;
    if (config->ModelTemplate.empty()) {
        // A skin without a model of its own recolours the current one.
        if (PencilModel* model = GetPencilModel())
            ApplyLook(*model, config->Materials, m_looks ? m_looks->TrailColor(m_colorType) : model->TrailColor());
        return;
    }
    ReplaceModel(*config);
}

void Pencil::ApplyLook(PencilModel& model, const std::vector<PencilMaterialLook>& materials, glm::vec4 trailColor) {
    model.SetColor(m_assets ? m_assets->Resolve(materials) : materials, trailColor);
}

void Pencil::ReplaceModel(const PencilSkin& skin) {
    if (PencilModel* current = GetPencilModel()) {
        // A model on the pencil's own object goes alone; the pencil stays.
        if (&current->GetGameObject() == &GetGameObject()) GetEngine().Destroy(*current);
        else GetEngine().Destroy(current->GetGameObject());
    }
    // Both handles are cleared so that GetPencilModel cannot return the model just destroyed. If
    // the template then fails, the pencil has no model, which the users of GetPencilModel here
    // test for.
    m_defaultPencilModel.Reset();
    m_pencilModel.Reset();
    platform::GameObject* root = m_pencilModelRoot.Get();
    auto instance = GetEngine().GetTemplates().Instantiate(skin.ModelTemplate, root ? &root->GetTransform() : &GetTransform());
    platform::GameObject* object = instance.Get();
    PencilModel* model = object ? object->GetComponentInChildren<PencilModel>(true) : nullptr;
    if (!model) {
        platform::Log::Error(platform::Str("Pencil: no pencil model in template '", skin.ModelTemplate, "'"));
        return;
    }
    model->Initialize();
    m_pencilModel = model;
}

void Pencil::ShowUpgradeFx() {
    if (platform::GameObject* fx = m_fxUpgrade.Get()) fx->SetActive(true);
}

void Pencil::SetTrailsEmitting(bool emitting) {
    if (PencilModel* model = GetPencilModel()) model->ChangeEmitting(emitting);
}

void Pencil::StartFly(IPencilSquad& squad) {
    m_squadObject = dynamic_cast<platform::Object*>(&squad);
    m_squad = &squad;
    if (!m_squadObject) platform::Log::Error("Pencil: the squad it flies into is not a scene object; it is ignored");
    SetState(State::FlyToPlayer);
    SetTrailsEmitting(false);
    SetTriggerEnabled(true);
    SetBodyKinematic(true);
}

// An inactive layer or a finished squad stops the drawing. Going active starts it only if none is
// running, so a repeated call does not reset the wear; after a stop, Drawing begins again from
// zero.
void Pencil::CompleteFly(bool isActiveLayer) {
    SetState(isActiveLayer ? State::PlayerActive : State::PlayerInactive);
    IPencilSquad* squad = GetSquad();
    if (!isActiveLayer || (squad && squad->IsFinished())) {
        SetTrailsEmitting(false);
        if (m_drawingCoroutine) GetEngine().StopRoutine(m_drawingCoroutine);
        m_drawingCoroutine = {};
        return;
    }
    SetTrailsEmitting(true);
    SetBodyKinematic(true);
    if (!IsDrawing()) m_drawingCoroutine = StartRoutine(Drawing());
}

void Pencil::AppearedInCase() {
    SetState(State::PencilCase);
    SetTrailsEmitting(false);
}

void Pencil::StopDrawing() {
    if (m_drawingCoroutine) GetEngine().StopRoutine(m_drawingCoroutine);
    m_drawingCoroutine = {};
    // A stopped routine does not reach its own line that turns the effect off.
    SetDrawingFxPlaying(false);
}

void Pencil::Broke(float force) {
    SetState(State::Broken);
    // Kinematic bodies ignore forces, so this comes before the impulse.
    SetBodyKinematic(false);
    // An obstacle hit stores a direction no longer than 1, which force scales: (0.6, 0, 0.8) times
    // 5 is (3, 0, 4). A border hit stores the authored FallForce, used as it stands together with
    // the torque.
    if (!m_isCollidedWithBorder) m_brokenVector *= force;
    ApplyImpulse(m_brokenVector);
    if (m_isCollidedWithBorder) ApplyTorque(m_brokenTorque);
    SetTrailsEmitting(false);
    StopDrawing();
    SetTriggerEnabled(false);
}

void Pencil::Finished() {
    SetState(State::Finished);
    StopDrawing();
    SetTriggerEnabled(false);
    SetTrailsEmitting(false);
    platform::tween::RotateQuat(GetTransform(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), kFinishRotateTime);
}

void Pencil::Thrown() {
    SetState(State::Thrown);
    StopDrawing();
    SetTriggerEnabled(false);
    SetBodyKinematic(true);
}

void Pencil::PlayAddAnimation(bool withDelay) {
    // Set to zero at once, so the pencil stays unseen through the delay. With the delay, full size
    // comes after 0.5 + 0.5 = 1 second.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    auto tween = platform::tween::Scale(GetTransform(), 1.0f, kAddAnimationTime);
    tween->SetEase(platform::tween::Ease::OutBack);
    if (withDelay) tween->SetDelay(kAddAnimationDelay);
}

platform::Routine Pencil::Drawing() {
    for (;;) {
        // Fetched again after each wait, because the squad can go away between frames; the routine
        // then ends without a report.
        IPencilSquad* squad = GetSquad();
        if (!squad) co_return;
        if (squad->IsMoving()) break;
        co_await platform::NextFrame{};
    }
    SetDrawingFxPlaying(true);
    m_currentDrawingTime = 0.0f;
    const float duration = DrawingTime();
    while (m_currentDrawingTime < duration) {
        co_await platform::NextFrame{};
        IPencilSquad* squad = GetSquad();
        if (!squad) co_return;
        // Paused frames add no time. With a duration of 7, the model is at 0.5 after 3.5 seconds
        // outside pauses.
        if (squad->IsPaused()) continue;
        m_currentDrawingTime += GetTime().DeltaTime();
        if (PencilModel* model = GetPencilModel()) model->BlendShape(m_currentDrawingTime / duration);
    }
    SetDrawingFxPlaying(false);
    // Cleared before the report, so that IsDrawing is false in the squad's handler and a
    // StopDrawing from there does not try to stop the routine it runs in.
    m_drawingCoroutine = {};
    IPencilSquad* squad = GetSquad();
    if (squad && !squad->IsPaused() && squad->IsMoving()) squad->OnPencilDrawingCompleted(*this);
}

void Pencil::PlaySound(const char* name) {
    if (m_audio) m_audio->PlaySound(name);
}

void Pencil::OnTriggerContact(const PencilContact& contact) {
    if (!InSquad() || !contact.Other) return;
    platform::GameObject& other = *contact.Other;
    const LayerNumbers& layers = Layers();
    const int layer = other.Layer();
    if (layer != layers.Pencil && layer != layers.Obstacle) return;
    IPencilSquad* squad = GetSquad();

    if (layer == layers.Pencil) {
        Pencil* picked = other.GetComponentInParent<Pencil>(true);
        // Requiring LevelItem leaves out pencils that are already flying, broken or done, so
        // repeated stay contacts do not add one again once its state has moved on.
        if (!picked || picked == this || picked->CurrentState() != State::LevelItem || !squad) return;
        if (m_haptics) m_haptics->VibrateMedium(true);
        PlaySound("catch_up_pencil");
        squad->Add(*picked, false);
        return;
    }

    const glm::vec3 position = GetTransform().Position();
    if (other.CompareTag(PencilLayers::BordersTag)) {
        // Broke hands the body over to physics, and without this the border would hold it up
        // instead of letting it fall past.
        IgnoreCollisionWith(other);
        m_brokenVector = m_desc.FallForce;
        m_brokenTorque = m_desc.FallTorque;
        // Fall towards the border's side whatever the authored sign.
        if ((other.GetTransform().Position().x > position.x) != (m_desc.FallForce.x > 0.0f)) {
            // With the border at x 3, the pencil at 2 and a FallForce.x of -4, the border is on
            // the positive side but the force points the other way, so x becomes 4 and the roll
            // turns with it.
            m_brokenVector.x = -m_brokenVector.x;
            m_brokenTorque.z = -m_brokenTorque.z;
        }
        m_isCollidedWithBorder = true;
    } else {
        m_isCollidedWithBorder = false;
        glm::vec3 away = contact.IsTrigger ? contact.ClosestPoint - position : position - contact.ClosestPoint;
        const float length = glm::length(away);
        away = length > kMinBrokenVectorLength ? away / length : glm::vec3(0.0f);
        // Flattened after normalising, so a steep hit pushes more weakly: (0.6, 0.8, 0) becomes
        // (0.6, 0, 0).
        away.y = 0.0f;
        m_brokenVector = away;
    }
    PlaySound("broken_pencil");
    // The pencil's state is unchanged here; breaking it is left to whoever calls Broke.
    if (squad && !squad->IsPaused() && squad->IsMoving()) squad->OnCollisionWithObstacle(*this);
}

// Sets the first trail's rotation afresh each frame, so that it keeps a fixed pitch of 90 degrees
// however the pencil tilts while drawing or tumbles once broken.
void Pencil::Update() {
    if (m_currentState != State::PlayerActive && m_currentState != State::Broken) return;
    PencilModel* model = GetPencilModel();
    if (!model) return;
    if (platform::Transform* trail = model->FirstTrail())
        trail->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace game::pencil
