#pragma once
// What a pencil asks of the squad it flew into: whether the squad runs (a pencil draws
// only while it moves and is not paused, and stops once it has finished), the pencils it
// picks up on the way, and the reports that it hit an obstacle or wore down.

namespace game::pencil {

class Pencil;

class IPencilSquad {
public:
    virtual ~IPencilSquad() = default;

    virtual bool IsMoving() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsFinished() const = 0;
    // A loose pencil this pencil touched joins the squad.
    virtual void Add(Pencil& pencil, bool immediate) = 0;
    virtual void OnCollisionWithObstacle(Pencil& pencil) = 0;
    virtual void OnPencilDrawingCompleted(Pencil& pencil) = 0;
};

}  // namespace game::pencil
