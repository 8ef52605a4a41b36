#include "meta/gallery/room_controller.h"

#include "game/progress/game_data_model.h"
#include "platform/di/container.h"

namespace meta::gallery {

namespace {

void ZeroWeights(platform::camera::MixingCamera* mixer) {
    if (!mixer) return;
    for (platform::camera::VirtualCamera* child : mixer->ChildCameras()) mixer->SetWeight(*child, 0.0f);
}

}  // namespace

void RoomController::Construct(platform::di::Container& container) {
    m_gameData = container.TryResolve<game::GameDataModel>();
}

void RoomController::Initialize(SceneController&, int roomId) {
    m_id = roomId;
    ZeroWeights(m_pictureMixingCamera.Get());
    ZeroWeights(m_decorationMixingCamera.Get());
    int completed = -1;
    int waiting = -1;
    if (m_gameData) {
        if (m_gameData->Data().Progress) completed = m_gameData->Data().Progress->Id;
        waiting = m_gameData->Data().LastUnlockPictureId;
    }
    for (const auto& ref : m_pictures) {
        FrameSlot* picture = ref.Get();
        if (!picture) continue;
        const bool unlocked = picture->PictureId() < completed;
        if (unlocked) m_unlockRoom = true;
        picture->m_isUnlock = unlocked;
        picture->m_isManualUnlock = picture->PictureId() == waiting;
        picture->ApplySkin();
    }
    for (const auto& ref : m_decorations) {
        if (DecorSlot* decor = ref.Get()) {
            decor->m_roomId = roomId;
            decor->ApplySkin();
        }
    }
}

void RoomController::DeInitialize() {
    for (const auto& ref : m_decorations)
        if (DecorSlot* decor = ref.Get()) decor->DeInitialize();
    for (const auto& ref : m_pictures)
        if (FrameSlot* picture = ref.Get()) picture->DeInitialize();
}

void RoomController::UnlockPicture(FrameSlot&) {
    // The room's visitors react here once the room has them.
}

FrameSlot* RoomController::GetPictureItem(std::string_view uiId) const {
    for (const auto& ref : m_pictures)
        if (FrameSlot* picture = ref.Get(); picture && picture->UiId() == uiId) return picture;
    return nullptr;
}

DecorSlot* RoomController::GetDecorationItem(std::string_view uiId) const {
    for (const auto& ref : m_decorations)
        if (DecorSlot* decor = ref.Get(); decor && decor->UiId() == uiId) return decor;
    return nullptr;
}

FrameSlot* RoomController::FindPicture(int pictureId) const {
    for (const auto& ref : m_pictures)
        if (FrameSlot* picture = ref.Get(); picture && picture->PictureId() == pictureId) return picture;
    return nullptr;
}

}  // namespace meta::gallery
