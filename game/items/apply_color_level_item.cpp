/*
 * Chooses a pencil's colour and pushes it to the Pencil component on the same object. Init,
 * RandomColor and CheckColorIsAvailable all end in Apply when they have a colour to set, and the
 * chosen value stays in m_color for later calls. The colour config is looked up through the
 * level's container each time it is needed.
 */
#include "game/items/apply_color_level_item.h"

#include "game/configs/colors_config.h"
#include "game/pencil/pencil.h"
#include "game/player/player_controller.h"
#include "game/pencil/pencil_model.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"

namespace game {

namespace {
constexpr const char* kNoColors = "Please set colors config for pencil before this operation! Pencil ";
}

const ColorsConfig* ApplyColorLevelItem::Colors() const {
    // Without a stored level the parents are searched, inactive ones included. A missing level,
    // container or config gives null, which each caller handles itself.
    ILevelItemsHost* level = m_levelInfo ? m_levelInfo : GetGameObject().GetComponentInParent<ILevelItemsHost>(true);
    platform::di::Container* container = level ? level->Container() : nullptr;
    return container ? container->TryResolve<ColorsConfig>() : nullptr;
}

void ApplyColorLevelItem::Init(ILevelItemsHost& levelInfo) {
    LevelItem::Init(levelInfo);
    Apply();
}

// SetColor only stores a value, so a colour set after Init reaches the pencil when this runs.
void ApplyColorLevelItem::Apply() {
    auto* p = GetComponent<pencil::Pencil>();
    if (!p) return;
    if (m_color == ColorType::None) {
        // Authored as "any colour": dealt when the level starts.
        const ColorsConfig* colors = Colors();
        // The dealt colour replaces None, so a later Apply keeps it instead of dealing again.
        // Without a config the pencil is green.
        m_color = colors ? colors->GetRandomAvailableColor() : ColorType::Green;
    }
    p->SetColor(m_color);
}

void ApplyColorLevelItem::RandomColor() {
    const ColorsConfig* colors = Colors();
    if (!colors) {
        platform::Log::Error(platform::Str(kNoColors, GetGameObject().Name()));
        return;
    }
    m_color = colors->GetRandomAvailableColor();
    Apply();
}

void ApplyColorLevelItem::CheckColorIsAvailable() {
    const ColorsConfig* colors = Colors();
    if (!colors) {
        platform::Log::Error(platform::Str(kNoColors, GetGameObject().Name()));
        return;
    }
    if (colors->IsColorAvailable(m_color)) return;
    RandomColor();
}

void ApplyColorLevelItem::FixMaterials() {
    auto* p = GetComponent<pencil::Pencil>();
    if (!p) return;
    if (pencil::PencilModel* model = p->GetPencilModel())
        for (auto* renderer : model->Renderers()) {
            // One entry per material slot of the renderer. With three slots and two fixed
            // materials, slots 0 and 1 are replaced and slot 2 keeps its shared material.
            std::vector<platform::MaterialPtr> materials(static_cast<size_t>(renderer->MaterialCount()));
            for (size_t i = 0; i < materials.size(); ++i)
                materials[i] = i < m_fixMaterials.size() ? m_fixMaterials[i] : renderer->GetSharedMaterials()[i];
            renderer->SetSharedMaterials(std::move(materials));
        }
    // Reached even when the pencil has no model, so the stored colour is still set.
    p->SetColor(m_color, nullptr, false);
}

}  // namespace game
