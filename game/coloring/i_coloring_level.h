#pragma once
// What the colouring phase needs of the level it runs in: the squad whose pencils it
// consumes, and the report that the phase is over.

namespace game {

namespace player {
class PlayerController;
}

class IColoringLevel {
public:
    virtual ~IColoringLevel() = default;

    // Null before the squad is spawned and after the level let it go.
    virtual player::PlayerController* Player() const = 0;
    // The colouring ended (the squad ran out, or there was nothing to colour).
    virtual void FinishColoring() = 0;
};

}  // namespace game
