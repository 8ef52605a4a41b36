#pragma once
// The upgrade a pencil reads when it starts to draw: the drawing-time upgrade's value at
// the player's current upgrade level (-1 past the end of the table). Its integer part is
// added to the pencil's own drawing time.

namespace game::pencil {

struct PencilSettings {
    float DrawingTimeUpgradeValue = 0.0f;
};

}  // namespace game::pencil
