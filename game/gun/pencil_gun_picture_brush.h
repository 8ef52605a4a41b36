#pragma once
// What the pencil gun does to a picture: finds the free slot near the aim marker,
// reserves it for a shot and colours it when the pencil lands, and, once only a few slots
// are left uncoloured, marks each of them with a highlight until it is coloured.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "game/coloring/coloring_part.h"
#include "game/gun/pencil_gun_shoot_info.h"
#include "platform/engine/ref.h"

namespace platform {
class Engine;
class GameObject;
class Transform;
}  // namespace platform

namespace game::gun {

class PencilGunPictureBrush {
public:
    static constexpr int MinCountToIlluminate = 5;
    // A slot of the picture: the region's index in the list and the slot within it.
    struct ColoringPartData {
        int ColoringPart = 0;
        int PartId = 0;
        auto operator<=>(const ColoringPartData&) const = default;
    };

    PencilGunPictureBrush(platform::Engine& engine, std::vector<platform::Ref<coloring::ColoringPart>> parts,
                          std::string illuminationFx, platform::Transform* illuminationRoot);
    PencilGunPictureBrush(const PencilGunPictureBrush&) = delete;
    PencilGunPictureBrush& operator=(const PencilGunPictureBrush&) = delete;

    // The first slot, regions in order and slots in order, nearer than aimRadius to the
    // marker and not reserved; CantShoot when none is.
    PencilGunShootInfo GetShootInfo(glm::vec3 aimPosition, float aimRadius) const;
    // The shot's slot is taken at once, so no other shot aims at it.
    void Reserve(const PencilGunShootInfo& info);
    // The shot landed: the slot is coloured and its highlight goes.
    void ColorPart(const PencilGunShootInfo& info);

    // Once per picture, with at most MinCountToIlluminate slots uncoloured: one
    // highlight on each of them. True when the highlights exist.
    bool TryCreateIllumination();
    void DestroyIllumination(ColoringPartData slot);
    void DestroyAllIllumination();

    int CountLockedParts() const;
    int CountNotReservedParts() const;
    size_t IlluminationCount() const { return m_illumination.size(); }
    bool IlluminationCreated() const { return m_illuminationCreated; }

private:
    platform::Engine& m_engine;
    std::vector<platform::Ref<coloring::ColoringPart>> m_parts;
    std::map<ColoringPartData, platform::Handle<platform::GameObject>> m_illumination;
    std::string m_illuminationFx;
    platform::Handle<platform::GameObject> m_illuminationRoot;
    bool m_illuminationCreated = false;
};

}  // namespace game::gun
