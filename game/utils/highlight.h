#pragma once
// A shine switch on one material of a renderer: Set(true) enables the keyword "SHINE" on
// the material at the chosen index, Set(false) disables it (a gallery picture that waits
// for its reveal shines). The renderer's own material copies are taken when the
// component wakes, so the switch never reaches other renderers sharing the material.

#include <vector>

#include "platform/engine/component.h"
#include "platform/render/material.h"

namespace game {

class Highlight final : public platform::Component {
public:
    static constexpr const char* Keyword = "SHINE";

    explicit Highlight(int materialIndex = 0) : m_materialIndex(materialIndex) {}

    int MaterialIndex() const { return m_materialIndex; }
    // An index past the renderer's materials logs an error and switches nothing.
    void Set(bool enabled);

    bool CloneInto(platform::GameObject& target) const override;

protected:
    void Awake() override;

private:
    // The renderer's material copies, taken once (at Awake, or at the first Set of a
    // component that has not woken yet).
    const std::vector<platform::MaterialPtr>& Materials();

    int m_materialIndex = 0;
    bool m_cached = false;
    std::vector<platform::MaterialPtr> m_materials;
};

}  // namespace game
