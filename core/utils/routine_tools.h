#pragma once

#include "platform/engine/component.h"

namespace core {

struct RoutineTools {
    // Stops the component's stored routine, if any, and clears the stored handle.
    static void StopRoutine(platform::Component& owner, platform::RoutineHandle& routine) {
        if (!routine) return;
        owner.StopRoutine(routine);
        routine = {};
    }
};

}  // namespace core
