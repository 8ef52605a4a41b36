#pragma once
// Where one shot of the pencil gun goes: a free slot of a picture region, or nowhere.

#include <glm/vec3.hpp>

#include "game/coloring/coloring_part.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

namespace game::gun {

class PencilGunShootInfo {
public:
    enum class Type { CantShoot = 0, SingleShoot = 1 };

    static PencilGunShootInfo SingleShoot(coloring::ColoringPart& part, int pointId) {
        PencilGunShootInfo info;
        info.m_targetPart = platform::Ref<coloring::ColoringPart>(part);
        info.m_pointId = pointId;
        info.m_type = Type::SingleShoot;
        return info;
    }
    static PencilGunShootInfo CantShoot() { return {}; }

    bool CanShoot() const { return m_type != Type::CantShoot; }
    coloring::ColoringPart* TargetPart() const { return m_targetPart.Get(); }
    int PointId() const { return m_pointId; }
    Type GetType() const { return m_type; }
    // The slot's anchor in the world; the region's own position when the anchor is gone.
    glm::vec3 ShootPosition() const {
        coloring::ColoringPart* part = m_targetPart.Get();
        if (!part) return glm::vec3(0.0f);
        if (platform::Transform* anchor = part->PointPosition(m_pointId)) return anchor->Position();
        return part->GetTransform().Position();
    }

private:
    platform::Ref<coloring::ColoringPart> m_targetPart;
    int m_pointId = -1;
    Type m_type = Type::CantShoot;
};

}  // namespace game::gun
