/*
 * Sets up a room's frames and decorations from the saved progress, looks them up by UI id or
 * picture id, and passes setup, teardown and reveals on to the optional visitors. Construct has to
 * supply the record before Initialize; without it no picture counts as completed or waiting. Slot
 * references may be empty, and the loops over them skip those.
 */
#include "meta/gallery/room_controller.h"

#include "game/progress/game_data_model.h"
#include "meta/gallery/scene_controller.h"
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

void RoomController::Initialize(SceneController& scene, int roomId) {
    m_id = roomId;
    // Both mixers start with no camera weighted, so a weight left from an earlier selection cannot
    // mix into the next close-up.
    ZeroWeights(m_pictureMixingCamera.Get());
    ZeroWeights(m_decorationMixingCamera.Get());
    int completed = -1;
    int waiting = -1;
    if (m_gameData) {
        if (m_gameData->Data().Progress) completed = m_gameData->Data().Progress->Id;
        waiting = m_gameData->Data().LastUnlockPictureId;
    }
    for (const auto& ref : m_pictures) {
        PictureItem* picture = ref.Get();
        if (!picture) continue;
        // Progress id 3 unlocks pictures 0, 1 and 2. The default of -1 keeps pictures with ids
        // from 0 up locked when there is no record or progress.
        const bool unlocked = picture->PictureId() < completed;
        if (unlocked) m_unlockRoom = true;
        picture->SetIsUnlock(unlocked);
        picture->SetIsManualUnlock(picture->PictureId() == waiting);
        picture->ApplySkin();
    }
    for (const auto& ref : m_decorations) {
        if (DecorationItem* decor = ref.Get()) {
            decor->SetRoomId(roomId);
            decor->ApplySkin();
        }
    }
    if (VisitorsController* visitors = m_visitorsController.Get()) visitors->Initialize(scene);
}

void RoomController::DeInitialize() {
    if (VisitorsController* visitors = m_visitorsController.Get()) visitors->DeInitialize();
    for (const auto& ref : m_decorations)
        if (DecorationItem* decor = ref.Get()) decor->DeInitialize();
    for (const auto& ref : m_pictures)
        if (PictureItem* picture = ref.Get()) picture->DeInitialize();
}

void RoomController::UnlockPicture(PictureItem& picture) {
    if (VisitorsController* visitors = m_visitorsController.Get()) visitors->PictureUnlocked(picture);
}

// The first match in list order wins, and null means no frame has that id. The scene asks here
// before it asks for decorations, so a shared id selects the picture.
PictureItem* RoomController::GetPictureItem(std::string_view uiId) const {
    for (const auto& ref : m_pictures)
        if (PictureItem* picture = ref.Get(); picture && picture->UiId() == uiId) return picture;
    return nullptr;
}

DecorationItem* RoomController::GetDecorationItem(std::string_view uiId) const {
    for (const auto& ref : m_decorations)
        if (DecorationItem* decor = ref.Get(); decor && decor->UiId() == uiId) return decor;
    return nullptr;
}

PictureItem* RoomController::FindPicture(int pictureId) const {
    for (const auto& ref : m_pictures)
        if (PictureItem* picture = ref.Get(); picture && picture->PictureId() == pictureId) return picture;
    return nullptr;
}

}  // namespace meta::gallery
