/*
 * Assembles the game's basic objects in code, adding child objects and components and then wiring
 * them together through SetParts and similar setters. Components that need others come after them,
 * because the setters take pointers or references to parts that must already exist. BuildPencil
 * nests BuildPencilModel, so the full pencil and the separate model template share one look. The
 * mesh and materials are function-local statics, made on first use and shared by all the objects
 * built here. RegisterGameTemplates puts the builders under their keys with default settings.
 */
#include "game/level/game_templates.h"

#include <memory>

#include "core/utils/layers.h"
#include "game/camera/camera_manager.h"
#include "game/effects/shared_effects.h"
#include "game/pencil/pencil_layers.h"
#include "game/pencil/pencil_mesh.h"
#include "game/pencil/pencil_model.h"
#include "game/player/pencils_layout.h"
#include "game/vibrations/vibrate_manager.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/mixing_camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template_registry.h"
#include "platform/physics/physics_raycaster.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"

namespace game {

namespace {

// Used for the follow camera, the rendering camera and the CameraManager default alike, so the
// three start out in agreement.
constexpr float kRigFieldOfView = 50.0f;

// One shared pencil mesh: every pencil draws the same geometry and differs only in its
// property blocks and blend-shape weight.
const platform::MeshPtr& PencilMesh() {
    static const platform::MeshPtr mesh = pencil::BuildPencilMesh();
    return mesh;
}

// Index 0 is the body and any other index the tip. Both are shared by all pencils, so a property
// set on the material itself changes every pencil at once.
const std::shared_ptr<platform::Material>& PencilMaterial(int index) {
    static const std::shared_ptr<platform::Material> body = [] {
        auto m = std::make_shared<platform::Material>("Quelmo/Pencil", "pencil_body");
        m->SetFloat(pencil::PencilModel::WorldScaleProperty, 1.0f);
        return m;
    }();
    static const std::shared_ptr<platform::Material> tip = [] {
        auto m = std::make_shared<platform::Material>("Quelmo/Pencil", "pencil_tip");
        m->SetFloat(pencil::PencilModel::WorldScaleProperty, 1.0f);
        return m;
    }();
    return index == 0 ? body : tip;
}

const std::shared_ptr<platform::Material>& TrailMaterial() {
    static const std::shared_ptr<platform::Material> material =
        std::make_shared<platform::Material>("Quelmo/Trail", "pencil_trail");
    return material;
}

// A burst of 0 gives a looping effect: 20 particles a second living 0.4 seconds is about 8 alive
// at a time, well below the cap of 32. PlayOnAwake is off, so the effect waits until it is played.
platform::ParticleSystem& AddEffect(platform::GameObject& parent, const char* name, int burst) {
    auto& object = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    auto& fx = object.AddComponent<platform::ParticleSystem>();
    fx.Main().PlayOnAwake = false;
    fx.Main().Loop = burst == 0;
    fx.Main().StartLifetime = 0.4f;
    fx.Main().StartSpeed = 1.0f;
    fx.Main().StartSize = 0.1f;
    fx.Main().MaxParticles = 32;
    fx.Emission().RateOverTime = burst == 0 ? 20.0f : 0.0f;
    return fx;
}

}  // namespace

// Sets only these three values; the rest keep the defaults of PencilDesc. It is the default
// argument of BuildPencil, so the registered pencil template uses it too.
pencil::PencilDesc DefaultPencilDesc() {
    pencil::PencilDesc desc;
    desc.DrawingTime = 2.0f;
    desc.FallForce = glm::vec3(2.5f, 1.5f, 0.0f);
    desc.FallTorque = glm::vec3(0.0f, 0.0f, -6.0f);
    return desc;
}

void BuildPencilModel(platform::GameObject& root) {
    platform::Engine& engine = root.GetEngine();
    auto& renderer = root.AddComponent<platform::SkinnedMeshRenderer>(PencilMesh());
    // The order matters: slot 0 gets the body material and slot 1 the tip.
    renderer.SetSharedMaterials({PencilMaterial(0), PencilMaterial(1)});
    auto& trailObject = engine.CreateGameObject("trail", &root.GetTransform());
    auto& trail = trailObject.AddComponent<platform::TrailRenderer>();
    trail.Time = 1.5f;
    trail.StartWidth = 0.12f;
    trail.EndWidth = 0.12f;
    // The trail starts silent, so placing or moving a new pencil draws no streak until emission is
    // turned on. Equal start and end widths keep the line from tapering.
    trail.Emitting = false;
    trail.SetSharedMaterial(TrailMaterial());
    auto& model = root.AddComponent<pencil::PencilModel>();
    model.SetRenderers({&renderer});
    model.SetTrails({&trailObject.GetTransform()});
}

void BuildPencil(platform::GameObject& root, const pencil::PencilDesc& desc) {
    platform::Engine& engine = root.GetEngine();
    root.SetLayer(engine.GetLayers().NameToLayer(pencil::PencilLayers::PencilLayer));
    root.SetTag(std::string(pencil::PencilLayers::PencilTag));

    platform::physics::RigidbodyDesc bodyDesc;
    // A kinematic body is not moved by gravity or forces, so the pencil stays where its transform
    // puts it. Mass and drag matter only once the body is made dynamic.
    bodyDesc.IsKinematic = true;
    bodyDesc.Mass = 0.2f;
    bodyDesc.Drag = 0.5f;
    auto& body = root.AddComponent<platform::physics::Rigidbody>(bodyDesc);
    // The trigger stands clear of the ground, so a running squad only meets what is on the track.
    auto& trigger = root.AddComponent<platform::physics::BoxCollider>();
    trigger.IsTrigger = true;
    // The box spans heights 0.25 to 1.15 above the pencil's root. An item centred at 0.5 is
    // therefore within reach while the ground, whose top is at 0, is not.
    trigger.Center = glm::vec3(0.0f, 0.7f, 0.0f);
    trigger.Size = glm::vec3(0.8f, 0.9f, 0.5f);  // a row of 1-unit slots sweeps the track without gaps
    // Off from the start: a pencil merely standing on the track picks up nothing until its trigger
    // is enabled.
    trigger.SetEnabled(false);
    auto& solid = root.AddComponent<platform::physics::BoxCollider>();
    solid.Center = glm::vec3(0.0f, 0.65f, 0.0f);
    solid.Size = glm::vec3(0.2f, 1.2f, 0.2f);

    // The extra transform between root and model lets the visible pencil be shifted or turned
    // without moving the body and colliders on the root.
    auto& modelRoot = engine.CreateGameObject("model_root", &root.GetTransform());
    auto& model = engine.CreateGameObject("model", &modelRoot.GetTransform());
    BuildPencilModel(model);

    auto& upgrade = engine.CreateGameObject("fx_upgrade", &root.GetTransform());
    upgrade.SetActive(false);
    auto& drawing = AddEffect(root, "fx_drawing", 0);
    auto& view = AddEffect(root, "fx_view", 8);

    auto& p = root.AddComponent<pencil::Pencil>(desc);
    // The model is looked up by component, so BuildPencilModel must already have run on this
    // object.
    p.SetParts(model.GetComponent<pencil::PencilModel>(), &modelRoot.GetTransform(), &upgrade);
    p.SetPhysics(&body, &trigger, &solid);
    p.SetEffects(&drawing, &view);
}

void BuildPlayer(platform::GameObject& root, const player::PlayerControllerDesc& desc) {
    platform::Engine& engine = root.GetEngine();
    auto& moving = engine.CreateGameObject("moving_root", &root.GetTransform());
    auto& row = engine.CreateGameObject("layout", &moving.GetTransform());
    auto& prototype = row.AddComponent<player::PencilsLayout>();
    // The camera point hangs on the root and not on moving_root, so a local shift of the moving
    // child leaves it alone. It sits 2 units ahead of the root.
    auto& cameraPoint = engine.CreateGameObject("camera_point", &root.GetTransform());
    cameraPoint.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 2.0f));
    root.AddComponent<player::PlayerController>(desc).SetParts(&cameraPoint.GetTransform(), &moving.GetTransform(),
                                                                &prototype);
}

void BuildCameraRig(platform::GameObject& root) {
    platform::Engine& engine = root.GetEngine();
    auto& mixerObject = engine.CreateGameObject("mixing_camera", &root.GetTransform());
    platform::camera::VirtualCameraDesc mixerDesc;
    mixerDesc.Priority = 100;
    auto& mixer = mixerObject.AddComponent<platform::camera::MixingCamera>(mixerDesc);

    // Behind and above the squad, looking down the track to a point ahead of it: the
    // squad in the lower part of the view, the track ahead and the horizon at the top.
    platform::camera::VirtualCameraDesc followDesc;
    followDesc.FieldOfView = kRigFieldOfView;
    // From 7.5 up and 12 behind to a point 8 ahead is 20 units forward and 7.5 down, a downward
    // tilt of about 20.6 degrees. Changing one offset alone changes the tilt as well.
    followDesc.FollowOffset = glm::vec3(0.0f, 7.5f, -12.0f);
    followDesc.LookAtOffset = glm::vec3(0.0f, 0.0f, 8.0f);
    auto& defaultObject = engine.CreateGameObject(CameraNames::Default, &mixerObject.GetTransform());
    auto& defaultCamera = defaultObject.AddComponent<platform::camera::VirtualCamera>(followDesc);

    platform::camera::VirtualCameraDesc coloringDesc;
    coloringDesc.FieldOfView = 45.0f;
    coloringDesc.FollowOffset = glm::vec3(0.0f, 0.3f, -6.5f);  // square in front of the picture
    // Both virtual cameras are children of the mixer. Only the default one is passed to
    // CameraManager directly; this one is told apart by its object name.
    auto& coloringObject = engine.CreateGameObject(CameraNames::Coloring, &mixerObject.GetTransform());
    coloringObject.AddComponent<platform::camera::VirtualCamera>(coloringDesc);

    auto& cameraObject = engine.CreateGameObject("main_camera", &root.GetTransform());
    cameraObject.SetTag(platform::Camera::kMainCameraTag);
    // Starts where the follow camera stands for a target at the origin, so the view is sensible
    // before the first camera update.
    cameraObject.GetTransform().SetPosition(followDesc.FollowOffset);
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.FieldOfView = kRigFieldOfView;
    camera.CullingMask = core::Layers::WorldCullingMask(engine.GetLayers());
    // A soft dark frame round the view.
    effects::VignetteRendererDesc vignette;
    vignette.tint = glm::vec4(0.12f, 0.1f, 0.18f, 0.35f);
    vignette.width = 0.14f;
    cameraObject.AddComponent<effects::VignetteRenderer>(vignette);
    cameraObject.AddComponent<platform::camera::CameraBrain>();
    auto& raycaster = cameraObject.AddComponent<platform::physics::PhysicsRaycaster>();
    // The provider holds a Ref and not a bare pointer: once the camera is destroyed it returns no
    // ray, where a captured reference would dangle.
    platform::Ref<platform::Camera> cameraRef(camera);
    raycaster.SetRayProvider([cameraRef](glm::vec2 screen) -> std::optional<platform::Ray> {
        if (platform::Camera* c = cameraRef.Get()) return c->ScreenPointToRay(screen);
        return std::nullopt;
    });

    CameraManagerDesc rigDesc;
    rigDesc.DefaultFov = kRigFieldOfView;
    // Added last, since it is handed the mixer, the rendering camera and the default virtual
    // camera built above.
    root.AddComponent<CameraManager>(rigDesc).SetParts(mixer, camera, defaultCamera);
}

void BuildVibrations(platform::GameObject& root) { root.AddComponent<VibrateManager>(); }

void RegisterGameTemplates(platform::TemplateRegistry& templates) {
    // The lambdas supply the default arguments: BuildPencil and BuildPlayer take two parameters,
    // and a function pointer does not carry defaults, so they could not be called with a root
    // alone.
    templates.Register(GameTemplateKeys::Pencil, [](platform::GameObject& root) { BuildPencil(root); });
    templates.Register(GameTemplateKeys::PencilModel, [](platform::GameObject& root) { BuildPencilModel(root); });
    templates.Register(GameTemplateKeys::Vibrations, [](platform::GameObject& root) { BuildVibrations(root); });
    templates.Register(GameTemplateKeys::Player, [](platform::GameObject& root) { BuildPlayer(root); });
    templates.Register(GameTemplateKeys::CameraRig, [](platform::GameObject& root) { BuildCameraRig(root); });
}

}  // namespace game
