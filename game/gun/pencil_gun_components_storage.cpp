/*
 * Builds the cannon, its count label, the aim marker, the shooting trigger and the highlight root
 * in code, and hands them out through one storage component. The builder creates the object tree
 * first, wires the parts into the gun and the storage, and finally switches the whole tree off.
 * The storage keeps weak references and handles, so its getters return null once a piece is
 * destroyed. The gesture hint is the exception to building up front: it is made on first request.
 */
#include "game/gun/pencil_gun_components_storage.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "core/ui/utils/template_builder.h"
#include "game/camera/camera_manager.h"
#include "game/gun/pencil_gun.h"
#include "game/gun/pencil_gun_shooting_trigger.h"
#include "game/gun/pencils_gun_aim.h"
#include "game/ui/tutorial/tutorial_widget.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template_registry.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game::gun {

namespace {

// Makes a new material on each call, so recolouring one piece leaves the others as they are.
std::shared_ptr<platform::Material> Colored(const char* name, glm::vec4 color) {
    auto material = std::make_shared<platform::Material>("Standard", name);
    material->SetColor("_Color", color);
    return material;
}

void AddMesh(platform::GameObject& object, platform::MeshPtr mesh, std::shared_ptr<platform::Material> material) {
    object.AddComponent<platform::MeshFilter>(std::move(mesh));
    object.AddComponent<platform::MeshRenderer>(std::move(material));
}

// Play on awake is turned off, or the effect would go off as soon as the gun's objects are
// switched on.
platform::ParticleSystem& Fx(platform::GameObject& parent, const char* name) {
    auto& object = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    auto& fx = object.AddComponent<platform::ParticleSystem>();
    fx.Main().PlayOnAwake = false;
    return fx;
}

// Keeps the count label over the cannon on the screen.
class GunLabelFollower final : public platform::Component {
public:
    // Keeps a handle rather than the pointer, so LateUpdate can tell when the cannon is gone.
    void SetTarget(platform::Transform& target) { m_target = target.GetGameObject().GetHandle(); }

protected:
    // Moves the label by its anchors, which are fractions of the screen, so the cannon's pixel
    // position is divided by the screen size: x = 270 on a 1080 pixel wide screen gives 0.25.
    void LateUpdate() override {
        platform::GameObject* target = m_target.Get();
        CameraManager* rig = CameraManager::Instance();
        platform::Camera* camera = rig ? rig->Camera() : nullptr;
        auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>();
        const platform::Screen& screen = GetEngine().GetScreen();
        // A screen without a size would mean dividing by zero below; the label keeps its last
        // place for that frame.
        if (!target || !camera || !rect || screen.Width() <= 0 || screen.Height() <= 0) return;
        const glm::vec3 at = camera->WorldToScreenPoint(target->GetTransform().Position());
        const glm::vec2 anchor{at.x / static_cast<float>(screen.Width()), at.y / static_cast<float>(screen.Height())};
        // Both anchors get the same point, so the label follows the cannon without stretching.
        rect->SetAnchors(anchor, anchor);
    }

private:
    platform::Handle<platform::GameObject> m_target;
};

}  // namespace

void PencilGunComponentsStorage::SetParts(const PencilGunComponentsParts& parts) {
    m_pencilGun = platform::Ref<PencilGun>(parts.Gun);
    m_aim = platform::Ref<PencilsGunAim>(parts.Aim);
    m_shootingTrigger = platform::Ref<PencilGunShootingTrigger>(parts.ShootingTrigger);
    m_illuminationFx = parts.IlluminationFx;
    // Without a root the handle stays empty, IlluminationRoot() returns null and the brush creates
    // its highlights without a parent.
    m_illuminationRoot = parts.IlluminationRoot ? parts.IlluminationRoot->GetGameObject().GetHandle()
                                                : platform::Handle<platform::GameObject>{};
}

PencilGun* PencilGunComponentsStorage::Gun() const { return m_pencilGun.Get(); }
PencilsGunAim* PencilGunComponentsStorage::Aim() const { return m_aim.Get(); }
PencilGunShootingTrigger* PencilGunComponentsStorage::ShootingTrigger() const { return m_shootingTrigger.Get(); }

platform::Transform* PencilGunComponentsStorage::IlluminationRoot() const {
    platform::GameObject* root = m_illuminationRoot.Get();
    return root ? &root->GetTransform() : nullptr;
}

// Registers the template itself, so callers need no setup. The widget is cached through a Ref: if
// it is destroyed, or could not be made, the next call tries again. The result can be null.
TutorialWidget* PencilGunComponentsStorage::Tutorial() {
    if (TutorialWidget* widget = m_tutorial.Get()) return widget;
    platform::TemplateRegistry& templates = GetEngine().GetTemplates();
    tutorial::RegisterTemplate(templates);
    platform::GameObject* object = templates.Instantiate(tutorial::TemplateKey, &GetTransform()).Get();
    TutorialWidget* widget = object ? object->GetComponent<TutorialWidget>() : nullptr;
    m_tutorial = platform::Ref<TutorialWidget>(widget);
    return widget;
}

void RegisterPencilGunTemplates(platform::TemplateRegistry& templates) {
    // The builder calls this for every set of components, so a second call must leave the
    // registered template in place.
    if (templates.Has(PencilGunTemplates::Illumination)) return;
    templates.Register(PencilGunTemplates::Illumination, [](platform::GameObject& root) {
        auto& glow = root.GetEngine().CreateGameObject("glow", &root.GetTransform());
        // Flattens the sphere along Y, from 0.12 to 0.03. The brush turns the root's Y axis to the
        // slot's forward, so the disc lies flat on the picture. The scale sits on the child,
        // leaving the root free for that placement.
        glow.GetTransform().SetLocalScale({1.0f, 0.25f, 1.0f});
        AddMesh(glow, platform::meshes::Sphere(0.12f, 12, 8), Colored("gun_highlight", {1.0f, 0.95f, 0.4f, 1.0f}));
    });
}

PencilGunComponentsStorage& BuildPencilGunComponents(platform::GameObject& parent, float pictureWidth) {
    platform::Engine& engine = parent.GetEngine();
    RegisterPencilGunTemplates(engine.GetTemplates());
    auto& root = engine.CreateGameObject("pencil_gun_components", &parent.GetTransform());

    // The cannon stands before the picture's lower right corner, facing it.
    auto& gunObject = engine.CreateGameObject("pencil_gun", &root.GetTransform());
    // The sideways offset grows with the picture: a width of 4 puts the cannon at x = 1. Height
    // and distance are fixed.
    gunObject.GetTransform().SetLocalPosition({pictureWidth * 0.25f, 0.25f, -2.4f});
    auto& base = engine.CreateGameObject("gun_root", &gunObject.GetTransform());
    AddMesh(base, platform::meshes::Cylinder(0.28f, 0.2f, 20), Colored("gun_base", {0.25f, 0.3f, 0.4f, 1.0f}));
    // The barrel hangs under the base and the muzzle under the barrel, so the muzzle follows both
    // the turn and the recoil without code of its own.
    auto& barrel = engine.CreateGameObject("gun_movable", &base.GetTransform());
    barrel.GetTransform().SetLocalPosition({0.0f, 0.25f, 0.0f});
    // The model is a separate child because its 90 degree turn, which lays the cylinder's Y axis
    // along Z, would otherwise tilt the barrel's own forward axis.
    auto& tube = engine.CreateGameObject("barrel_model", &barrel.GetTransform());
    tube.GetTransform().SetLocalPositionAndRotation({0.0f, 0.0f, 0.25f},
                                                    glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    AddMesh(tube, platform::meshes::Cylinder(0.11f, 0.6f, 16), Colored("gun_barrel", {0.85f, 0.35f, 0.25f, 1.0f}));
    auto& muzzle = engine.CreateGameObject("pencils_position", &barrel.GetTransform());
    // The open end of the tube: its centre at 0.25 plus half its length of 0.6 gives 0.55. Change
    // these numbers together.
    muzzle.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.55f});

    PencilGunParts gunParts;
    gunParts.GunRoot = &base.GetTransform();
    gunParts.GunMovable = &barrel.GetTransform();
    gunParts.PencilsPosition = &muzzle.GetTransform();
    gunParts.AddPencilsFx = &Fx(gunObject, "fx_add_pencils");
    // Placed under the muzzle so it goes off where the barrel points, while the loading effect
    // stays with the cannon's body.
    gunParts.ShootFx = &Fx(muzzle, "fx_shoot");

    // The count of loaded pencils, over the cannon on the screen.
    {
        using namespace core::ui::build;
        auto& canvasObject = engine.CreateGameObject("gun_count_canvas", &root.GetTransform());
        canvasObject.AddComponent<platform::ui::Canvas>().SetSortOrder(100);
        Layout(canvasObject, Stretch());
        platform::GameObject& holder = Child(canvasObject, "Count", At({0.5f, 0.5f}, {0.0f, 110.0f}, {120.0f, 50.0f}));
        platform::ui::Text& text = Label(holder, "PencilsCountText", "0", Stretch(), 44);
        text.SetColor({0.15f, 0.17f, 0.25f, 1.0f});
        // Follows the cannon's body and not the barrel, so the number does not shake with each
        // recoil.
        holder.AddComponent<GunLabelFollower>().SetTarget(gunObject.GetTransform());
        gunParts.PencilsCountText = &text;
    }
    auto& gun = gunObject.AddComponent<PencilGun>();
    gun.SetParts(gunParts);

    auto& aimObject = engine.CreateGameObject("aim", &root.GetTransform());
    PencilsGunAimDesc aimDesc;
    aimDesc.AimRadius = PencilGunTemplates::kAimRadius;
    aimDesc.Sensitivity = PencilGunTemplates::kSensitivity;
    auto& aim = aimObject.AddComponent<PencilsGunAim>(aimDesc);
    auto& marker = engine.CreateGameObject("marker", &aimObject.GetTransform());
    AddMesh(marker, platform::meshes::Sphere(0.09f, 12, 8), Colored("gun_aim", {0.95f, 0.2f, 0.2f, 1.0f}));
    // The marker and the trigger below both start off; the controller's SetInputActive switches
    // them together.
    aimObject.SetActive(false);

    auto& triggerObject = engine.CreateGameObject("shooting_trigger", &root.GetTransform());
    PencilGunShootingTriggerDesc triggerDesc;
    triggerDesc.ShootingFrequency = PencilGunTemplates::kShootingFrequency;
    auto& trigger = triggerObject.AddComponent<PencilGunShootingTrigger>(triggerDesc);
    trigger.SetEnabled(false);

    auto& illuminationRoot = engine.CreateGameObject("illumination_root", &root.GetTransform());

    auto& storage = root.AddComponent<PencilGunComponentsStorage>();
    PencilGunComponentsParts parts;
    parts.Gun = &gun;
    parts.Aim = &aim;
    parts.ShootingTrigger = &trigger;
    parts.IlluminationFx = PencilGunTemplates::Illumination;
    parts.IlluminationRoot = &illuminationRoot.GetTransform();
    storage.SetParts(parts);
    // Switched off last, when every part is in place. The highlight root is inside this tree, so
    // highlights are hidden with it. The returned storage belongs to this object and lives only as
    // long as it does.
    root.SetActive(false);
    return storage;
}

}  // namespace game::gun
