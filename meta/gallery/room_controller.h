#pragma once
// One room of the gallery: its frames and decorations, a camera mixer over its frames'
// cameras and one over its decorations' cameras. A room is unlocked once it holds a
// completed picture; that stays so while the scene lives.

#include <string_view>
#include <vector>

#include "core/ui/injectable_component.h"
#include "meta/gallery/slots/decoration_item.h"
#include "meta/gallery/slots/picture_item.h"
#include "meta/gallery/visitors/visitors_controller.h"
#include "platform/camera/mixing_camera.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace game {
class GameDataModel;
}

namespace meta::gallery {

class SceneController;

class RoomController final : public platform::Component, public core::IInjectableComponent {
public:
    std::vector<platform::Ref<PictureItem>> m_pictures;
    std::vector<platform::Ref<DecorationItem>> m_decorations;
    platform::Ref<platform::camera::MixingCamera> m_pictureMixingCamera;
    platform::Ref<platform::camera::MixingCamera> m_decorationMixingCamera;
    platform::Ref<VisitorsController> m_visitorsController;  // optional

    void Construct(platform::di::Container& container) override;

    // Builds the room's slots from the saved progress: pictures below the completed count
    // are unlocked, the one waiting for its reveal is covered and shining.
    void Initialize(SceneController& scene, int roomId);
    void DeInitialize();
    void UnlockPicture(PictureItem& picture);
    PictureItem* GetPictureItem(std::string_view uiId) const;
    DecorationItem* GetDecorationItem(std::string_view uiId) const;
    // The first frame of the room showing that picture.
    PictureItem* FindPicture(int pictureId) const;
    void Activate() {}
    void DeActivate() {}

    int Id() const { return m_id; }
    bool UnlockRoom() const { return m_unlockRoom; }

private:
    game::GameDataModel* m_gameData = nullptr;
    int m_id = 0;
    bool m_unlockRoom = false;
};

}  // namespace meta::gallery
