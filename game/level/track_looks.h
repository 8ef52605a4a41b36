#pragma once
// How a level's track reads on screen: a ground of squares in two shades (so motion
// shows), side ground of another colour out to the horizon, and the scene's light
// settings (screen fog fading the far track into the sky's horizon colour, the sun's
// highlight). Drawing only: nothing here collides or takes part in play. The side ground
// is part of the ground pieces' mesh rather than objects of its own: play is decided in
// the order the scene's objects were made, and drawing must not move that.

#include <memory>

#include <glm/glm.hpp>

#include "game/level/level_builder.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {
class GameObject;
}

namespace game {

struct TrackLooks {
    // The track's base colour: the lighter of its squares.
    static constexpr glm::vec4 GroundColor{0.93f, 0.91f, 0.86f, 1.0f};
    static constexpr glm::vec4 GroundShade{0.84f, 0.81f, 0.74f, 1.0f};
    static constexpr glm::vec4 SideColor{0.58f, 0.72f, 0.52f, 1.0f};
    // A square's side along the track: the ground pieces come every 10 units and overlap,
    // so the pattern's period divides that spacing and the overlaps agree.
    static constexpr float SquareLength = 2.5f;
    // How far the side ground reaches beyond the track's edge, each side.
    static constexpr float SideWidth = 70.0f;
    // Screen fog: from this height on screen (0 bottom, 1 top) over this length.
    static constexpr float FogStart = 0.6f;
    static constexpr float FogLength = 0.3f;

    // The ground pieces' material for a piece `pieceLength` long over `segmentLength`
    // spacing, `width` wide (its top face: u along the track, v across).
    static std::shared_ptr<platform::Material> Ground(float width, float pieceLength, float segmentLength);
    // The side ground's material for the same pieces (u along the track, v outwards).
    static std::shared_ptr<platform::Material> Side(float pieceLength, float segmentLength);
    // A ground piece: the box of `size` (sub-mesh 0) and the side ground to its left and
    // right, a little under its top (sub-mesh 1).
    static platform::MeshPtr GroundMesh(glm::vec3 size);
};

// The scene's light settings on the sun's object (its forward is the light's way): the
// level's sky, screen fog in the sky's horizon colour, the sun's highlight.
void AddLevelLightSettings(platform::GameObject& sun, const LevelDesc& desc, const platform::MaterialPtr& sky);

}  // namespace game
