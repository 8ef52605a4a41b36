#pragma once
// The component of a frame template: shows the picture's texture in one material slot
// of its renderer, the cover while the picture is hidden, and the highlight while the
// picture waits for its reveal. The reveal plays the cover's "Unlock" trigger and takes
// the cover away after the uncover time (engine time, so it follows the stepped clock).

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/ui/injectable_component.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class Renderer;
class Transform;
namespace anim {
class Animator;
}  // namespace anim
namespace assets {
class AssetStore;
}  // namespace assets
}  // namespace platform

namespace game {
class Highlight;
namespace coloring {
struct ColoringItem;
}  // namespace coloring
}  // namespace game

namespace meta {

// One frame fits several picture shapes: the texture's tiling and offset per picture id.
struct PictureModelSettings {
    int Id = 0;
    glm::vec2 Tiling{1.0f, 1.0f};
    glm::vec2 Offset{0.0f, 0.0f};
};

struct PictureModelDesc {
    std::vector<PictureModelSettings> Settings;
    int MaterialIndex = 0;      // the renderer's material slot that receives the texture
    float UncoverTime = 2.5f;   // seconds from the "Unlock" trigger until the cover goes
};

struct PictureModelParts {
    platform::Renderer* Renderer = nullptr;
    game::Highlight* Highlight = nullptr;             // optional
    platform::GameObject* PictureRoot = nullptr;      // shown while the picture is visible
    platform::GameObject* CloseRoot = nullptr;        // the cover
    platform::GameObject* UiPoint = nullptr;            // the edit button hangs over it
    platform::anim::Animator* CoverAnimator = nullptr;  // optional
};

class PictureModel final : public platform::Component, public core::IInjectableComponent {
public:
    static constexpr const char* MainTexProperty = "_MainTex";
    static constexpr const char* MainTexStProperty = "_MainTex_ST";
    static constexpr const char* UnlockTrigger = "Unlock";

    explicit PictureModel(PictureModelDesc desc = {}) : m_desc(std::move(desc)) {}
    const PictureModelDesc& Desc() const { return m_desc; }
    void SetParts(const PictureModelParts& parts);

    // The asset store the pictures' textures are read from.
    void Construct(platform::di::Container& container) override;
    void SetTextureStore(platform::assets::AssetStore* store) { m_store = store; }

    // shown = unlocked and not waiting for its reveal: the picture or the cover; the
    // highlight shines while the picture waits.
    void Initialize(const game::coloring::ColoringItem* item, bool isUnlock, bool isManualUnlock);
    // The colouring item's texture with its tiling and offset into the material slot.
    void ApplyPicture();
    // The reveal: at once without a cover animator, else over the uncover time.
    void UnlockPicture();
    void DeInitialize() { m_coloringItem = nullptr; }

    bool IsUnlocking() const { return m_isUnlocking; }
    platform::Transform* UiPoint() const;
    const game::coloring::ColoringItem* ColoringItem() const { return m_coloringItem; }
    // The tiling and offset listed for a picture id; (1, 1) and (0, 0) with a warning
    // when the frame lists none for it.
    PictureModelSettings SettingsFor(int pictureId) const;

private:
    platform::Routine Uncover();
    void SetActive(const platform::Handle<platform::GameObject>& object, bool active);

    PictureModelDesc m_desc;
    platform::Ref<platform::Renderer> m_renderer;
    platform::Ref<game::Highlight> m_highlight;
    platform::Handle<platform::GameObject> m_pictureRoot;
    platform::Handle<platform::GameObject> m_closeRoot;
    platform::Handle<platform::GameObject> m_uiPoint;
    platform::Ref<platform::anim::Animator> m_coverAnimator;
    platform::assets::AssetStore* m_store = nullptr;
    const game::coloring::ColoringItem* m_coloringItem = nullptr;
    bool m_isUnlocking = false;
};

}  // namespace meta
