/*
 * Builds each prop as a small tree of objects under one root. BuildProp places and scales the
 * root, adds the stand and the trigger, then calls the builder for the kind, which makes the parts
 * and adds the behaviour component to the root. That component is then found by its base class and
 * given the trigger. The moving kind returns before the trigger is made, as it bobs without one.
 * Sizes and offsets in the builders are in the root's local units, so the prop's scale applies to
 * them, while pushes and torques are turned to world axes.
 */
#include "game/props/prop_templates.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/pencil/pencil_mesh.h"
#include "game/props/animation_trigger.h"
#include "game/props/cactus_blendshapes_animation.h"
#include "game/props/cup_with_pencils.h"
#include "game/props/falling_object.h"
#include "game/props/moving_object.h"
#include "game/props/rotating_object.h"
#include "game/props/stapler.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"

namespace game::props {

namespace {

constexpr float kTriggerHeight = 2.0f;
constexpr float kTriggerDepth = 1.0f;
constexpr float kDefaultCactusSpeed = 150.0f;   // weight per second: two thirds of a second a stage
constexpr float kDefaultSpinSpeed = 180.0f;     // degrees per second
// Applied as an impulse: on a body of mass 1 it changes the speed by 2.5 units per second at once.
constexpr float kPushImpulse = 2.5f;
// The stand's centre goes to 0.02 - 0.2 / 2 = -0.08, which puts its top at 0.02 and its bottom at
// -0.18, before the prop's scale.
constexpr float kStandSize = 1.4f, kStandHeight = 0.2f, kStandLift = 0.02f;

using platform::GameObject;
using platform::MaterialPtr;

MaterialPtr Colored(const char* name, glm::vec4 color) {
    auto material = std::make_shared<platform::Material>("Standard", name);
    material->SetColor("_Color", color);
    return material;
}

// The list is built on the first call and shared by the props from then on, so recolouring an
// entry shows on each prop that uses it. The index is not checked. Entries have to keep the order
// of MaterialIndex, with the two further pencil colours last, reached as kPencilA + 1 and kPencilA
// + 2.
const MaterialPtr& Material(int index) {
    static const std::vector<MaterialPtr> all = {
        Colored("prop_cactus", {0.35f, 0.68f, 0.32f, 1.0f}), Colored("prop_book", {0.25f, 0.45f, 0.8f, 1.0f}),
        Colored("prop_cup", {0.95f, 0.6f, 0.25f, 1.0f}),     Colored("prop_wood", {0.85f, 0.7f, 0.45f, 1.0f}),
        Colored("prop_metal", {0.6f, 0.62f, 0.66f, 1.0f}),    Colored("prop_stapler", {0.8f, 0.2f, 0.25f, 1.0f}),
        Colored("prop_eraser", {0.95f, 0.55f, 0.65f, 1.0f}), Colored("prop_pencil_tip", {0.95f, 0.85f, 0.65f, 1.0f}),
        Colored("prop_pencil_a", {0.9f, 0.3f, 0.3f, 1.0f}),   Colored("prop_pencil_b", {0.3f, 0.6f, 0.9f, 1.0f}),
        Colored("prop_pencil_c", {0.95f, 0.8f, 0.2f, 1.0f}),
    };
    return all[static_cast<size_t>(index)];
}
enum MaterialIndex { kCactus, kBook, kCup, kWood, kMetal, kStapler, kEraser, kPencilTip, kPencilA };

GameObject& Child(GameObject& parent, const std::string& name, glm::vec3 local = glm::vec3(0.0f)) {
    auto& child = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(local);
    return child;
}

void AddMesh(GameObject& object, platform::MeshPtr mesh, const MaterialPtr& material) {
    object.AddComponent<platform::MeshFilter>(std::move(mesh));
    object.AddComponent<platform::MeshRenderer>(material);
}

// The side the track's centre lies on, seen from the prop: +1 right, -1 left.
float TowardsTrack(float side) { return side > 0.0f ? -1.0f : 1.0f; }

// The trigger is a child of the root but is placed in world space, raised by half its height so
// that an upright box stands on TriggerPosition. The root's scale has to be set before this call,
// because the box size is worked out from it.
AnimationTrigger& BuildTrigger(GameObject& root, const PropPlace& place) {
    auto& object = Child(root, PropNames::Trigger);
    object.GetTransform().SetPositionAndRotation(place.TriggerPosition + glm::vec3(0.0f, kTriggerHeight * 0.5f, 0.0f),
                                                 place.TriggerRotation);
    // Measured in the world whatever the prop's scale.
    const glm::vec3 scale = root.GetTransform().LocalScale();
    auto& box = object.AddComponent<platform::physics::BoxCollider>();
    box.IsTrigger = true;
    // The root's scale multiplies the size back: at scale 2 on a track 7 wide the box is 3.5 by 1
    // by 0.5 locally and 7 by 2 by 1 in the world. The scale must not be zero; PropLimits keeps a
    // document's value at 0.2 or more.
    box.Size = glm::vec3(place.TrackWidth, kTriggerHeight, kTriggerDepth) / scale;
    return object.AddComponent<AnimationTrigger>();
}

// A cactus trunk: blend shape 0 grows it from a squat bud (weight 0) to its full size (100).
platform::MeshPtr CactusStageMesh(float radius, float height) {
    platform::meshes::MeshBuilder b;
    b.PrismSide(radius, 0.0f, height, 8, 0.0f, true);
    b.Cap(height, radius, 8, 0.0f, {0, 1, 0});
    platform::MeshPtr mesh = b.Finish("CactusStage");
    const std::vector<glm::vec3> grown = mesh->Vertices();
    std::vector<glm::vec3> bud(grown.size()), delta(grown.size());
    for (size_t i = 0; i < grown.size(); ++i) {
        // For a trunk 0.7 high the bud is 0.105 high and the top's delta is 0.595, so full weight
        // brings back exactly the grown shape.
        bud[i] = grown[i] * glm::vec3(0.5f, 0.15f, 0.5f);
        delta[i] = grown[i] - bud[i];
    }
    mesh->SetVertices(std::move(bud));
    mesh->AddBlendShape("grow", std::move(delta));
    return mesh;
}

// The stages share one spot, each 0.06 larger in radius and 0.45 taller than the one before: three
// stages are 0.7, 1.15 and 1.6 high. SpeedList gets one equal entry per stage.
void BuildCactus(GameObject& root, const PropItemDesc& desc, CactusBlendshapesAnimationDesc anim) {
    std::vector<platform::SkinnedMeshRenderer*> stages;
    for (int k = 0; k < desc.Stages; ++k) {
        auto& stage = Child(root, "stage_" + std::to_string(k));
        auto& renderer = stage.AddComponent<platform::SkinnedMeshRenderer>(CactusStageMesh(0.22f + 0.06f * k, 0.7f + 0.45f * k));
        renderer.SetSharedMaterial(Material(kCactus));
        stages.push_back(&renderer);
    }
    anim.SpeedList.assign(static_cast<size_t>(desc.Stages), desc.Speed > 0.0f ? desc.Speed : kDefaultCactusSpeed);
    auto& cactus = root.AddComponent<CactusBlendshapesAnimation>(anim);
    cactus.SetStages(stages);
}

// The body starts kinematic, so the prop stands still until its play turns the body dynamic.
platform::physics::Rigidbody& AddBody(GameObject& object, glm::vec3 size, float mass = 1.0f) {
    auto& body = object.AddComponent<platform::physics::Rigidbody>(
        platform::physics::RigidbodyDesc{.Mass = mass, .AngularDrag = 0.5f, .IsKinematic = true});
    object.AddComponent<platform::physics::BoxCollider>().Size = size;
    return body;
}

// A document's force is used as written, whichever side the prop is on; only the fallback is
// chosen to face the track.
glm::vec3 Push(const PropItemDesc& desc, const PropPlace& place, glm::vec3 fallback) {
    return place.Rotation * desc.Force.value_or(fallback);
}

void BuildFalling(GameObject& root, const PropItemDesc& desc, const PropPlace& place, FallingObjectDesc anim) {
    const glm::vec3 size(0.9f, 1.3f, 0.25f);  // a book standing on its edge
    auto& book = Child(root, PropNames::Body, {0.0f, size.y * 0.5f, 0.0f});
    // After the quarter turn the book's 0.25 thickness lies across the track, so a sideways push
    // tips it over its thin side.
    book.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    AddMesh(book, platform::meshes::Box(size), Material(kBook));
    auto& body = AddBody(book, size);
    const float dir = TowardsTrack(place.Side);
    anim.ForceMode = platform::physics::ForceMode::Impulse;
    anim.ForceVector = Push(desc, place, {dir * kPushImpulse, 1.0f, 0.0f});
    // The torque tips the top the same way as the default push: with dir +1, a negative turn about
    // z carries the up axis towards +x.
    anim.TorqueVector = place.Rotation * glm::vec3(0.0f, 0.0f, -dir * 0.6f);
    auto& falling = root.AddComponent<FallingObject>(anim);
    falling.SetBody(&body);
}

void BuildCup(GameObject& root, const PropItemDesc& desc, const PropPlace& place, CupWithPencilsDesc anim) {
    const float radius = 0.35f, height = 0.8f;
    auto& cup = Child(root, PropNames::Body, {0.0f, height * 0.5f, 0.0f});
    AddMesh(cup, platform::meshes::Cylinder(radius, height, 16), Material(kCup));
    auto& body = AddBody(cup, {radius * 2.0f, height, radius * 2.0f});
    std::vector<platform::physics::Rigidbody*> pencils;
    const pencil::PencilMeshDesc shape{.Radius = 0.06f, .BodyLength = 0.7f, .TipLength = 0.15f};
    for (int i = 0; i < 3; ++i) {
        const float angle = glm::radians(120.0f * static_cast<float>(i));
        // Tip up, standing in the cup with their tops inside it.
        auto& p = Child(cup, "pencil_" + std::to_string(i), {std::cos(angle) * 0.15f, -0.1f, std::sin(angle) * 0.15f});
        auto& model = Child(p, "model", {0.0f, 0.45f, 0.0f});
        model.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(1, 0, 0)));
        model.AddComponent<platform::MeshFilter>(pencil::BuildPencilMesh(shape));
        model.AddComponent<platform::MeshRenderer>().SetSharedMaterials({Material(kPencilA + i), Material(kPencilTip)});
        // The pencil boxes overlap the cup's solid box, so with collisions on they would push
        // against the cup as soon as it turned dynamic.
        auto& pencilBody = p.AddComponent<platform::physics::Rigidbody>(
            platform::physics::RigidbodyDesc{.Mass = 0.2f, .IsKinematic = true, .DetectCollisions = false});
        auto& box = p.AddComponent<platform::physics::BoxCollider>();
        // The box spans the whole pencil: twice the 0.06 radius across, and 0.7 of body plus 0.15
        // of tip in length.
        box.Size = {0.12f, 0.85f, 0.12f};
        box.Center = {0.0f, 0.0f, 0.0f};
        pencils.push_back(&pencilBody);
    }
    const float dir = TowardsTrack(place.Side);
    anim.ForceMode = platform::physics::ForceMode::Impulse;
    anim.ForceVector = Push(desc, place, {dir * kPushImpulse, 0.0f, 0.0f});
    // Half the height, counted from the cup's centre, is the level of its rim at scale 1.
    anim.ForceVerticalOffset = height * 0.5f;
    // The pencils stand at a local height of -0.1, so they rise by 0.4. The rise takes 0.25
    // seconds, inside the default PencilsMoveDelay of 0.3.
    anim.PencilsMoveOffset = 0.3f;
    anim.PencilsMoveDuration = 0.25f;  // risen before they are let go
    auto& cupProp = root.AddComponent<CupWithPencils>(anim);
    cupProp.SetBody(&body);
    cupProp.SetPencils(pencils);
}

void BuildRotating(GameObject& root, const PropItemDesc& desc, RotatingObjectDesc anim) {
    auto& hub = Child(root, "hub", {0.0f, 0.3f, 0.0f});
    AddMesh(hub, platform::meshes::Cylinder(0.12f, 0.6f, 12), Material(kMetal));
    // The ruler's underside is at 0.64 - 0.03 = 0.61, just clear of the hub's top at 0.6. Only the
    // ruler is handed over to spin; the hub stays still.
    auto& spinner = Child(root, PropNames::Moving, {0.0f, 0.64f, 0.0f});
    AddMesh(spinner, platform::meshes::Box({2.4f, 0.06f, 0.3f}), Material(kWood));  // a ruler
    anim.Speed = desc.Speed > 0.0f ? desc.Speed : kDefaultSpinSpeed;
    root.AddComponent<RotatingObject>(anim).SetMovingTransform(&spinner.GetTransform());
}

void BuildStapler(GameObject& root, const PropPlace& place, StaplerDesc anim) {
    // It waits off the track's side and slides in to where the document put it.
    auto& stapler = Child(root, "stapler", {-TowardsTrack(place.Side) * 3.0f, 0.0f, 0.0f});
    auto& base = Child(stapler, "base", {0.0f, 0.06f, 0.0f});
    AddMesh(base, platform::meshes::Box({0.45f, 0.12f, 1.4f}), Material(kMetal));
    auto& jaw = Child(stapler, "jaw", {0.0f, 0.2f, 0.65f});  // hinged at the far end
    jaw.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(35.0f, 0.0f, 0.0f))));
    // The model is shifted back by the jaw's own 0.65, so the jaw turns about its far end and,
    // once shut, lies centred over the base.
    auto& jawMesh = Child(jaw, "jaw_model", {0.0f, 0.05f, -0.65f});
    AddMesh(jawMesh, platform::meshes::Box({0.5f, 0.16f, 1.4f}), Material(kStapler));
    // The target sits at the root's origin, so the slide ends at the prop's own place.
    auto& target = Child(root, PropNames::Target);
    anim.TargetAngle = glm::vec3(0.0f);
    anim.MoveDuration = 0.5f;
    // The snap starts 0.1 seconds after the 0.5 second slide has ended, and the jaw is shut at
    // 0.75 seconds.
    anim.MoveDelay = 0.6f;
    anim.AnimDuration = 0.15f;
    // The part that gets hidden is the stapler child, not the root, so the root's component and
    // the trigger stay active while it waits.
    root.AddComponent<Stapler>(anim).SetParts(&stapler.GetTransform(), &target.GetTransform(), &jaw.GetTransform());
}

void BuildMoving(GameObject& root, const PropItemDesc& desc) {
    auto& eraser = Child(root, PropNames::Moving, {0.0f, 0.3f, 0.0f});
    AddMesh(eraser, platform::meshes::Box({0.6f, 0.3f, 0.9f}), Material(kEraser));
    MovingObjectDesc anim;
    // MaxHeight is a local height, not a distance, so the resting 0.3 is added: a Height of 1 puts
    // the top at 1.3.
    anim.MaxHeight = 0.3f + desc.Height;
    anim.CycleDuration = desc.Duration;
    root.AddComponent<MovingObject>(anim).SetMovingTransform(&eraser.GetTransform());
}

// Desc has to offer SoundName and SoundDelay. An empty sound in the document falls back to the
// kind's own.
template <class Desc>
Desc WithSound(const PropItemDesc& desc) {
    Desc anim;
    anim.SoundName = desc.Sound.empty() ? std::string(DefaultSound(desc.Kind)) : desc.Sound;
    anim.SoundDelay = desc.SoundDelay;
    return anim;
}

}  // namespace

GameObject& BuildProp(GameObject& parent, const PropItemDesc& desc, const PropPlace& place) {
    auto& root = Child(parent, "prop_" + std::string(ToString(desc.Kind)));
    root.GetTransform().SetPositionAndRotation(place.Position, place.Rotation);
    root.GetTransform().SetLocalScale(glm::vec3(desc.Scale));
    // A low stand under the prop: what it falls onto beside the track, and what it stands on.
    // Its top a little above the ground's, so the two never fight over a pixel.
    auto& stand = Child(root, "stand", {0.0f, kStandLift - kStandHeight * 0.5f, 0.0f});
    stand.AddComponent<platform::physics::BoxCollider>().Size = glm::vec3(kStandSize, kStandHeight, kStandSize);
    AddMesh(stand, platform::meshes::Box(glm::vec3(kStandSize, kStandHeight, kStandSize)), Material(kWood));
    if (desc.Kind == PropKind::Moving) {
        BuildMoving(root, desc);
        return root;
    }
    AnimationTrigger& trigger = BuildTrigger(root, place);
    BaseObjectWithAnimation* prop = nullptr;
    switch (desc.Kind) {
        case PropKind::Cactus: BuildCactus(root, desc, WithSound<CactusBlendshapesAnimationDesc>(desc)); break;
        case PropKind::Falling: BuildFalling(root, desc, place, WithSound<FallingObjectDesc>(desc)); break;
        case PropKind::Cup: BuildCup(root, desc, place, WithSound<CupWithPencilsDesc>(desc)); break;
        case PropKind::Rotating: BuildRotating(root, desc, WithSound<RotatingObjectDesc>(desc)); break;
        case PropKind::Stapler: BuildStapler(root, place, WithSound<StaplerDesc>(desc)); break;
        case PropKind::Moving: break;
    }
    // Looking up the base class works for whichever component the switch added, provided the
    // builder put it on the root itself.
    prop = root.GetComponent<BaseObjectWithAnimation>();
    if (prop) prop->SetTrigger(&trigger);
    return root;
}

}  // namespace game::props
