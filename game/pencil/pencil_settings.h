#pragma once
// The upgrade a pencil reads when it starts to draw: the drawing-time upgrade's value at
// the player's current upgrade level (-1 past the end of the table). Its integer part is
// added to the pencil's own drawing time.

#include <functional>

namespace game::pencil {

struct PencilSettings {
    float DrawingTimeUpgradeValue = 0.0f;
    // Reads the value live (the upgrade level may rise during the upgrades panel); when
    // empty, DrawingTimeUpgradeValue is used.
    std::function<float()> UpgradeValueSource;

    float UpgradeValue() const { return UpgradeValueSource ? UpgradeValueSource() : DrawingTimeUpgradeValue; }
};

}  // namespace game::pencil
