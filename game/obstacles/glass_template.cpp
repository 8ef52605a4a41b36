/*
 * Builds a glass pane and its splinter effect in code and registers both as templates.
 * BuildGlassPane hangs the pane, the trigger zone with its visible mark and the shot point under
 * the holder, then adds the Glass and hands it pointers to them through SetParts. The Glass finds
 * its effect by the key under which RegisterGlassTemplates files BuildFx, so registration has to
 * come before the first shattering.
 */
#include "game/obstacles/glass_template.h"

#include <memory>

#include "game/obstacles/fx_controller.h"
#include "game/obstacles/glass_trigger.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template_registry.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"

namespace game {

namespace {

// The pane's colour comes from its colour type at initialisation; these give the look.
std::shared_ptr<platform::Material> SeeThrough(const char* name, glm::vec4 color) {
    auto material = std::make_shared<platform::Material>("Standard", name);
    material->SetColor("_Color", color);
    material->SetColor("_ColorBack", color);
    material->SetTransparent(true);
    return material;
}

// One material, made at first use and shared by the panes built here. The pane and zone materials
// are made afresh for each holder, so colouring one pane does not tint another.
const std::shared_ptr<platform::Material>& CrossSectionMaterial() {
    static const auto m = SeeThrough("glass_cut", {0.92f, 0.97f, 1.0f, 0.8f});
    return m;
}

std::shared_ptr<const platform::physics::CollisionMesh> Collision(const platform::Mesh& mesh) {
    auto out = std::make_shared<platform::physics::CollisionMesh>();
    out->Vertices = mesh.Vertices();
    out->Indices = mesh.AllTriangles();
    return out;
}

void BuildFx(platform::GameObject& root) {
    auto& particles = root.AddComponent<platform::ParticleSystem>();
    // Stays still until the shattering plays it through FxController.
    particles.Main().PlayOnAwake = false;
    particles.Main().Loop = false;
    particles.Main().Duration = 0.4f;
    particles.Main().StartLifetime = platform::MinMaxFloat{0.4f};
    particles.Main().StartSpeed = platform::MinMaxFloat{3.0f};
    particles.Main().StartSize = platform::MinMaxFloat{0.08f};
    particles.Main().GravityModifier = 1.0f;
    // With no steady rate the splinters come from the burst alone. At speed 3 for 0.4 seconds they
    // travel about 1.2, gravity aside.
    particles.Emission().RateOverTime = 0.0f;
    particles.Emission().Bursts = {platform::ParticleBurst{0.0f, 24, 1, 0.01f}};
    particles.Shape().Shape = platform::ParticleShapeType::Sphere;
    particles.Shape().Radius = 0.3f;
    particles.SetSharedMaterial(SeeThrough("glass_splinters", {0.9f, 0.95f, 1.0f, 0.9f}));
    root.AddComponent<FxController>().SetParticleSystem(&particles);
}

}  // namespace

Glass& BuildGlassPane(platform::GameObject& holder, const GlassDesc& desc, const GlassPaneShape& shape) {
    platform::Engine& engine = holder.GetEngine();
    // A name the holder was already given is kept.
    if (holder.Name().empty() || holder.Name() == "GameObject") holder.SetName("glass");

    auto& pane = engine.CreateGameObject("pane", &holder.GetTransform());
    // Raised by half its height so that the lower edge meets the holder's origin: a pane 1.6 high
    // has its centre at 0.8.
    pane.GetTransform().SetLocalPosition(glm::vec3(0.0f, shape.Size.y * 0.5f, 0.0f));
    const platform::MeshPtr mesh = platform::meshes::Box(glm::vec3(shape.Size.x, shape.Size.y, shape.Thickness));
    pane.AddComponent<platform::MeshFilter>(mesh);
    auto& glassRenderer = pane.AddComponent<platform::MeshRenderer>(SeeThrough("glass", {1.0f, 1.0f, 1.0f, 0.45f}));
    auto& paneCollider = pane.AddComponent<platform::physics::MeshCollider>();
    paneCollider.Convex = true;
    paneCollider.SetMesh(Collision(*mesh));

    auto& zone = engine.CreateGameObject("trigger", &holder.GetTransform());
    zone.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, -shape.TriggerDistance));
    auto& box = zone.AddComponent<platform::physics::BoxCollider>();
    box.IsTrigger = true;
    // Centred half its height up, the box spans 0 to 1 above the zone's origin.
    box.Center = glm::vec3(0.0f, 0.5f, 0.0f);
    box.Size = glm::vec3(shape.Size.x, 1.0f, shape.TriggerDepth);
    auto& trigger = zone.AddComponent<GlassTrigger>();
    auto& mark = engine.CreateGameObject("trigger_mark", &zone.GetTransform());
    // The mark is 0.02 thick and so spans 0.005 to 0.025, which keeps its underside from sharing a
    // plane with the track.
    mark.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.015f, 0.0f));
    mark.AddComponent<platform::MeshFilter>(platform::meshes::Box(glm::vec3(shape.Size.x, 0.02f, shape.TriggerDepth)));
    auto& zoneRenderer = mark.AddComponent<platform::MeshRenderer>(SeeThrough("glass_trigger", {1.0f, 1.0f, 1.0f, 0.35f}));

    auto& shot = engine.CreateGameObject("shot_point", &holder.GetTransform());
    shot.GetTransform().SetLocalPosition(glm::vec3(0.0f, shape.Size.y * 0.5f, 0.0f));

    // The Glass sits on the holder and not on the pane, because shattering destroys the pane or
    // switches it off while the Glass still has pieces and strips to keep.
    auto& glass = holder.AddComponent<Glass>(desc);
    GlassParts parts;
    parts.Pane = &pane;
    parts.GlassRenderer = &glassRenderer;
    parts.TriggerRenderer = &zoneRenderer;
    parts.Trigger = &trigger;
    parts.ShotPoint = &shot.GetTransform();
    parts.CrossSection = CrossSectionMaterial();
    parts.FxPrefab = GlassTemplateKeys::Fx;
    glass.SetParts(std::move(parts));
    return glass;
}

void RegisterGlassTemplates(platform::TemplateRegistry& templates) {
    templates.Register(GlassTemplateKeys::Pane, [](platform::GameObject& root) { BuildGlassPane(root, GlassDesc{}); });
    templates.Register(GlassTemplateKeys::Fx, [](platform::GameObject& root) { BuildFx(root); });
}

}  // namespace game
