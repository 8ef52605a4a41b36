/*
 * Turns level documents into templates and, when such a template is instantiated, into the whole
 * object tree of a level. RegisterLevelTemplates reads and parses each document and registers a
 * builder that keeps the parsed description; BuildLevel later walks that description. Everything
 * along the track is placed through TrackFrames, which maps a distance to a point and a heading,
 * so straight and curved levels share the same builders. QuelmoLevelInfo is added once the start
 * and finish points exist, because its description holds their handles, and the colouring manager
 * and glass panes are connected to it afterwards.
 */
#include "game/level/level_builder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include <glm/gtc/quaternion.hpp>

#include "game/coloring/coloring_manager.h"
#include "game/items/apply_color_level_item.h"
#include "game/items/bonus_pencil_level_item.h"
#include "game/items/coin_level_item.h"
#include "game/items/finish_trigger.h"
#include "game/items/key_level_item.h"
#include "game/items/pencil_case_item.h"
#include "game/level/game_templates.h"
#include "game/obstacles/glass_template.h"
#include "game/level/quelmo_level_info.h"
#include "game/level/squad_services.h"
#include "game/level/track_looks.h"
#include "game/pencil/pencil_layers.h"
#include "game/props/prop_templates.h"
#include "platform/assets/asset_store.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template_registry.h"
#include "platform/log/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/spline/spline_container.h"

namespace game {

namespace {

constexpr float kSegmentLength = 10.0f;  // ground and borders come in pieces, so the physics grid holds them
constexpr float kBorderThickness = 0.5f;
constexpr float kBorderHeight = 1.0f;
constexpr float kGroundThickness = 0.2f;
// The squad's end point lies 3 units past the finish line and the picture 9 past it, which leaves
// 6 units between them. BuildTrack counts the picture offset in the ground length.
constexpr float kFinishPointOffset = 3.0f;
constexpr float kPictureOffset = 9.0f;
// Centre height of coins and keys. It falls inside the band from 0.25 to 1.15 that a pencil's
// trigger covers, so a change here has to stay within reach of that box.
constexpr float kItemHeight = 0.5f;

// Makes a new material on each call. The accessors below keep theirs in a static, so all objects
// of one kind share a single material.
std::shared_ptr<platform::Material> ColoredMaterial(const char* name, glm::vec4 color) {
    auto material = std::make_shared<platform::Material>("Standard", name);
    material->SetColor("_Color", color);
    return material;
}

// The pencil case body uses this material too, so a new border colour also recolours the case.
const std::shared_ptr<platform::Material>& BorderMaterial() {
    static const auto m = ColoredMaterial("border", {0.55f, 0.6f, 0.7f, 1.0f});
    return m;
}
const std::shared_ptr<platform::Material>& ObstacleMaterial() {
    static const auto m = ColoredMaterial("obstacle", {0.85f, 0.3f, 0.3f, 1.0f});
    return m;
}
const std::shared_ptr<platform::Material>& CoinMaterial() {
    static const auto m = ColoredMaterial("coin", {1.0f, 0.82f, 0.2f, 1.0f});
    return m;
}
const std::shared_ptr<platform::Material>& KeyMaterial() {
    static const auto m = ColoredMaterial("key", {0.95f, 0.75f, 0.25f, 1.0f});
    return m;
}
const std::shared_ptr<platform::Material>& FinishMaterial() {
    static const auto m = ColoredMaterial("finish", {0.15f, 0.15f, 0.15f, 1.0f});
    return m;
}

void AddMesh(platform::GameObject& object, platform::MeshPtr mesh, const std::shared_ptr<platform::Material>& material) {
    object.AddComponent<platform::MeshFilter>(std::move(mesh));
    object.AddComponent<platform::MeshRenderer>(material);
}

// Gives the rotation that points +z along the track. The direction must be neither zero nor
// vertical, which TrackFrames ensures by flattening its tangents.
glm::quat Heading(glm::vec3 forward) {
    return glm::quatLookAtLH(glm::normalize(forward), glm::vec3(0.0f, 1.0f, 0.0f));
}

// The track's frame by distance: along the spline when there is one, else straight on +z.
class TrackFrames {
public:
    explicit TrackFrames(const platform::spline::SplineContainer* spline) : m_spline(spline) {}

    // On a straight track only Point is filled in and the frame's default directions stand. On a
    // curve the heading follows the spline at that distance.
    TrackFrame At(float distance) const {
        TrackFrame frame;
        if (!m_spline) {
            frame.Point = glm::vec3(0.0f, 0.0f, distance);
            return frame;
        }
        const float length = m_spline->GetLength();
        // On a curve 100 units long, a distance of 109 is evaluated at 100 and then carried 9
        // units on along the last heading. A negative distance is held at the first knot, while a
        // straight track simply continues behind the start.
        const float d = std::clamp(distance, 0.0f, length);
        frame.Point = m_spline->EvaluatePositionAtDistance(d);
        glm::vec3 tangent = m_spline->EvaluateTangentAtDistance(d);
        // Dropping the vertical part keeps placed objects upright. If almost nothing remains, the
        // default forward is kept, because normalising a zero vector would give invalid numbers.
        tangent.y = 0.0f;
        if (glm::length(tangent) > 1e-6f) frame.Forward = glm::normalize(tangent);
        // Past the end the track goes on straight.
        if (distance > length) frame.Point += frame.Forward * (distance - length);
        // Forward turned a quarter in the ground plane: +z gives +x, and +x gives -z. It has unit
        // length because Forward is flat and normalised, so side offsets are true track units,
        // positive to the right.
        frame.Right = glm::vec3(frame.Forward.z, 0.0f, -frame.Forward.x);
        return frame;
    }

private:
    // Not owned. The spline component belongs to the level's track object; null means a straight
    // track.
    const platform::spline::SplineContainer* m_spline;
};

// Puts a new child on the track: side is measured across it, y upward, and the object faces along
// it. The frame already holds the distance, so callers pass only the sideways part of an item's
// position.
platform::GameObject& Place(platform::GameObject& parent, const char* name, const TrackFrame& frame, float side,
                            float y = 0.0f) {
    auto& object = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    object.GetTransform().SetPositionAndRotation(frame.At(side, y), Heading(frame.Forward));
    return object;
}

void BuildTrack(platform::GameObject& parent, const LevelDesc& desc, const TrackFrames& frames, float length) {
    platform::Engine& engine = parent.GetEngine();
    const int obstacle = engine.GetLayers().NameToLayer(pencil::PencilLayers::ObstacleLayer);
    // The ground runs a little past the picture so the squad never leaves it.
    const float total = length + kPictureOffset + kSegmentLength;
    // A length of 100 gives a total of 119 and 12 + 1 = 13 pieces, centred at 0 to 120. The extra
    // piece is needed because the first is centred on the start and spends half its length behind
    // it: 12 pieces would end near 115, short of 119.
    const int segments = static_cast<int>(std::ceil(total / kSegmentLength)) + 1;
    const float halfWidth = desc.TrackWidth * 0.5f;
    // The ground reaches under both borders, so no slit opens at the edges. Each piece is 10.5
    // long for a spacing of 10.
    const glm::vec3 groundSize(desc.TrackWidth + 2.0f * kBorderThickness, kGroundThickness, kSegmentLength * 1.05f);
    const platform::MeshPtr groundMesh = TrackLooks::GroundMesh(groundSize);
    // Slot 0 is the top surface and slot 1 the sides. The mesh and this list are made once and
    // shared by all the pieces.
    const std::vector<platform::MaterialPtr> groundMaterials = {
        TrackLooks::Ground(groundSize.x, groundSize.z, kSegmentLength), TrackLooks::Side(groundSize.z, kSegmentLength)};
    for (int i = 0; i < segments; ++i) {
        const float from = static_cast<float>(i) * kSegmentLength - kSegmentLength * 0.5f;
        // The half length taken off above is added back, so piece i is centred at i times 10:
        // piece 3 starts at 25 and is centred at 30.
        const TrackFrame frame = frames.At(from + kSegmentLength * 0.5f);
        // Pieces overlap a little so a curve leaves no gaps.
        const float pieceLength = kSegmentLength * 1.05f;

        // Lowered by half its thickness, which puts the walking surface exactly at height 0. Every
        // other height in this builder counts from there.
        auto& ground = Place(parent, LevelBuilderNames::Ground, frame, 0.0f, -kGroundThickness * 0.5f);
        auto& groundBox = ground.AddComponent<platform::physics::BoxCollider>();
        // Repeats the dimensions of groundSize; change both together, or the visible ground and
        // the collider will differ.
        groundBox.Size = glm::vec3(desc.TrackWidth + 2.0f * kBorderThickness, kGroundThickness, pieceLength);
        ground.AddComponent<platform::MeshFilter>(groundMesh);
        ground.AddComponent<platform::MeshRenderer>(groundMaterials[0]).SetSharedMaterials(groundMaterials);

        for (float sign : {-1.0f, 1.0f}) {
            // For a track 6 wide the border centre is at 3 + 0.25 = 3.25, so its inner face stands
            // exactly at the track edge, at 3.
            auto& border = Place(parent, LevelBuilderNames::Border, frame, sign * (halfWidth + kBorderThickness * 0.5f),
                                 kBorderHeight * 0.5f);
            border.SetLayer(obstacle);
            // Borders share the obstacle layer with ordinary obstacles; this tag is what tells
            // them apart.
            border.SetTag(std::string(pencil::PencilLayers::BordersTag));
            auto& box = border.AddComponent<platform::physics::BoxCollider>();
            box.Size = glm::vec3(kBorderThickness, kBorderHeight, pieceLength);
            AddMesh(border, platform::meshes::Box(box.Size), BorderMaterial());
        }
    }
}

// Builds one pencil per item. BuildPencil is called directly on the placed object and not through
// the template registry, and the colour item is added on top.
void BuildPencils(platform::GameObject& parent, const LevelItemDesc& item, const TrackFrame& frame) {
    auto& object = Place(parent, GameTemplateKeys::Pencil, frame, item.At.x);
    BuildPencil(object);
    object.AddComponent<ApplyColorLevelItem>().SetColor(item.Color);
}

void BuildObstacle(platform::GameObject& parent, const LevelItemDesc& item, const TrackFrame& frame) {
    // Raised by half its height so that it stands on the ground: a size of 2 puts the centre at 1.
    // The same flag that picks the name makes the collider a trigger, which reports contact
    // without blocking.
    auto& object = Place(parent, item.Trigger ? "blade" : "obstacle", frame, item.At.x, item.Size.y * 0.5f);
    object.SetLayer(parent.GetEngine().GetLayers().NameToLayer(pencil::PencilLayers::ObstacleLayer));
    auto& box = object.AddComponent<platform::physics::BoxCollider>();
    box.Size = item.Size;
    box.IsTrigger = item.Trigger;
    AddMesh(object, platform::meshes::Box(item.Size), ObstacleMaterial());
}

void BuildGlass(platform::GameObject& parent, const LevelItemDesc& item, const TrackFrame& frame) {
    auto& object = Place(parent, "glass", frame, item.At.x);
    GlassDesc desc;
    desc.Color = item.Color;
    desc.PartSlice = item.PartSlice;
    desc.Iterations = item.Iterations;
    desc.Noize = item.Noise;
    desc.Force = item.Force;
    // The pane takes its width and height from the first two size values and its thickness from
    // the third. Unlike an obstacle, the object is placed at ground height.
    GlassPaneShape shape;
    shape.Size = glm::vec2(item.Size.x, item.Size.y);
    shape.Thickness = item.Size.z;
    BuildGlassPane(object, desc, shape);
}

void BuildCoin(platform::GameObject& parent, const LevelItemDesc& item, const TrackFrame& frame) {
    auto& object = Place(parent, "coin", frame, item.At.x, kItemHeight);
    auto& sphere = object.AddComponent<platform::physics::SphereCollider>();
    sphere.IsTrigger = true;
    // Slightly wider than the 0.3 disc drawn below, so a near miss still collects the coin.
    sphere.Radius = 0.35f;
    CoinLevelItemDesc desc;
    desc.MoneyCount = item.Money;
    object.AddComponent<CoinLevelItem>(desc);
    // The disc sits on a child so that it can be tipped a quarter turn while the coin object keeps
    // the heading of the track.
    auto& model = object.GetEngine().CreateGameObject("model", &object.GetTransform());
    model.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    AddMesh(model, platform::meshes::Cylinder(0.3f, 0.06f, 16), CoinMaterial());
}

void BuildKey(platform::GameObject& parent, const LevelItemDesc& item, const TrackFrame& frame) {
    platform::Engine& engine = parent.GetEngine();
    auto& object = Place(parent, "key", frame, item.At.x, kItemHeight);
    auto& box = object.AddComponent<platform::physics::BoxCollider>();
    box.IsTrigger = true;
    box.Size = glm::vec3(0.8f, 0.8f, 0.8f);
    std::vector<platform::GameObject*> parts;
    // Three pieces of one key: the bow, the shank and the bit.
    const glm::vec3 sizes[] = {{0.4f, 0.4f, 0.1f}, {0.1f, 0.6f, 0.1f}, {0.25f, 0.15f, 0.1f}};
    // The loop count must match the sizes array. It also sets how many parts the key item has,
    // which is the upper limit for "max_key_parts".
    for (int i = 0; i < 3; ++i) {
        auto& part = engine.CreateGameObject("key_part_" + std::to_string(i), &object.GetTransform());
        AddMesh(part, platform::meshes::Box(sizes[i]), KeyMaterial());
        // All parts start hidden, and KeyLevelItem shows the one that is needed. They are pushed
        // in collecting order, so reordering the sizes changes which piece comes first.
        part.SetActive(false);
        parts.push_back(&part);
    }
    object.AddComponent<KeyLevelItem>().SetParts(std::move(parts));
}

void BuildEpic(platform::GameObject& parent, const LevelItemDesc& item, const TrackFrame& frame) {
    platform::Engine& engine = parent.GetEngine();
    auto& object = Place(parent, "epic_pencil", frame, item.At.x);
    auto& box = object.AddComponent<platform::physics::BoxCollider>();
    box.IsTrigger = true;
    // Centred at 0.6 with a height of 1.2, so the trigger runs from the ground up to 1.2.
    box.Center = glm::vec3(0.0f, 0.6f, 0.0f);
    box.Size = glm::vec3(0.6f, 1.2f, 0.6f);
    auto& modelRoot = engine.CreateGameObject("model_root", &object.GetTransform());
    auto& placeholder = engine.CreateGameObject("temp_view_model", &object.GetTransform());
    auto& epic = object.AddComponent<BonusPencilLevelItem>();
    epic.SetColor(item.Color);
    epic.SetParts(&modelRoot.GetTransform(), &placeholder);
}

// Passes two places on the track: the prop's own, and a trigger spot at the middle of the track.
// Each has its own heading, because on a curve the track may point elsewhere at the trigger.
void BuildProp(platform::GameObject& parent, const LevelItemDesc& item, const TrackFrame& frame,
               const TrackFrame& triggerFrame, const LevelDesc& level) {
    props::PropPlace place;
    place.Position = frame.At(item.At.x);
    place.Rotation = Heading(frame.Forward);
    place.Side = item.At.x;
    place.TriggerPosition = triggerFrame.At(0.0f);
    place.TriggerRotation = Heading(triggerFrame.Forward);
    place.TrackWidth = level.TrackWidth;
    props::BuildProp(parent, item.Prop, place);
}

void BuildColoring(platform::GameObject& root, QuelmoLevelInfo& level, const LevelDesc& desc,
                   const TrackFrames& frames, float length) {
    platform::Engine& engine = root.GetEngine();
    const TrackFrame pictureFrame = frames.At(length + kPictureOffset);
    auto& coloring = Place(root, LevelBuilderNames::Coloring, pictureFrame, 0.0f);
    auto& pictureRoot = engine.CreateGameObject(LevelBuilderNames::PictureRoot, &coloring.GetTransform());
    // The picture stands upright past the finish, facing the squad.
    pictureRoot.GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.6f, 0.0f));
    auto& manager = coloring.AddComponent<ColoringManager>();
    auto& winFxObject = engine.CreateGameObject("fx_win", &coloring.GetTransform());
    auto& winFx = winFxObject.AddComponent<platform::ParticleSystem>();
    winFx.Main().PlayOnAwake = false;
    // Throws are cast from the rig's camera (the manager's own camera is left empty).
    manager.SetParts(&pictureRoot.GetTransform(), nullptr, &winFx);
    // Registers the manager with the level, through which PencilCaseItem later finds it for taps
    // and for the gun.
    level.SetColoringManager(&manager);

    // The rest builds only the case. As this function runs just for levels with colouring, a level
    // without it gets no case, whatever its PencilCase setting says.
    if (!desc.PencilCase) return;
    // One unit inside the right edge: a track 6 wide puts the case at 2.
    auto& pencilCase = Place(root, LevelBuilderNames::PencilCase, pictureFrame, desc.TrackWidth * 0.5f - 1.0f);
    // The case has two nested transforms because PencilCaseItem moves them separately: the outer
    // one travels to the centre and back, the inner one is eased to its rest pose and shrunk on
    // opening.
    auto& moving = engine.CreateGameObject("moving_root", &pencilCase.GetTransform());
    auto& animation = engine.CreateGameObject("case", &moving.GetTransform());
    // On its own layer, so a press on the case is told from a throw at the picture.
    if (const int layer = engine.GetLayers().NameToLayer(pencil::PencilLayers::PencilCaseLayer); layer >= 0)
        animation.SetLayer(layer);
    auto& caseBox = animation.AddComponent<platform::physics::BoxCollider>();
    caseBox.Size = glm::vec3(1.2f, 0.5f, 0.6f);
    caseBox.Center = glm::vec3(0.0f, 0.25f, 0.0f);
    AddMesh(animation, platform::meshes::Box(caseBox.Size), BorderMaterial());
    auto& fake = engine.CreateGameObject("fake_pencils", &animation.GetTransform());
    auto& created = engine.CreateGameObject("created_pencils", &pencilCase.GetTransform());
    created.GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.2f, 0.0f));
    // A child of the level root and not of the case, so the target stays put while the moving root
    // travels towards it.
    auto& center = Place(root, "pencil_case_center", pictureFrame, 0.0f, 1.0f);
    // The return type is spelled out because a lambda would otherwise deduce a plain value and try
    // to copy the particle system.
    auto makeFx = [&engine](platform::GameObject& parent, const char* name) -> platform::ParticleSystem& {
        auto& fxObject = engine.CreateGameObject(name, &parent.GetTransform());
        auto& fx = fxObject.AddComponent<platform::ParticleSystem>();
        fx.Main().PlayOnAwake = false;
        return fx;
    };
    PencilCaseParts parts;
    parts.FakePencilsRoot = &fake;
    parts.CreatedPencilsRoot = &created.GetTransform();
    parts.GetPencilsFx = &makeFx(pencilCase, "fx_get_pencils");
    parts.IdleFx = &makeFx(pencilCase, "fx_idle");
    parts.Animation = &animation;
    parts.MovingRoot = &moving.GetTransform();
    parts.CenterPoint = &center.GetTransform();
    pencilCase.AddComponent<PencilCaseItem>().SetParts(parts);
}

}  // namespace

void BuildLevel(platform::GameObject& root, const LevelDesc& desc) {
    platform::Engine& engine = root.GetEngine();
    root.SetName(desc.Id);

    const platform::spline::SplineContainer* spline = nullptr;
    const player::TrackCurve* curve = nullptr;
    // A curve needs at least two knots. With fewer, both pointers stay null, the track runs
    // straight and the level info gets no moving curve.
    if (desc.Curve.size() >= 2) {
        auto& track = engine.CreateGameObject(LevelBuilderNames::Track, &root.GetTransform());
        platform::spline::SplineDesc splineDesc;
        // Knots are authored flat: the first value is the sideways position and the second becomes
        // z, with height 0.
        for (const glm::vec2& knot : desc.Curve) splineDesc.Knots.push_back({glm::vec3(knot.x, 0.0f, knot.y), {}, {}});
        spline = &track.AddComponent<platform::spline::SplineContainer>(splineDesc);
        curve = &track.AddComponent<SplineTrackCurve>();
    }
    const TrackFrames frames(spline);
    // The finish line lies at the authored length, measured along the curve on a curved track.
    const float length = desc.TrackLength;

    QuelmoLevelInfoDesc levelDesc;
    auto& start = Place(root, LevelBuilderNames::StartPoint, frames.At(0.0f), 0.0f);
    levelDesc.StartPlayerPoint = start.GetHandle();
    // Lies beyond the line itself, so a squad heading for this point crosses the finish first.
    auto& finishPoint = Place(root, LevelBuilderNames::FinishPoint, frames.At(length + kFinishPointOffset), 0.0f);
    levelDesc.FinishPlayerPoint = finishPoint.GetHandle();
    levelDesc.StartPencils = desc.StartPencils;
    levelDesc.MovingCurve = curve;
    levelDesc.PencilGun = desc.PencilGun;
    auto sky = std::make_shared<platform::Material>("Skybox/Gradient", desc.Id + "_sky");
    sky->SetColor("_TopColor", glm::vec4(desc.SkyTop, 1.0f));
    sky->SetColor("_BottomColor", glm::vec4(desc.SkyBottom, 1.0f));
    levelDesc.SkyboxMaterial = sky;
    auto& disappear = engine.CreateGameObject("fx_disappear_pencils", &root.GetTransform());
    disappear.AddComponent<platform::ParticleSystem>().Main().PlayOnAwake = false;
    levelDesc.DisappearPencilsFx = disappear.GetHandle();
    // Added only now because its description needs the handles made above. The reference is used
    // again below for the colouring manager and the glasses.
    auto& level = root.AddComponent<QuelmoLevelInfo>(levelDesc);

    BuildTrack(root, desc, frames, length);

    // The level's own camera rig: a fresh one for every level, on its first camera.
    BuildCameraRig(engine.CreateGameObject(GameTemplateKeys::CameraRig, &root.GetTransform()));

    // The sun: from behind the squad's right shoulder, so the track reads bright and
    // the pencils keep a shaded side. Added to the ambient light, the ground comes out
    // close to its own colour.
    auto& sun = engine.CreateGameObject("sun", &root.GetTransform());
    sun.GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(55.0f, -30.0f, 0.0f))));
    auto& light = sun.AddComponent<platform::Light>();
    light.Intensity = 0.65f;

    // A common parent for the placed items, apart from the ground, the borders and the finish.
    auto& items = engine.CreateGameObject(LevelBuilderNames::Items, &root.GetTransform());
    for (const LevelItemDesc& item : desc.ExpandedItems()) {
        // An item's y is its distance along the track and its x the sideways offset; the builders
        // read only x, as the frame already covers y.
        const TrackFrame frame = frames.At(item.At.y);
        // There is no default case: a new kind needs its own line here, or its items are left out
        // without a message.
        switch (item.Kind) {
            case LevelItemKind::Pencils: BuildPencils(items, item, frame); break;
            case LevelItemKind::Obstacle: BuildObstacle(items, item, frame); break;
            case LevelItemKind::Coin: BuildCoin(items, item, frame); break;
            case LevelItemKind::Key: BuildKey(items, item, frame); break;
            case LevelItemKind::Epic: BuildEpic(items, item, frame); break;
            case LevelItemKind::Glass: BuildGlass(items, item, frame); break;
            // The trigger frame lies TriggerAhead before the prop: a prop at 40 with a value of 8
            // gets its trigger at 32. Near the start of a curved track the result may be negative
            // and is then held at the first knot.
            case LevelItemKind::Prop: BuildProp(items, item, frame, frames.At(item.At.y - item.Prop.TriggerAhead), desc); break;
        }
    }

    auto& finish = Place(root, LevelBuilderNames::Finish, frames.At(length), 0.0f);
    finish.AddComponent<FinishTrigger>();
    auto& line = engine.CreateGameObject("finish_line", &finish.GetTransform());
    // The box is 0.02 high and centred on the ground surface, so it shows 0.01 above it, enough to
    // be seen without forming a step.
    AddMesh(line, platform::meshes::Box(glm::vec3(desc.TrackWidth, 0.02f, 0.5f)), FinishMaterial());

    if (desc.Coloring) BuildColoring(root, level, desc, frames, length);
    // Must follow the item loop, since the panes it looks for are created there.
    level.FindGlasses();

    // The fog and highlight the shaders read.
    AddLevelLightSettings(sun, desc, sky);
}

// Returns the ids of the accepted levels in the order their documents were listed. The name check
// relies on what is registered already, so templates built in code have to be registered first; of
// two levels with the same id, the earlier one wins.
std::vector<std::string> RegisterLevelTemplates(platform::TemplateRegistry& templates,
                                                const platform::assets::AssetStore& assets) {
    std::vector<std::string> ids;
    for (const platform::assets::CatalogueEntry* entry : assets.LocationsForLabel(LevelBuilderNames::LevelLabel)) {
        // Other asset types carrying the level label are passed over without a message.
        if (entry->Type != platform::assets::AssetType::Config && entry->Type != platform::assets::AssetType::Json) continue;
        const std::string where = platform::Str("Level document '", entry->Key, "' (", entry->Path, ")");
        std::ifstream file(entry->ResolvedPath, std::ios::binary);
        if (!file) {
            // A document that cannot be read costs only its own level; the loop goes on with the
            // next.
            platform::Log::Error(where + " cannot be read");
            continue;
        }
        std::stringstream text;
        text << file.rdbuf();
        LevelDescResult result = ParseLevelDescText(text.str());
        // Errors are logged even if a level was still produced, so a document can be accepted and
        // leave messages behind. Only a result without a level is refused.
        for (const std::string& error : result.Errors) platform::Log::Error(platform::Str(where, ": ", error));
        if (!result.Level) {
            platform::Log::Error(where + " is refused: the level flow skips it");
            continue;
        }
        // A level named like a template built in code (or like another level) would
        // silently replace it.
        if (templates.Has(result.Level->Id)) {
            platform::Log::Error(platform::Str(where, " is refused: its id \"", result.Level->Id,
                                               "\" is the name of a template already registered"));
            continue;
        }
        // The builder may run long after this function has returned, and more than once, so the
        // description is moved to shared storage that the lambda keeps alive. It is const because
        // all instances of the level read the same copy.
        auto desc = std::make_shared<const LevelDesc>(std::move(*result.Level));
        ids.push_back(desc->Id);
        templates.Register(desc->Id, [desc](platform::GameObject& root) { BuildLevel(root, *desc); });
    }
    return ids;
}

}  // namespace game
