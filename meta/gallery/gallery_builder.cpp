/*
 * Builds the gallery's object tree from a GalleryDesc: the scene with its light, camera and
 * visitor reactions, then a row of rooms along x with walls, pictures, decorations and visitors.
 * The helpers create the objects and return components, which BuildGallery stores in the scene and
 * room controllers. Virtual cameras are placed under mixers, so a mixer has to exist before the
 * slots or rooms that add cameras to it. RegisterGalleryTemplates defers this work until a
 * template is built.
 */
#include "meta/gallery/gallery_builder.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "core/utils/layers.h"
#include "meta/gallery/slots/decoration_item.h"
#include "meta/gallery/slots/decoration_model.h"
#include "meta/gallery/slots/picture_item.h"
#include "meta/gallery/slots/picture_model.h"
#include "meta/gallery/slots/skin_templates.h"
#include "meta/gallery/visitors/visitor_reactions.h"
#include "meta/gallery/visitors/visitor_templates.h"
#include "meta/gallery/meta_game_controller.h"
#include "meta/gallery/room_controller.h"
#include "meta/gallery/scene_controller.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/mixing_camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template_registry.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"

namespace meta::gallery {

namespace {

using platform::GameObject;

constexpr float kRoomGap = 6.0f;
constexpr float kSkinFrameSize = 2.4f;  // the skins' frame across, bars included
constexpr float kPictureCameraDistance = 3.4f;
constexpr float kVisitorDistance = 2.2f;  // visitors stand this far from the back wall

std::shared_ptr<platform::Material> Colored(const char* name, glm::vec4 color) {
    auto material = std::make_shared<platform::Material>("Standard", name);
    material->SetColor("_Color", color);
    return material;
}

void AddMesh(GameObject& object, platform::MeshPtr mesh, std::shared_ptr<platform::Material> material) {
    object.AddComponent<platform::MeshFilter>(std::move(mesh));
    object.AddComponent<platform::MeshRenderer>(std::move(material));
}

GameObject& Child(GameObject& parent, const std::string& name, glm::vec3 local = glm::vec3(0.0f)) {
    GameObject& object = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    object.GetTransform().SetLocalPosition(local);
    return object;
}

// A virtual camera at `from` (world) looking at `to`.
platform::camera::VirtualCamera& Camera(GameObject& parent, const std::string& name, glm::vec3 from, glm::vec3 to,
                                        float fov) {
    // Parented first and then posed in world space, so the mixer's own position does not shift the
    // view. `from` and `to` must differ, since a zero vector cannot be normalised, and the line
    // between them must not be vertical, or it would be parallel to the up vector.
    GameObject& object = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    object.GetTransform().SetPositionAndRotation(
        from, glm::quatLookAtLH(glm::normalize(to - from), glm::vec3(0.0f, 1.0f, 0.0f)));
    platform::camera::VirtualCameraDesc desc;
    desc.Priority = 0;  // the gallery's brain activates its cameras by name, never by priority
    desc.FieldOfView = fov;
    return object.AddComponent<platform::camera::VirtualCamera>(desc);
}

platform::camera::MixingCamera& Mixer(GameObject& parent, const std::string& name) {
    GameObject& object = parent.GetEngine().CreateGameObject(name, &parent.GetTransform());
    platform::camera::VirtualCameraDesc desc;
    desc.Priority = 0;
    return object.AddComponent<platform::camera::MixingCamera>(desc);
}

// The slabs lie outside the room's volume, so their inner faces match Size exactly: with Size.z =
// 10 the back wall is centred at 5.05 and spans 5.0 to 5.1, and the floor's top is at y = 0. There
// is no front wall or ceiling; the cameras look in from the -z side.
void BuildWalls(GameObject& room, const GalleryRoomDesc& desc) {
    const glm::vec3 s = desc.Size;
    const auto wall = Colored("gallery_wall", glm::vec4(desc.Wall, 1.0f));
    const auto floor = Colored("gallery_floor", {0.55f, 0.42f, 0.32f, 1.0f});
    AddMesh(Child(room, "floor", {0.0f, -0.05f, 0.0f}), platform::meshes::Box({s.x, 0.1f, s.z}), floor);
    AddMesh(Child(room, "back_wall", {0.0f, s.y * 0.5f, s.z * 0.5f + 0.05f}), platform::meshes::Box({s.x, s.y, 0.1f}), wall);
    AddMesh(Child(room, "left_wall", {-s.x * 0.5f - 0.05f, s.y * 0.5f, 0.0f}), platform::meshes::Box({0.1f, s.y, s.z}), wall);
    AddMesh(Child(room, "right_wall", {s.x * 0.5f + 0.05f, s.y * 0.5f, 0.0f}), platform::meshes::Box({0.1f, s.y, s.z}), wall);
}

PictureItem& BuildFrame(GameObject& room, const GalleryDesc& gallery, const GalleryRoomDesc& roomDesc,
                        const GalleryFrameDesc& desc, platform::camera::MixingCamera& mixer) {
    const float wallZ = roomDesc.Size.z * 0.5f;
    GameObject& object = Child(room, FrameUiId(desc.Picture), {desc.At.x, desc.At.y, wallZ - 0.08f});
    // The skin is modelled at kSkinFrameSize across and scaled to the wanted size: Size 1.2 gives
    // 1.2 / 2.4 = 0.5. Depth keeps scale 1, so small and large frames stand out from the wall
    // equally.
    const float scale = desc.Size / kSkinFrameSize;
    object.GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    PictureItemDesc itemDesc;
    itemDesc.UiId = FrameUiId(desc.Picture);
    itemDesc.PictureId = desc.Picture;
    itemDesc.DefaultSkin = gallery.DefaultFrame;
    auto& slot = object.AddComponent<PictureItem>(itemDesc);
    // Taps find the slot by this collider on its own object.
    auto& collider = object.AddComponent<platform::physics::BoxCollider>();
    // In the slot's local units, so the scale above applies here too: at scale 0.5 the tap area is
    // 1.2 across, the same as the visible frame.
    collider.Size = glm::vec3(kSkinFrameSize, kSkinFrameSize, 0.2f);

    GameObject& modelRoot = Child(object, "model_root");
    GameObject& placed = Child(modelRoot, "frame");
    // Another overload, which builds the frame model on `placed`; it has to run before
    // GetComponent looks for the PictureModel below.
    BuildFrame(placed, SkinLook{}, {PictureModelSettings{desc.Picture, {1.0f, 1.0f}, {0.0f, 0.0f}}});
    // The world position, since Camera takes world points. The camera stands straight back along
    // world -z, which faces the picture only while the gallery root is not rotated. The distance
    // is the same for every frame size, so a larger picture fills more of the view.
    const glm::vec3 at = object.GetTransform().Position();
    PictureItemParts parts;
    parts.DefaultModel = placed.GetComponent<PictureModel>();
    parts.ModelRoot = &modelRoot;
    parts.Camera = &Camera(mixer.GetGameObject(), itemDesc.UiId + "_camera",
                           at - glm::vec3(0.0f, 0.0f, kPictureCameraDistance), at, 50.0f);
    slot.SetParts(parts);
    return slot;
}

DecorationItem& BuildDecor(GameObject& room, const GalleryDesc& gallery, int roomIndex, int index,
                           const GalleryDecorDesc& desc, platform::camera::MixingCamera& mixer) {
    // An exact match: any other type string is built as a vase with the Decor item type and the
    // default decor skin.
    const bool column = desc.Type == "Column";
    const std::string id = DecorUiId(desc.Type, roomIndex, index);
    GameObject& object = Child(room, id, desc.At);
    DecorationItemDesc itemDesc;
    itemDesc.UiId = id;
    itemDesc.ItemType = column ? ShopItemType::Column : ShopItemType::Decor;
    itemDesc.DefaultSkin = column ? gallery.DefaultColumn : gallery.DefaultDecor;
    auto& slot = object.AddComponent<DecorationItem>(itemDesc);
    const glm::vec3 size = column ? glm::vec3(0.8f, 3.0f, 0.8f) : glm::vec3(0.9f, 1.6f, 0.9f);
    auto& collider = object.AddComponent<platform::physics::BoxCollider>();
    collider.Size = size;
    // Raises the box by half its height so that it stands on the object's origin: a column's box
    // is centred at 1.5 and spans 0 to 3.
    collider.Center = {0.0f, size.y * 0.5f, 0.0f};

    GameObject& modelRoot = Child(object, "model_root");
    GameObject& placed = Child(modelRoot, "model");
    SkinLook look;
    look.Shape = column ? SkinShape::Column : SkinShape::Vase;
    BuildDecoration(placed, look);
    // Aims at the middle of the item, not its foot: a column standing at y = 0 is looked at from y
    // = 1.5 + 1.2 = 2.7, 4 units in front.
    const glm::vec3 at = object.GetTransform().Position() + glm::vec3(0.0f, size.y * 0.5f, 0.0f);
    DecorationItemParts parts;
    // A null model is left out, so DefaultModels holds no null entries, while the model root is
    // added either way.
    if (auto* model = placed.GetComponent<DecorationModel>()) parts.DefaultModels.push_back(model);
    parts.ModelRoots.push_back(&modelRoot);
    parts.Camera = &Camera(mixer.GetGameObject(), id + "_camera", at + glm::vec3(0.0f, 1.2f, -4.0f), at, 50.0f);
    slot.SetParts(parts);
    return slot;
}

}  // namespace

void BuildGallery(GameObject& root, const GalleryDesc& desc) {
    auto& controller = root.AddComponent<MetaGameController>();

    GameObject& sceneObject = Child(root, "gallery");
    SceneControllerDesc sceneDesc;
    sceneDesc.BlendTime = desc.BlendTime;
    sceneDesc.PassiveIncome = desc.PassiveIncome;
    auto& scene = sceneObject.AddComponent<SceneController>(sceneDesc);
    controller.m_sceneController = platform::Ref<SceneController>(scene);

    GameObject& light = Child(sceneObject, "gallery_light");
    light.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(50.0f, -30.0f, 0.0f))));
    scene.m_metaGameLightComponent = platform::Ref<platform::Light>(light.AddComponent<platform::Light>());

    GameObject& cameraObject = Child(sceneObject, "gallery_camera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    camera.Depth = 10.0f;  // drawn over the level left behind
    camera.ClearFlags = platform::CameraClearFlags::SolidColor;
    camera.BackgroundColor = {0.96f, 0.94f, 0.9f, 1.0f};
    camera.FieldOfView = 55.0f;
    camera.CullingMask = core::Layers::WorldCullingMask(cameraObject.GetEngine().GetLayers());
    platform::camera::CameraBrainDesc brainDesc;
    // The same time goes to the scene controller above; both come from one field so that they
    // cannot drift apart.
    brainDesc.DefaultBlendTime = desc.BlendTime;
    cameraObject.AddComponent<platform::camera::CameraBrain>(brainDesc);
    scene.m_cameraComponent = platform::Ref<platform::Camera>(camera);

    scene.m_visitorsReactions = platform::Ref<VisitorReactionsController>(BuildVisitorReactions(sceneObject));
    // Created before the loop because each room hangs its overview camera under this mixer.
    auto& roomMixer = Mixer(sceneObject, "room_cameras");
    scene.m_mixingCamera = platform::Ref<platform::camera::MixingCamera>(roomMixer);

    float x = 0.0f;
    for (size_t r = 0; r < desc.Rooms.size(); ++r) {
        const GalleryRoomDesc& roomDesc = desc.Rooms[r];
        // x is the centre of the current room, so a step is half the previous width, the gap and
        // half this width. Widths 10, 8 and 6 give centres 0, 5 + 6 + 4 = 15 and 15 + 4 + 6 + 3 =
        // 28.
        if (r > 0) x += desc.Rooms[r - 1].Size.x * 0.5f + kRoomGap + roomDesc.Size.x * 0.5f;
        GameObject& roomObject = Child(sceneObject, "room_" + std::to_string(r), desc.Origin + glm::vec3(x, 0.0f, 0.0f));
        auto& room = roomObject.AddComponent<RoomController>();
        BuildWalls(roomObject, roomDesc);
        auto& pictures = Mixer(roomObject, "picture_cameras");
        auto& decorations = Mixer(roomObject, "decoration_cameras");
        room.m_pictureMixingCamera = platform::Ref<platform::camera::MixingCamera>(pictures);
        room.m_decorationMixingCamera = platform::Ref<platform::camera::MixingCamera>(decorations);
        std::vector<VisitorPointPlacement> spots;
        for (const GalleryFrameDesc& frame : roomDesc.Frames) {
            PictureItem& picture = BuildFrame(roomObject, desc, roomDesc, frame, pictures);
            room.m_pictures.emplace_back(picture);
            // Two spots a little way in front of each picture.
            const float z = roomDesc.Size.z * 0.5f - kVisitorDistance;
            // Room coordinates, like the frame's own At: a picture at x = 1 in a room 10 deep gets
            // spots at x = 0.4 and 1.6, z = 5 - 2.2 = 2.8. The entry keeps a pointer to the slot,
            // which belongs to its game object.
            spots.push_back({&picture, {{frame.At.x - 0.6f, 0.0f, z}, {frame.At.x + 0.6f, 0.0f, z}}});
        }
        // Comes after the frame loop because the controller is given the spots of all the room's
        // pictures. Without visitors the collected spots are simply dropped.
        if (roomDesc.Visitors) {
            // Keeps the walkable rectangle 0.4 inside the room's edges: a 10 by 8 room gives half
            // sizes 4.6 and 3.6. The corners are listed in order around the rectangle.
            const glm::vec2 half = glm::vec2(roomDesc.Size.x, roomDesc.Size.z) * 0.5f - glm::vec2(0.4f);
            const std::vector<glm::vec2> floor{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
            room.m_visitorsController = platform::Ref<VisitorsController>(BuildVisitorsController(roomObject, floor, spots));
        }
        // The index counts all decorations of the room, whatever their type, and becomes part of
        // the slot's id, so reordering the list changes the ids.
        for (size_t d = 0; d < roomDesc.Decorations.size(); ++d)
            room.m_decorations.emplace_back(
                BuildDecor(roomObject, desc, static_cast<int>(r), static_cast<int>(d), roomDesc.Decorations[d], decorations));

        const glm::vec3 centre = roomObject.GetTransform().Position();
        // The middle of the back wall's inner face. Subtracting -0.4 below lifts the camera: with
        // Size.y = 4, Size.z = 10 and CameraDistance = 9 it sits at height 2.4 and z = -4 from the
        // room's centre, looking slightly down at height 2, z = 5.
        const glm::vec3 look = centre + glm::vec3(0.0f, roomDesc.Size.y * 0.5f, roomDesc.Size.z * 0.5f);
        Camera(roomMixer.GetGameObject(), "room_" + std::to_string(r) + "_camera",
               look - glm::vec3(0.0f, -0.4f, roomDesc.CameraDistance), look, roomDesc.FieldOfView);
        scene.m_rooms.emplace_back(room);
    }
}

void RegisterGalleryTemplates(platform::TemplateRegistry& templates, const GalleryDesc& desc) {
    // Both builders share this one copy. They run later, when the caller's desc may be gone or
    // changed, so they must not capture it by reference.
    auto shared = std::make_shared<const GalleryDesc>(desc);
    templates.Register(GalleryTemplateKeys::Scene, [shared](GameObject& root) { BuildGallery(root, *shared); });
    templates.Register(GalleryTemplateKeys::Panel, [shared](GameObject& root) { BuildMetaGamePanel(root, *shared); });
}

}  // namespace meta::gallery
