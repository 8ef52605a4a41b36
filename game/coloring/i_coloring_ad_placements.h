#pragma once
// In-game ad placements that live with the colouring area: the colouring manager starts
// them with its camera when it is set up for a level and stops them when it is taken down.
// Bound by the services layer when it has them; none: the colouring runs without.

namespace platform {
class Camera;
}

namespace game::coloring {

class IColoringAdPlacements {
public:
    virtual ~IColoringAdPlacements() = default;
    virtual void Init(platform::Camera* mainCamera) = 0;
    virtual void DeInit() = 0;
};

}  // namespace game::coloring
