#pragma once
// The haptic a squad pencil plays when it picks up another pencil (the medium effect).

namespace game::pencil {

class PencilHaptics {
public:
    virtual ~PencilHaptics() = default;
    virtual void VibrateMedium(bool isForce) = 0;
};

}  // namespace game::pencil
