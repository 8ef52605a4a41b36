/*
 * Builds skin models out of primitive meshes and registers one builder per look. Registration only
 * stores closures; a model's objects, materials and components are made when a closure is run on a
 * root object. A frame ends with a PictureModel and a decoration with a DecorationModel, each
 * handed the child objects it works with after those are built. The covers that animate share one
 * controller graph, which is parsed once.
 */
#include "meta/gallery/slots/skin_templates.h"

#include "game/utils/highlight.h"
#include "meta/gallery/slots/decoration_model.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"

namespace meta {

namespace {

constexpr float kCanvas = 2.0f;  // the picture's side in world units

platform::MaterialPtr Colored(const std::string& name, glm::vec4 color) {
    auto material = std::make_shared<platform::Material>("Standard", name);
    material->SetColor("_Color", color);
    return material;
}

// The position is local to the parent. The part is returned so that the caller can add more to it,
// as the frame does with its cover.
platform::GameObject& Part(platform::GameObject& parent, const char* name, platform::MeshPtr mesh,
                           platform::MaterialPtr material, glm::vec3 position) {
    platform::GameObject& part = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(position);
    part.AddComponent<platform::MeshFilter>(std::move(mesh));
    part.AddComponent<platform::MeshRenderer>(std::move(material));
    return part;
}

}  // namespace

// Parsed at the first call and then shared. A parse failure is remembered as a null pointer too,
// so the error is logged once and not for each frame built.
std::shared_ptr<const platform::anim::AnimatorController> CoverGraph() {
    static const auto graph = [] {
        std::string error;
        auto parsed = platform::anim::ParseController(R"({
          "name": "Cover",
          "parameters": [{"name": "Unlock", "type": "Trigger"}],
          "layers": [{
            "defaultState": "closed",
            "states": [{"name": "closed"}, {"name": "uncovering", "clipLength": 2.5}, {"name": "open"}],
            "transitions": [
              {"from": "closed", "to": "uncovering", "conditions": [{"mode": "Trigger", "parameter": "Unlock"}]},
              {"from": "uncovering", "to": "open", "hasExitTime": true, "exitTime": 1.0}
            ]
          }]
        })", &error);
        if (!parsed) platform::Log::Error(platform::Str("The cover's animation cannot be read: ", error));
        return parsed ? std::make_shared<const platform::anim::AnimatorController>(*parsed) : nullptr;
    }();
    return graph;
}

// The root itself gets only the PictureModel; bars, canvas, cover and button point are children,
// so the whole frame moves with the root. The front faces negative z: canvas at -0.01, cover at
// -0.02.
void BuildFrame(platform::GameObject& root, const SkinLook& look, std::vector<PictureModelSettings> settings) {
    const float bar = 0.18f * look.Size;
    const float depth = 0.12f;
    // For Size 1 the bar is 0.18 wide and the outer width is 2 + 0.36 = 2.36. Size thickens only
    // the bars and studs; the opening stays 2 by 2.
    const float outer = kCanvas + 2.0f * bar;
    auto frameMaterial = Colored(look.Key + "_frame", look.Color);
    platform::GameObject& frame = root.GetEngine().CreateGameObject("Frame", &root.GetTransform());
    // Distance from the centre to the middle line of a bar. For Size 1 it is 1 + 0.09 = 1.09, so
    // the bar's inner side lies at 1.0, right on the canvas edge.
    const float edge = kCanvas * 0.5f + bar * 0.5f;
    Part(frame, "Top", platform::meshes::Box({outer, bar, depth}), frameMaterial, {0.0f, edge, 0.0f});
    Part(frame, "Bottom", platform::meshes::Box({outer, bar, depth}), frameMaterial, {0.0f, -edge, 0.0f});
    // The side bars are only as tall as the canvas because the top and bottom bars run the full
    // outer width and already fill the corners.
    Part(frame, "Left", platform::meshes::Box({bar, kCanvas, depth}), frameMaterial, {-edge, 0.0f, 0.0f});
    Part(frame, "Right", platform::meshes::Box({bar, kCanvas, depth}), frameMaterial, {edge, 0.0f, 0.0f});
    // Corner studs in the accent colour tell the skins apart at a glance.
    auto studMaterial = Colored(look.Key + "_stud", look.Accent);
    for (const glm::vec3 corner : {glm::vec3(-edge, edge, -depth * 0.5f), glm::vec3(edge, edge, -depth * 0.5f),
                                   glm::vec3(-edge, -edge, -depth * 0.5f), glm::vec3(edge, -edge, -depth * 0.5f)})
        Part(frame, "Stud", platform::meshes::Sphere(bar * 0.7f, 12, 8), studMaterial, corner);

    // An empty object holds the canvas, so the model gets a picture root apart from the renderer
    // that shows the picture.
    platform::GameObject& picture = root.GetEngine().CreateGameObject("Picture", &root.GetTransform());
    platform::GameObject& canvas = Part(picture, "Canvas", platform::meshes::Quad(kCanvas, kCanvas),
                                        Colored(look.Key + "_canvas", {1.0f, 1.0f, 1.0f, 1.0f}), {0.0f, 0.0f, -0.01f});

    // Lies 0.01 in front of the canvas, so the two quads do not share a plane and flicker. The
    // factor darkens the accent but keeps its alpha: 0.9 becomes 0.72.
    platform::GameObject& cover = Part(root, "Cover", platform::meshes::Quad(kCanvas, kCanvas),
                                       Colored(look.Key + "_cover", look.Accent * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f)),
                                       {0.0f, 0.0f, -0.02f});
    auto& highlight = cover.AddComponent<game::Highlight>(0);
    // Stays null for a look without an animated cover, and is passed to the model as null.
    platform::anim::Animator* animator = nullptr;
    if (look.AnimatedCover) animator = &cover.AddComponent<platform::anim::Animator>(CoverGraph());

    platform::GameObject& uiPoint = root.GetEngine().CreateGameObject("UiPoint", &root.GetTransform());
    // Below the lower bar and a little in front: for Size 1 at y = -(1 + 0.18 + 0.3) = -1.48.
    uiPoint.GetTransform().SetLocalPosition({0.0f, -(kCanvas * 0.5f + bar + 0.3f), -0.1f});

    PictureModelDesc desc;
    desc.Settings = std::move(settings);
    desc.MaterialIndex = 0;
    auto& model = root.AddComponent<PictureModel>(std::move(desc));
    PictureModelParts parts;
    parts.Renderer = canvas.GetComponent<platform::MeshRenderer>();
    parts.Highlight = &highlight;
    parts.PictureRoot = &picture;
    parts.CloseRoot = &cover;
    parts.UiPoint = &uiPoint;
    parts.CoverAnimator = animator;
    model.SetParts(parts);
}

// Stacks the shapes upwards from y = 0. The variable top holds the height reached so far, and each
// case must raise it to the top of its last shape, since the button point is placed from it.
void BuildDecoration(platform::GameObject& root, const SkinLook& look) {
    const float h = look.Size;
    auto body = Colored(look.Key + "_body", look.Color);
    auto accent = Colored(look.Key + "_accent", look.Accent);
    Part(root, "Plinth", platform::meshes::Box({0.8f, 0.2f, 0.8f}), accent, {0.0f, 0.1f, 0.0f});
    float top = 0.2f;
    switch (look.Shape) {
        case SkinShape::Vase:
            // For h = 1 the body spans 0.2 to 0.9 and the neck 0.85 to 1.25. The neck sinks 0.05
            // into the sphere so that no gap shows, and top ends at 1.25.
            Part(root, "Body", platform::meshes::Sphere(0.35f * h, 16, 12), body, {0.0f, top + 0.35f * h, 0.0f});
            Part(root, "Neck", platform::meshes::Cylinder(0.12f * h, 0.4f * h, 12), body, {0.0f, top + 0.85f * h, 0.0f});
            top += 1.05f * h;
            break;
        case SkinShape::Plant:
            // The pot has a fixed size; only the leaves scale. For h = 1 they are centred at 1.0
            // with radius 0.45, which puts top at 1.45.
            Part(root, "Pot", platform::meshes::Cylinder(0.25f, 0.4f, 12), accent, {0.0f, top + 0.2f, 0.0f});
            Part(root, "Leaves", platform::meshes::Sphere(0.45f * h, 16, 12), body, {0.0f, top + 0.4f + 0.4f * h, 0.0f});
            top += 0.4f + 0.85f * h;
            break;
        case SkinShape::Statue:
            // For h = 1 the base ends at 0.8, where the head begins, and top is 1.3.
            Part(root, "Base", platform::meshes::Box({0.5f, 0.6f * h, 0.5f}), body, {0.0f, top + 0.3f * h, 0.0f});
            Part(root, "Head", platform::meshes::Sphere(0.25f * h, 16, 12), body, {0.0f, top + 0.85f * h, 0.0f});
            top += 1.1f * h;
            break;
        case SkinShape::Column:
        // RegisterSkinTemplates sends frames to BuildFrame, so this label matters only to a direct
        // call, which gets a column.
        case SkinShape::Frame:
            Part(root, "Shaft", platform::meshes::Cylinder(0.22f, 2.2f * h, 16), body, {0.0f, top + 1.1f * h, 0.0f});
            Part(root, "Capital", platform::meshes::Box({0.6f, 0.18f, 0.6f}), accent, {0.0f, top + 2.2f * h + 0.09f, 0.0f});
            top += 2.2f * h + 0.18f;
            break;
    }
    platform::GameObject& uiPoint = root.GetEngine().CreateGameObject("UiPoint", &root.GetTransform());
    uiPoint.GetTransform().SetLocalPosition({0.0f, top + 0.3f, 0.0f});
    root.AddComponent<DecorationModel>().SetParts(&uiPoint);
}

// The closures capture by value because they can run long after the caller's vectors are gone.
// Each frame closure keeps its own settings and passes a copy to each build, so one template can
// be built many times.
void RegisterSkinTemplates(platform::TemplateRegistry& templates, const std::vector<SkinLook>& looks,
                           const std::vector<PictureModelSettings>& frameSettings) {
    for (const SkinLook& look : looks) {
        if (look.Shape == SkinShape::Frame)
            templates.Register(look.Key, [look, frameSettings](platform::GameObject& root) { BuildFrame(root, look, frameSettings); });
        else
            templates.Register(look.Key, [look](platform::GameObject& root) { BuildDecoration(root, look); });
    }
}

}  // namespace meta
