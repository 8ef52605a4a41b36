/*
 * Tracks a region's slots in two parallel arrays: m_reservedParts holds 0 or 1, m_unlockParts
 * holds -1 or the slot's own index. SetData stores the template's values, and Initialize then
 * sizes both arrays, restores the coloured slots from the progress and fills the material. After
 * that ReservePart claims slots and UnlockPart colours them. SetUnlockParts sends the unlock array
 * to the material whenever it changes.
 */
#include "game/coloring/coloring_part.h"

#include <algorithm>
#include <cmath>

#include "game/coloring/mask_reading.h"
#include "game/coloring/slot_rules.h"
#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"

namespace game::coloring {

void ColoringPart::SetData(ColorType color, platform::TexturePtr main, platform::TexturePtr mask, int maskParts,
                           std::vector<platform::Transform*> pointsPositions) {
    m_color = color;
    m_main = std::move(main);
    m_mask = std::move(mask);
    m_maskParts = std::max(maskParts, 0);
    m_pointsPositions.clear();
    // Anchors are held as handles to their objects, so PointPosition can return null once one is
    // gone. A null anchor still takes an entry, which keeps index equal to slot.
    for (platform::Transform* point : pointsPositions)
        m_pointsPositions.push_back(point ? point->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>{});
}

void ColoringPart::Initialize(const GameData::ColoringPartProgress* progress, glm::vec3 channelMask) {
    m_meshRenderer = platform::Ref<platform::MeshRenderer>(GetComponent<platform::MeshRenderer>());
    m_channelMask = channelMask;
    const size_t n = static_cast<size_t>(m_maskParts);
    // Both arrays start blank, so a reservation that was never unlocked does not survive a second
    // Initialize. A progress list shorter than n leaves the remaining slots free, and entries past
    // n are ignored.
    m_reservedParts.assign(n, 0);
    m_unlockParts.assign(n, -1);
    for (size_t k = 0; k < n; ++k) {
        // A coloured slot k always holds k, whatever number a stored record carries.
        const bool coloured = progress && k < progress->UnlockParts.size() && progress->UnlockParts[k] != -1;
        if (!coloured) continue;
        m_unlockParts[k] = static_cast<int>(k);
        m_reservedParts[k] = 1;
    }
    if (platform::MeshRenderer* renderer = m_meshRenderer.Get()) {
        const platform::MaterialPtr material = renderer->GetMaterial();
        if (material) {
            material->SetTexture(kMainTex, m_main);
            material->SetTexture(kMaskTex, m_mask);
            material->SetInt(kPartCount, m_maskParts);
            material->SetVector(kChannelMask, glm::vec4(channelMask, 0.0f));
        }
    }
    SetUnlockParts();
}

// Changes the reservation array alone: a reserved slot still goes to the material as -1 until
// UnlockPart.
std::vector<int> ColoringPart::ReservePart(int index, int count) { return ReserveSlots(m_reservedParts, index, count); }

int ColoringPart::GetNearIndex(int index) const { return NearestFreeSlot(m_reservedParts, index); }

// Sets both arrays so that a coloured slot is also reserved, even when ReservePart was not called
// for it first.
void ColoringPart::UnlockPart(int index) {
    if (index < 0 || index >= static_cast<int>(m_unlockParts.size())) return;
    m_unlockParts[static_cast<size_t>(index)] = index;
    m_reservedParts[static_cast<size_t>(index)] = 1;
    SetUnlockParts();
}

bool ColoringPart::IsReserved(int id) const {
    return id >= 0 && id < static_cast<int>(m_reservedParts.size()) && m_reservedParts[static_cast<size_t>(id)] == 1;
}

// The coloring:: prefix is needed: inside the class the plain name finds this member, not the free
// function.
bool ColoringPart::HasFreeSlot() const { return coloring::HasFreeSlot(m_reservedParts); }
int ColoringPart::FirstFreeSlot() const { return coloring::FirstFreeSlot(m_reservedParts); }

int ColoringPart::ReadSlotAtUv(glm::vec2 uv) const {
    if (!m_mask) return 0;
    const int width = m_mask->Width();
    const int height = m_mask->Height();
    const auto texel = [](float coordinate, int size) {
        if (!std::isfinite(coordinate)) return 0;
        // The clamp catches u = 1: on a mask 256 wide it gives 256, one past the last texel, and
        // becomes 255.
        return std::clamp(static_cast<int>(std::trunc(coordinate * static_cast<float>(size))), 0, size - 1);
    };
    // Our textures keep row 0 at the bottom, as texture coordinates do.
    const glm::vec4 color = m_mask->GetPixel(texel(uv.x, width), texel(uv.y, height));
    return ReadMaskSlot(glm::vec3(color), m_channelMask, m_maskParts);
}

std::vector<float> ColoringPart::GetFloatArray(const std::vector<int>& values) {
    std::vector<float> floats;
    floats.reserve(values.size());
    for (int value : values) floats.push_back(static_cast<float>(value));
    return floats;
}

platform::Transform* ColoringPart::PointPosition(int k) const {
    if (k < 0 || k >= static_cast<int>(m_pointsPositions.size())) return nullptr;
    platform::GameObject* point = m_pointsPositions[static_cast<size_t>(k)].Get();
    return point ? &point->GetTransform() : nullptr;
}

// Sends the whole array, one float per slot: three slots with slot 1 coloured go out as -1, 1, -1.
void ColoringPart::SetUnlockParts() {
    platform::MeshRenderer* renderer = m_meshRenderer.Get();
    if (!renderer) return;
    if (const platform::MaterialPtr material = renderer->GetMaterial())
        material->SetFloatArray(kUnlockParts, GetFloatArray(m_unlockParts));
}

}  // namespace game::coloring
