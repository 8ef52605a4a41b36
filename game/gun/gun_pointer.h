#pragma once
// The first pointer as the gun reads it: finger 0 when a finger touches, else mouse button 0.

#include <glm/vec2.hpp>

#include "platform/engine/input.h"

namespace game::gun {

struct GunPointer {
    bool Down = false;  // pressed this frame
    bool Held = false;  // down now (the press frame included)
    glm::vec2 Position{0.0f};

    static GunPointer Read(const platform::Input& input) {
        GunPointer pointer;
        if (input.TouchCount() > 0) {
            const platform::Touch& touch = input.GetTouch(0);
            pointer.Position = touch.Position;
            pointer.Down = touch.Phase == platform::TouchPhase::Began;
            pointer.Held = touch.Phase != platform::TouchPhase::Ended && touch.Phase != platform::TouchPhase::Canceled;
            return pointer;
        }
        pointer.Position = input.PointerPosition();
        pointer.Down = input.GetMouseButtonDown(0);
        pointer.Held = input.GetMouseButton(0);
        return pointer;
    }
};

}  // namespace game::gun
