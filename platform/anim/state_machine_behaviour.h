#pragma once
// Code attached to a state of an Animator: told when the state is entered, updated
// and left. Behaviours belong to one Animator (added with Animator::AddBehaviour), so
// they may keep per-character data.

#include <string>

namespace platform::anim {

class Animator;

// A snapshot of a layer's current state, handed to behaviours and returned by
// Animator::GetCurrentStateInfo.
struct StateInfo {
    std::string Name;
    int Layer = 0;
    float NormalizedTime = 0.0f;  // loops counted in the integer part
    float Length = 1.0f;          // clip length in seconds (1 when the state has no clip)
    float Speed = 1.0f;           // the state's own multiplier
    bool Loop = false;
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // Entry runs on the first animator update in the state (time 0, before it advances).
    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
    // Every animator update while in the state, after its time advanced.
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
    // When a transition (or Play/Rebind) leaves the state; runs before the next entry.
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

}  // namespace platform::anim
