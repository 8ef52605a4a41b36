/*
 * Toggles a shader keyword on one of a renderer's materials. Materials() fetches the list on first
 * use and keeps it; Awake and Set both go through it, so either may come first.
 */
#include "game/utils/highlight.h"

#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"

namespace game {

void Highlight::Awake() { Materials(); }

const std::vector<platform::MaterialPtr>& Highlight::Materials() {
    if (!m_cached) {
        // Marked before the lookup, so a missing renderer is logged here once and the list then
        // stays empty.
        m_cached = true;
        if (auto* renderer = GetComponent<platform::Renderer>()) m_materials = renderer->GetMaterials();
        else platform::Log::Error(platform::Str("Highlight on '", GetGameObject().Name(), "' has no renderer"));
    }
    return m_materials;
}

void Highlight::Set(bool enabled) {
    const auto& materials = Materials();
    // A null entry counts as no material, just like a negative index.
    if (m_materialIndex < 0 || static_cast<size_t>(m_materialIndex) >= materials.size() ||
        !materials[static_cast<size_t>(m_materialIndex)]) {
        platform::Log::Error(platform::Str("Highlight on '", GetGameObject().Name(), "': no material at index ",
                                           m_materialIndex, " of ", materials.size()));
        return;
    }
    materials[static_cast<size_t>(m_materialIndex)]->SetKeyword(Keyword, enabled);
}

bool Highlight::CloneInto(platform::GameObject& target) const {
    // Only the index carries over; the clone fetches its own renderer's materials.
    target.AddComponent<Highlight>(m_materialIndex);
    return true;
}

}  // namespace game
