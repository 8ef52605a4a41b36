/*
 * Keeps a picture's regions in order and passes each its saved entry by position, so SetParts has
 * to run before InitializeInternal.
 */
#include "game/coloring/i_coloring_controller.h"

#include "game/coloring/coloring_part.h"

namespace game::coloring {

void IColoringController::SetParts(ColoringChannelMask channelMask, const std::vector<ColoringPart*>& parts) {
    m_channelMask = channelMask;
    m_parts.clear();
    for (ColoringPart* part : parts) m_parts.emplace_back(part);
}

// Regions whose object is gone do not count, and a picture without regions is complete.
bool IColoringController::IsComplete() const {
    for (const auto& ref : m_parts)
        if (const ColoringPart* part = ref.Get(); part && part->HasFreeSlot()) return false;
    return true;
}

void IColoringController::InitializeInternal(const GameData::ColoringProgress* progress) {
    const glm::vec3 selector = ToVector(m_channelMask);
    for (size_t i = 0; i < m_parts.size(); ++i) {
        ColoringPart* part = m_parts[i].Get();
        // A missing region still uses up its index, so later regions keep their own entries.
        if (!part) continue;
        const GameData::ColoringPartProgress* entry =
            progress && i < progress->Parts.size() ? &progress->Parts[i] : nullptr;
        part->Initialize(entry, selector);
    }
}

}  // namespace game::coloring
