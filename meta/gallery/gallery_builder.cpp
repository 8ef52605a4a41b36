#include "meta/gallery/gallery_builder.h"

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "meta/gallery/gallery_slots.h"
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
constexpr float kFrameBorder = 0.18f;
constexpr float kPictureCameraDistance = 3.4f;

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

void BuildWalls(GameObject& room, const GalleryRoomDesc& desc) {
    const glm::vec3 s = desc.Size;
    const auto wall = Colored("gallery_wall", glm::vec4(desc.Wall, 1.0f));
    const auto floor = Colored("gallery_floor", {0.55f, 0.42f, 0.32f, 1.0f});
    AddMesh(Child(room, "floor", {0.0f, -0.05f, 0.0f}), platform::meshes::Box({s.x, 0.1f, s.z}), floor);
    AddMesh(Child(room, "back_wall", {0.0f, s.y * 0.5f, s.z * 0.5f + 0.05f}), platform::meshes::Box({s.x, s.y, 0.1f}), wall);
    AddMesh(Child(room, "left_wall", {-s.x * 0.5f - 0.05f, s.y * 0.5f, 0.0f}), platform::meshes::Box({0.1f, s.y, s.z}), wall);
    AddMesh(Child(room, "right_wall", {s.x * 0.5f + 0.05f, s.y * 0.5f, 0.0f}), platform::meshes::Box({0.1f, s.y, s.z}), wall);
}

FrameSlot& BuildFrame(GameObject& room, const GalleryRoomDesc& roomDesc, const GalleryFrameDesc& desc,
                      platform::camera::MixingCamera& mixer) {
    const float wallZ = roomDesc.Size.z * 0.5f;
    GameObject& object = Child(room, FrameUiId(desc.Picture), {desc.At.x, desc.At.y, wallZ - 0.08f});
    auto& slot = object.AddComponent<FrameSlot>();
    slot.m_uiId = FrameUiId(desc.Picture);
    slot.m_pictureId = desc.Picture;
    auto& collider = object.AddComponent<platform::physics::BoxCollider>();
    collider.Size = glm::vec3(desc.Size, desc.Size, 0.2f);

    const float inner = desc.Size - 2.0f * kFrameBorder;
    AddMesh(Child(object, "frame", {0.0f, 0.0f, 0.04f}), platform::meshes::Box({desc.Size, desc.Size, 0.06f}),
            Colored("gallery_frame", {0.35f, 0.22f, 0.12f, 1.0f}));
    GameObject& picture = Child(object, "picture", {0.0f, 0.0f, -0.01f});
    AddMesh(picture, platform::meshes::Quad(inner, inner), Colored("gallery_picture", {1.0f, 1.0f, 1.0f, 1.0f}));
    GameObject& cover = Child(object, "cover", {0.0f, 0.0f, -0.03f});
    AddMesh(cover, platform::meshes::Quad(inner, inner), Colored("gallery_cover", {0.62f, 0.6f, 0.66f, 1.0f}));
    GameObject& highlight = Child(object, "highlight", {0.0f, 0.0f, -0.05f});
    AddMesh(highlight, platform::meshes::Quad(inner * 0.35f, inner * 0.35f), Colored("gallery_shine", {1.0f, 0.85f, 0.2f, 1.0f}));
    GameObject& uiPoint = Child(object, "ui_point", {0.0f, -desc.Size * 0.5f - 0.3f, 0.0f});

    slot.m_pictureRoot = picture.GetHandle();
    slot.m_closeRoot = cover.GetHandle();
    slot.m_highlight = highlight.GetHandle();
    slot.m_renderer = platform::Ref<platform::MeshRenderer>(picture.GetComponent<platform::MeshRenderer>());
    slot.m_uiPoint = uiPoint.GetHandle();
    const glm::vec3 at = object.GetTransform().Position();
    slot.m_virtualCamera = platform::Ref<platform::camera::VirtualCamera>(
        &Camera(mixer.GetGameObject(), slot.m_uiId + "_camera", at - glm::vec3(0.0f, 0.0f, kPictureCameraDistance), at, 50.0f));
    return slot;
}

DecorSlot& BuildDecor(GameObject& room, int roomIndex, int index, const GalleryDecorDesc& desc,
                      platform::camera::MixingCamera& mixer) {
    const bool column = desc.Type == "Column";
    const std::string id = DecorUiId(desc.Type, roomIndex, index);
    GameObject& object = Child(room, id, desc.At);
    auto& slot = object.AddComponent<DecorSlot>();
    slot.m_uiId = id;
    slot.m_itemType = desc.Type;
    const glm::vec3 size = column ? glm::vec3(0.6f, 3.2f, 0.6f) : glm::vec3(1.0f, 1.2f, 1.0f);
    auto& collider = object.AddComponent<platform::physics::BoxCollider>();
    collider.Size = size;
    collider.Center = {0.0f, size.y * 0.5f, 0.0f};
    AddMesh(Child(object, "model", {0.0f, size.y * 0.5f, 0.0f}), platform::meshes::Box(size),
            column ? Colored("gallery_column", {0.85f, 0.85f, 0.8f, 1.0f}) : Colored("gallery_decor", {0.3f, 0.6f, 0.35f, 1.0f}));
    GameObject& uiPoint = Child(object, "ui_point", {0.0f, size.y + 0.4f, 0.0f});
    slot.m_uiPoint = uiPoint.GetHandle();
    const glm::vec3 at = object.GetTransform().Position() + glm::vec3(0.0f, size.y * 0.5f, 0.0f);
    slot.m_virtualCamera = platform::Ref<platform::camera::VirtualCamera>(
        &Camera(mixer.GetGameObject(), id + "_camera", at + glm::vec3(0.0f, 1.2f, -4.0f), at, 50.0f));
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
    platform::camera::CameraBrainDesc brainDesc;
    brainDesc.DefaultBlendTime = desc.BlendTime;
    cameraObject.AddComponent<platform::camera::CameraBrain>(brainDesc);
    scene.m_cameraComponent = platform::Ref<platform::Camera>(camera);

    auto& roomMixer = Mixer(sceneObject, "room_cameras");
    scene.m_mixingCamera = platform::Ref<platform::camera::MixingCamera>(roomMixer);

    float x = 0.0f;
    for (size_t r = 0; r < desc.Rooms.size(); ++r) {
        const GalleryRoomDesc& roomDesc = desc.Rooms[r];
        if (r > 0) x += desc.Rooms[r - 1].Size.x * 0.5f + kRoomGap + roomDesc.Size.x * 0.5f;
        GameObject& roomObject = Child(sceneObject, "room_" + std::to_string(r), desc.Origin + glm::vec3(x, 0.0f, 0.0f));
        auto& room = roomObject.AddComponent<RoomController>();
        BuildWalls(roomObject, roomDesc);
        auto& pictures = Mixer(roomObject, "picture_cameras");
        auto& decorations = Mixer(roomObject, "decoration_cameras");
        room.m_pictureMixingCamera = platform::Ref<platform::camera::MixingCamera>(pictures);
        room.m_decorationMixingCamera = platform::Ref<platform::camera::MixingCamera>(decorations);
        for (const GalleryFrameDesc& frame : roomDesc.Frames)
            room.m_pictures.emplace_back(BuildFrame(roomObject, roomDesc, frame, pictures));
        for (size_t d = 0; d < roomDesc.Decorations.size(); ++d)
            room.m_decorations.emplace_back(
                BuildDecor(roomObject, static_cast<int>(r), static_cast<int>(d), roomDesc.Decorations[d], decorations));

        const glm::vec3 centre = roomObject.GetTransform().Position();
        const glm::vec3 look = centre + glm::vec3(0.0f, roomDesc.Size.y * 0.5f, roomDesc.Size.z * 0.5f);
        Camera(roomMixer.GetGameObject(), "room_" + std::to_string(r) + "_camera",
               look - glm::vec3(0.0f, -0.4f, roomDesc.CameraDistance), look, roomDesc.FieldOfView);
        scene.m_rooms.emplace_back(room);
    }
}

void RegisterGalleryTemplates(platform::TemplateRegistry& templates, const GalleryDesc& desc) {
    auto shared = std::make_shared<const GalleryDesc>(desc);
    templates.Register(GalleryTemplateKeys::Scene, [shared](GameObject& root) { BuildGallery(root, *shared); });
    templates.Register(GalleryTemplateKeys::Panel, [shared](GameObject& root) { BuildMetaGamePanel(root, *shared); });
}

}  // namespace meta::gallery
