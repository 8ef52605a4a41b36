#pragma once
// The slots a room holds, as the gallery scene uses them: a frame per picture of the
// colouring sequence and decoration slots. A frame shows the coloured picture once it is
// complete and revealed, a cover while it is not, and a shine over the cover while it
// waits for its reveal; the reveal uncovers it over a fixed time. These are the scene's
// own plain slots; skins chosen through the shop are applied by the shop's slot classes.

#include <string>

#include "core/ui/injectable_component.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/render/renderer.h"

namespace game {
class CommonGameConfig;
namespace coloring {
class ColoringConfig;
}
}  // namespace game
namespace platform::assets {
class AssetStore;
}

namespace meta::gallery {

// What the room panel's edit buttons find a slot by, and the point the button hangs over.
class GallerySlot : public platform::Component {
public:
    std::string m_uiId;
    platform::Ref<platform::camera::VirtualCamera> m_virtualCamera;  // frames this slot
    platform::Handle<platform::GameObject> m_uiPoint;

    const std::string& UiId() const { return m_uiId; }
    platform::camera::VirtualCamera* Camera() const { return m_virtualCamera.Get(); }
    // None when the slot has no anchor.
    virtual platform::Transform* GetUiPoint() const {
        platform::GameObject* point = m_uiPoint.Get();
        return point ? &point->GetTransform() : nullptr;
    }
};

struct FrameSlotDesc {
    float UncoverTime = 2.5f;  // seconds from the reveal until the cover is gone
};

class FrameSlot final : public GallerySlot, public core::IInjectableComponent {
public:
    explicit FrameSlot(FrameSlotDesc desc = {}) : m_desc(desc) {}
    const FrameSlotDesc& Desc() const { return m_desc; }

    int m_pictureId = 0;
    platform::Handle<platform::GameObject> m_pictureRoot;  // shown with the picture
    platform::Handle<platform::GameObject> m_closeRoot;    // the cover
    platform::Handle<platform::GameObject> m_highlight;    // shines while the reveal waits
    platform::Ref<platform::MeshRenderer> m_renderer;      // receives the picture's texture
    // Set by the room before ApplySkin.
    bool m_isUnlock = false;
    bool m_isManualUnlock = false;

    void Construct(platform::di::Container& container) override;

    int PictureId() const { return m_pictureId; }
    bool IsUnlock() const { return m_isUnlock; }
    bool NeedUnlock() const { return m_isManualUnlock; }
    bool IsUnlocking() const { return m_isUnlocking; }

    // Shows the frame by its flags: picture, cover, shine.
    void ApplySkin();
    // The reveal: the shine goes, the picture shows at once and the cover goes after the
    // uncover time.
    void UnlockPicture();
    void DeInitialize();
    // The texture the slot shows (the coloured picture of its place in the sequence).
    const std::string& ShownTexture() const { return m_shownTexture; }

private:
    void ApplyPicture();
    platform::Routine Uncover();

    FrameSlotDesc m_desc;
    const game::coloring::ColoringConfig* m_coloring = nullptr;
    const game::CommonGameConfig* m_common = nullptr;
    const platform::assets::AssetStore* m_store = nullptr;
    platform::RoutineHandle m_uncover;
    bool m_isUnlocking = false;
    std::string m_shownTexture;
};

// A decoration or column slot; its skin is the shop's business.
class DecorSlot final : public GallerySlot {
public:
    std::string m_itemType = "Decor";  // the shop category: Decor or Column
    int m_roomId = 0;

    const std::string& ItemType() const { return m_itemType; }
    void ApplySkin() {}
    void DeInitialize() {}
};

}  // namespace meta::gallery
