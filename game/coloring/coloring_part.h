#pragma once
// One colourable region of a picture, all of one colour: its coloured image, its slot
// mask, the number of slots and one anchor per slot. It keeps which slots are taken
// (reserved: a pencil is on its way or the slot is coloured) and which are coloured,
// and tells the picture material on its own renderer which slots to show.
// Invariant: every coloured slot is reserved.

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/configs/color_type.h"
#include "game/progress/game_data.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/renderer.h"
#include "platform/render/texture2d.h"

namespace platform {
class MeshRenderer;
class Transform;
}  // namespace platform

namespace game::coloring {

class ColoringPart final : public platform::Component {
public:
    static constexpr const char* kMainTex = "_MainTex";
    static constexpr const char* kMaskTex = "_MaskTex";
    static constexpr const char* kPartCount = "_PartCount";
    static constexpr const char* kChannelMask = "_ChannelMask";
    static constexpr const char* kUnlockParts = "_UnlockParts";

    // What the picture's template sets. A negative slot count is taken as 0 (a region
    // that can take no pencil); anchors are index = slot and may be missing (null).
    void SetData(ColorType color, platform::TexturePtr main, platform::TexturePtr mask, int maskParts,
                 std::vector<platform::Transform*> pointsPositions);

    // Both slot arrays made with MaskParts entries: slot k coloured when the progress
    // gives it (any value other than -1), else free. Sets the material's five values.
    void Initialize(const GameData::ColoringPartProgress* progress, glm::vec3 channelMask);

    // Reserves `index` and its count - 1 nearest free slots (ReserveSlots); the list
    // starts with index and is just [index] with nothing reserved for count 0.
    std::vector<int> ReservePart(int index, int count = 1);
    // Nearest free slot to index among the others, ties to the lower; -1 when none.
    int GetNearIndex(int index) const;
    // Colours slot k and refreshes "_UnlockParts"; outside the region nothing.
    void UnlockPart(int index);
    bool IsReserved(int id) const;
    bool HasFreeSlot() const;
    int FirstFreeSlot() const;
    // The slot the mask shows at texture coordinate uv (the game's reading rule, texel
    // (trunc(u w), trunc(v h)) clamped to the mask); 0 without a mask.
    int ReadSlotAtUv(glm::vec2 uv) const;

    static std::vector<float> GetFloatArray(const std::vector<int>& values);

    ColorType GetColorType() const { return m_color; }
    int MaskParts() const { return m_maskParts; }
    const platform::TexturePtr& Mask() const { return m_mask; }
    const platform::TexturePtr& Main() const { return m_main; }
    const std::vector<int>& ReservedParts() const { return m_reservedParts; }
    const std::vector<int>& UnlockParts() const { return m_unlockParts; }
    // The anchor of slot k; null when the slot has none or it is gone.
    platform::Transform* PointPosition(int k) const;
    size_t PointsCount() const { return m_pointsPositions.size(); }
    platform::MeshRenderer* GetMeshRenderer() const { return m_meshRenderer.Get(); }
    glm::vec3 ChannelMask() const { return m_channelMask; }

private:
    void SetUnlockParts();

    ColorType m_color = ColorType::None;
    platform::TexturePtr m_main;
    platform::TexturePtr m_mask;
    int m_maskParts = 5;
    std::vector<platform::Handle<platform::GameObject>> m_pointsPositions;
    platform::Ref<platform::MeshRenderer> m_meshRenderer;
    std::vector<int> m_reservedParts;
    std::vector<int> m_unlockParts;
    glm::vec3 m_channelMask{1.0f, 0.0f, 0.0f};
};

}  // namespace game::coloring
