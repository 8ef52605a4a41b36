#pragma once
// What a picture controller needs of the colouring manager.

namespace game {

namespace pencil {
class Pencil;
}
namespace player {
class PlayerController;
}

class IColoringManager {
public:
    virtual ~IColoringManager() = default;
    // The level's squad; null when there is none.
    virtual player::PlayerController* Player() const = 0;
    virtual void Finish(bool isWin) = 0;
    virtual void SaveProgress() = 0;
    // The pencil leaves the squad (it is thrown).
    virtual void RemovePencil(pencil::Pencil& pencil) = 0;
    // The colouring index of the picture in play (pictures completed so far).
    virtual int ColoringIndex() const = 0;
};

}  // namespace game
