/*
 * Maps layer names to indices and bit masks by a linear search over a fixed array, where an empty
 * string marks a free slot.
 */
#include "platform/engine/layers.h"

#include "platform/log/log.h"

namespace platform {

LayerTable::LayerTable() {
    m_names[0] = "Default";
    m_names[1] = "TransparentFX";
    m_names[2] = "Ignore Raycast";
    m_names[4] = "Water";
    m_names[5] = "UI";
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Without this, an empty name would match the first free slot.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (m_names[i] == name) return i;
    return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    return layer >= 0 && layer < kCount ? m_names[layer] : empty;
}

bool LayerTable::AddLayer(int layer, std::string name) {
    if (layer < 0 || layer >= kCount || name.empty() || !m_names[layer].empty() || NameToLayer(name) >= 0) {
        Log::Error(Str("LayerTable: cannot name layer ", layer, " '", name, "'"));
        return false;
    }
    m_names[layer] = std::move(name);
    return true;
}

uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        // "Default" and "UI" sit at 0 and 5, giving 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace platform
