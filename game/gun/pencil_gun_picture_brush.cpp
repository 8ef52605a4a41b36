/*
 * Chooses which slot of the picture a shot goes to, tracks slots from reserved to coloured, and
 * marks the last uncoloured ones with highlights. A slot is reserved when the shot leaves and
 * unlocked when it lands, so the two counts below differ while pencils are in the air. Highlights
 * are created in one go when few enough slots remain locked, then removed one by one as slots are
 * coloured.
 */
#include "game/gun/pencil_gun_picture_brush.h"

#include <glm/glm.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template_registry.h"

namespace game::gun {

using coloring::ColoringPart;

PencilGunPictureBrush::PencilGunPictureBrush(platform::Engine& engine, std::vector<platform::Ref<ColoringPart>> parts,
                                             std::string illuminationFx, platform::Transform* illuminationRoot)
    : m_engine(engine),
      m_parts(std::move(parts)),
      m_illuminationFx(std::move(illuminationFx)),
      m_illuminationRoot(illuminationRoot ? illuminationRoot->GetGameObject().GetHandle()
                                          : platform::Handle<platform::GameObject>{}) {}



// Returns the first match in part and slot order, not the nearest: with a radius of 0.45, an
// earlier slot at 0.4 wins over a later one at 0.1. A slot at exactly the radius is out of reach.
PencilGunShootInfo PencilGunPictureBrush::GetShootInfo(glm::vec3 aimPosition, float aimRadius) const {
    for (const auto& ref : m_parts) {
        ColoringPart* part = ref.Get();
        if (!part) continue;
        for (int slot = 0; slot < part->MaskParts(); ++slot) {
            const platform::Transform* anchor = part->PointPosition(slot);
            if (!anchor || part->IsReserved(slot)) continue;
            if (glm::distance(anchor->Position(), aimPosition) < aimRadius) return PencilGunShootInfo::SingleShoot(*part, slot);
        }
    }
    return PencilGunShootInfo::CantShoot();
}

void PencilGunPictureBrush::Reserve(const PencilGunShootInfo& info) {
    if (ColoringPart* part = info.TargetPart()) part->ReservePart(info.PointId(), 1);
}

void PencilGunPictureBrush::ColorPart(const PencilGunShootInfo& info) {
    ColoringPart* part = info.TargetPart();
    if (!part) return;
    // Unlocked before the highlights are considered, so when this very slot brings the count down
    // to the limit it gets no highlight.
    part->UnlockPart(info.PointId());
    if (!TryCreateIllumination()) return;
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (m_parts[i].Get() == part) DestroyIllumination({static_cast<int>(i), info.PointId()});
}

// Returns whether the highlights have been created, now or earlier. The flag is never reset, so
// they are not made again after DestroyAllIllumination.
bool PencilGunPictureBrush::TryCreateIllumination() {
    if (m_illuminationCreated) return true;
    if (CountLockedParts() > MinCountToIlluminate) return false;
    m_illuminationCreated = true;
    platform::GameObject* root = m_illuminationRoot.Get();
    for (size_t i = 0; i < m_parts.size(); ++i) {
        ColoringPart* part = m_parts[i].Get();
        if (!part) continue;
        const glm::vec3 forward = part->GetTransform().Forward();
        const std::vector<int>& unlock = part->UnlockParts();
        for (int slot = 0; slot < static_cast<int>(unlock.size()); ++slot) {
            // -1 marks a locked slot. One with a shot on its way is still locked and gets a
            // highlight until the pencil lands.
            if (unlock[static_cast<size_t>(slot)] != -1) continue;
            const platform::Transform* anchor = part->PointPosition(slot);
            if (!anchor) continue;
            platform::Handle<platform::GameObject> fx =
                m_engine.GetTemplates().Instantiate(m_illuminationFx, root ? &root->GetTransform() : nullptr);
            platform::GameObject* object = fx.Get();
            if (!object) continue;
            // Lifted 0.1 off the picture along the part's forward, with the highlight's Y axis
            // turned the same way.
            object->GetTransform().SetPositionAndRotation(anchor->Position() + 0.1f * forward,
                                                          glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(forward)));
            m_illumination[{static_cast<int>(i), slot}] = fx;
        }
    }
    return true;
}

// A slot without a highlight is normal here, for instance one coloured before the highlights
// existed.
void PencilGunPictureBrush::DestroyIllumination(ColoringPartData slot) {
    auto found = m_illumination.find(slot);
    if (found == m_illumination.end()) return;
    if (platform::GameObject* object = found->second.Get()) m_engine.Destroy(*object);
    m_illumination.erase(found);
}

void PencilGunPictureBrush::DestroyAllIllumination() {
    for (auto& [slot, handle] : m_illumination)
        if (platform::GameObject* object = handle.Get()) m_engine.Destroy(*object);
    m_illumination.clear();
}

int PencilGunPictureBrush::CountLockedParts() const {
    int count = 0;
    for (const auto& ref : m_parts)
        if (const ColoringPart* part = ref.Get())
            for (int value : part->UnlockParts()) count += value == -1 ? 1 : 0;
    return count;
}

// Tells the controller when a shot takes the last free slot. With five slots, three coloured and
// one shot in the air, two are locked but only one is unreserved.
int PencilGunPictureBrush::CountNotReservedParts() const {
    int count = 0;
    for (const auto& ref : m_parts)
        if (const ColoringPart* part = ref.Get())
            for (int value : part->ReservedParts()) count += value == 0 ? 1 : 0;
    return count;
}

}  // namespace game::gun
