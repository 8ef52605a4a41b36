#pragma once
// Behaviour attached to a GameObject. Override the lifecycle hooks you need:
//   Awake       once, when the object is first active (right after AddComponent if it is)
//   OnEnable    each time the component becomes enabled and its object active
//   Start       once, at the start of the first frame it is enabled, before its first Update
//   Update / LateUpdate   every frame while enabled and active (after Start)
//   OnDisable   when it stops being enabled-and-active (also before OnDestroy)
//   OnDestroy   once, when destroyed (only if Awake ran)
//   OnApplicationPause(paused)   when the engine is paused or resumed
//   OnTriggerEnter/Stay/Exit, OnCollisionEnter/Exit   physics messages on fixed steps
//       (platform/physics): sent to the components of a collider's object and of the
//       object of its rigid body, on active objects only
// The constructor may already use GetGameObject()/GetEngine(); prefer Awake for setup
// that touches other components.

#include <cstdint>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace platform {

class Engine;
class GameObject;
class Transform;
class Time;
class Input;
namespace physics {
class Collider;
struct Collision;
class PhysicsWorld;
}  // namespace physics

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;
    Engine& GetEngine() const { return *m_engine; }
    const Time& GetTime() const;
    Input& GetInput() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (i.e. between OnEnable and OnDisable).
    bool IsActiveAndEnabled() const { return m_activeAndEnabled; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first suspension. Fails (invalid handle,
    // error logged) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine stops calling these on a component whose class does not override them
    // (the base versions mark it), so a frame only visits the components that have one.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(physics::Collider& /*other*/) {}
    virtual void OnTriggerStay(physics::Collider& /*other*/) {}
    virtual void OnTriggerExit(physics::Collider& /*other*/) {}
    virtual void OnCollisionEnter(const physics::Collision& /*collision*/) {}
    virtual void OnCollisionExit(const physics::Collision& /*collision*/) {}

    // Engine::Instantiate asks each component of the source to add its copy to `target`
    // (AddComponent plus its settings, no listeners or runtime state) and return true.
    // There is no reflection, so by default a component is not cloneable: the clone goes
    // without it and a warning names the class. A subclass of a cloneable class must
    // override it too, or its clone is refused (the copy would be of the base type).
    virtual bool CloneInto(GameObject& /*target*/) const { return false; }

private:
    friend class Engine;
    friend class physics::PhysicsWorld;
    GameObject* m_gameObject;
    Engine* m_engine;
    size_t m_updateIndex = 0;
    size_t m_updaterIndex = 0;      // in the engine's list of those with an Update
    size_t m_lateUpdaterIndex = 0;  // and of those with a LateUpdate
    uint32_t m_routineCount = 0;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_activeAndEnabled = false;
    bool m_startQueued = false;
    bool m_noUpdate = false;
    bool m_noLateUpdate = false;
};

}  // namespace platform

// Component::GetComponent is defined there, after GameObject.
#include "platform/engine/game_object.h"
