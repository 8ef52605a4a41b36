#pragma once
// The remotely tuned speeds the squad reads (units per second).

namespace game::player {

struct SquadSettings {
    float PlayerForwardSpeed = 5.0f;  // "player_forward_speed"
    float PlayerSideSpeed = 5.0f;     // "player_side_speed"
};

}  // namespace game::player
