#pragma once
// One pencil: a pick-up on the track, then flying into a slot of the squad, drawing and
// wearing down in the front row, breaking off at obstacles and borders, and finally used
// up by the colouring. It carries its colour, its look (the colour's materials, the
// player's equipped skin of that colour or a skin picked up in the level) and its trail.
//
// The body, colliders and effects are written through a few private calls; what they
// wrote is also kept in RecordedEffects() (tests read it, a pencil without physics
// parts still works).

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/ui/injectable_component.h"
#include "game/configs/color_type.h"
#include "game/pencil/pencil_looks.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace core {
class IAudioManager;
}

namespace platform {
class ParticleSystem;
namespace physics {
class Collider;
class Rigidbody;
}  // namespace physics
}  // namespace platform

namespace game::pencil {

class IPencilSquad;
class PencilModel;
class PencilAssets;
class PencilHaptics;
struct PencilSettings;

struct PencilDesc {
    float DrawingTime = 2.0f;      // seconds of drawing before the upgrade
    glm::vec3 FallForce{0.0f};     // push when falling off a border
    glm::vec3 FallTorque{0.0f};    // spin when falling off a border
};

// What the physics tells a pencil about a collider inside its trigger.
struct PencilContact {
    platform::GameObject* Other = nullptr;  // the other collider's object
    glm::vec3 ClosestPoint{0.0f};           // the point of the other collider closest to this pencil
    bool IsTrigger = false;                 // the other collider is a trigger
};

class Pencil final : public platform::Component, public core::IInjectableComponent {
public:
    enum class State { LevelItem = 0, FlyToPlayer = 1, PlayerInactive = 2, PlayerActive = 3, Broken = 4, Finished = 5, PencilCase = 6, Thrown = 7 };

    // Body, collider and effect state as it would be written to them.
    struct Effects {
        bool BodyKinematic = true;
        bool TriggerEnabled = false;
        glm::vec3 LastImpulse{0.0f};
        int ImpulseCount = 0;
        glm::vec3 LastTorque{0.0f};
        int TorqueCount = 0;
        std::vector<platform::Handle<platform::GameObject>> IgnoredColliders;
        bool DrawingFxPlaying = false;
        glm::vec4 FxViewColor{1.0f};
    };

    explicit Pencil(PencilDesc desc = {});
    const PencilDesc& Desc() const { return m_desc; }

    // Template parts: the default model, the parent of skin models, the upgrade effect object.
    void SetParts(PencilModel* defaultModel, platform::Transform* modelRoot, platform::GameObject* fxUpgrade);
    // Physics and effect parts (each optional): the body, the trigger that meets items and
    // obstacles, the solid body collider, the drawing effect and the effect tinted by colour.
    void SetPhysics(platform::physics::Rigidbody* body, platform::physics::Collider* trigger,
                    platform::physics::Collider* bodyCollider);
    void SetEffects(platform::ParticleSystem* drawingFx, platform::ParticleSystem* fxView);
    void Construct(platform::di::Container& container) override;

    void SetColor(ColorType color, std::shared_ptr<const PencilSkin> colorConfig = nullptr, bool applyColor = true);
    void SetTemporaryColor(std::shared_ptr<const PencilSkin> config, bool checkContain = true);
    void ShowUpgradeFx();
    void StartFly(IPencilSquad& squad);
    void CompleteFly(bool isActiveLayer);
    void AppearedInCase();
    void Broke(float force);
    void Finished();
    // Taken out of the squad to be thrown at something (a glass pane): it stops drawing and
    // wearing, and no longer meets pencils or obstacles; the thrower moves it.
    void Thrown();
    void PlayAddAnimation(bool withDelay);

    // Called on trigger enter and on every physics step while the collider stays inside.
    void OnTriggerContact(const PencilContact& contact);

    PencilModel* GetPencilModel() const;
    float DrawingTime() const;
    State CurrentState() const { return m_currentState; }
    ColorType Color() const { return m_colorType; }
    const PencilLooks* ColorsConfig() const { return m_looks; }
    const std::shared_ptr<const PencilSkin>& PencilConfig() const { return m_pencilConfig; }
    float CurrentDrawingTime() const { return m_currentDrawingTime; }
    bool IsCollidedWithBorder() const { return m_isCollidedWithBorder; }
    glm::vec3 BrokenVector() const { return m_brokenVector; }
    bool IsDrawing() const;
    // The squad it flew into; null before, and once the squad is gone.
    IPencilSquad* GetSquad() const { return m_squadObject.Get() ? m_squad : nullptr; }
    const Effects& RecordedEffects() const { return m_effects; }

protected:
    void Awake() override;
    void Update() override;
    // The physics reports what enters and stays in the pencil's colliders.
    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnTriggerStay(platform::physics::Collider& other) override;

private:
    platform::Routine Drawing();
    void StopDrawing();
    void ReplaceModel(const PencilSkin& skin);
    // The look on the model, its textures and override materials resolved first.
    void ApplyLook(PencilModel& model, const std::vector<PencilMaterialLook>& materials, glm::vec4 trailColor);
    void PlaySound(const char* name);

    void SetBodyKinematic(bool kinematic);
    void ApplyImpulse(glm::vec3 impulse);
    void ApplyTorque(glm::vec3 torque);
    void SetTriggerEnabled(bool enabled);
    void IgnoreCollisionWith(platform::GameObject& other);
    void SetDrawingFxPlaying(bool playing);
    void SetFxViewColor(glm::vec4 color);
    void ForwardContact(platform::physics::Collider& other);
    bool InSquad() const;
    // Moves to the state; a pencil in the squad stands on the squad's layer.
    void SetState(State state);
    struct LayerNumbers {
        bool Known = false;
        int Pencil = -1;
        int Obstacle = -1;
        int Squad = -1;
    };
    // The layer table's numbers, looked up once.
    const LayerNumbers& Layers();
    void SetTrailsEmitting(bool emitting);

    PencilDesc m_desc;
    platform::Ref<PencilModel> m_defaultPencilModel;
    platform::Ref<PencilModel> m_pencilModel;  // a skin model replacing the default one
    platform::Handle<platform::GameObject> m_pencilModelRoot;
    platform::Handle<platform::GameObject> m_fxUpgrade;
    platform::Ref<platform::physics::Rigidbody> m_rigidbody;
    platform::Ref<platform::physics::Collider> m_trigger;
    platform::Ref<platform::physics::Collider> m_bodyCollider;
    platform::Ref<platform::ParticleSystem> m_drawingFx;
    platform::Ref<platform::ParticleSystem> m_fxView;

    const PencilLooks* m_looks = nullptr;
    PencilAssets* m_assets = nullptr;
    const PencilSettings* m_settings = nullptr;
    PencilHaptics* m_haptics = nullptr;
    core::IAudioManager* m_audio = nullptr;

    std::shared_ptr<const PencilSkin> m_pencilConfig;
    bool m_isCollidedWithBorder = false;
    // The squad's object keeps the pointer honest: it reads null once the squad is destroyed.
    platform::Ref<platform::Object> m_squadObject;
    IPencilSquad* m_squad = nullptr;
    ColorType m_colorType = ColorType::Green;
    float m_currentDrawingTime = 0.0f;
    platform::RoutineHandle m_drawingCoroutine;
    glm::vec3 m_brokenVector{0.0f};
    glm::vec3 m_brokenTorque{0.0f};
    State m_currentState = State::LevelItem;
    LayerNumbers m_layers;
    Effects m_effects;
};

}  // namespace game::pencil
