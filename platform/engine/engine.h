#pragma once
// The frame loop and owner of everything in the game world: objects, scenes,
// routines, clocks, input, screen and the frame scheduler. One Engine per process
// at a time (it publishes itself as Engine::Current() and its scheduler as
// rx::FrameScheduler::Current()); main thread only.
//
// One Step(dt):
//   1. input frame begins (queued touches/keys take effect), clocks advance
//   2. queued async scene loads/unloads run
//   3. Start for components enabled since the last frame
//   4. fixed steps: OnFixedStep(FixedDeltaTime) as often as the accumulator allows,
//      each followed by OnPhysicsStep (the physics world simulates and sends its messages)
//   5. Update
//   6. routines waiting on NextFrame / WaitSeconds / WaitUntil / WaitWhile / nested
//   7. frame scheduler advanced (scaled and unscaled delta)
//   8. LateUpdate
//   9. OnRender
//  10. routines waiting on EndOfFrame
//  11. deferred destroys (OnDisable, OnDestroy), then unloaded scenes are released
//  12. OnFrameEnd (whatever the frame changed is final: the preference store writes here)

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/layers.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/screen.h"
#include "platform/engine/template_registry.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_scheduler.h"
#include "platform/signal/signal.h"

namespace platform {

struct EngineOptions {
    std::shared_ptr<IRealClock> RealClock;  // default: SteppedRealClock
    std::shared_ptr<IWallClock> WallClock;  // default: SystemWallClock
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // Destroys every object (OnDestroy runs) and drops every routine, as the end of the
    // engine does. For an owner that must end the scene's objects before the services
    // they use; the engine stays valid for lookups and destroys, which find nothing.
    void DestroyAllObjects();

    void Step(float deltaSeconds);
    bool InStep() const { return m_inStep; }

    // Objects. New objects go into the active scene (or the scene being built).
    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Deferred to the end of the frame: OnDisable/OnDestroy run then, children go too,
    // and handles turn null afterwards.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void Destroy(Handle<GameObject> object);
    // At once. Not for objects whose callbacks are on the call stack.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // First active object with that name: loaded scenes in order, then DontDestroyOnLoad.
    Handle<GameObject> Find(std::string_view name) const;
    // First active object with that tag, in the same order.
    Handle<GameObject> FindWithTag(std::string_view tag) const;
    void DontDestroyOnLoad(GameObject& object) { m_scenes->DontDestroyOnLoad(object); }
    size_t ObjectCount() const { return m_objects.size(); }
    // Changes whenever the tree of objects changes shape: an object or a component added
    // or removed, an object renamed, re-parented, moved among its siblings or to another
    // scene. What keeps a list of objects found by walking the scenes walks them again.
    uint64_t TreeVersion() const { return m_treeVersion; }
    // Copies `source` and its whole subtree under `parent` (or as a root of the active
    // scene): names, active flags, layers, tags, local position/rotation/scale, sibling
    // order, enabled flags, and every component whose CloneInto copies it (the others are
    // left out with a warning each). Like a template: the templates' OnInstantiated fires
    // for the new root, then Awake/OnEnable run for what is active. References between
    // objects are copied as they are, not remapped into the clone.
    Handle<GameObject> Instantiate(const GameObject& source, Transform* parent = nullptr);

    // Services.
    const Time& GetTime() const { return m_time; }
    Time& GetTime() { return m_time; }
    Input& GetInput() { return m_input; }
    Screen& GetScreen() { return m_screen; }
    Application& GetApplication() { return m_application; }
    LayerTable& GetLayers() { return m_layers; }
    SceneManager& GetScenes() { return *m_scenes; }
    TemplateRegistry& GetTemplates() { return *m_templates; }
    rx::FrameScheduler& GetScheduler() { return m_scheduler; }
    // This engine's seeded generator (Random::Global() while this engine is current);
    // a new engine starts it from the default seed.
    Random& GetRandom() { return m_random; }

    // Routines (usually reached through Component::StartRoutine).
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(Component& owner);
    bool IsRoutineRunning(RoutineHandle handle) const;
    size_t RoutineCount() const;

    // Per-engine state of other platform folders (the physics world, ...): made on first
    // use as T(Engine&), destroyed after every object, so components may reach it until
    // their last OnDestroy.
    template <class T>
    T& GetExtension();

    // Application state.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }
    void Quit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }

    Signal<float> OnFixedStep;    // argument: FixedDeltaTime
    Signal<float> OnPhysicsStep;  // right after each OnFixedStep, same argument
    Signal<> OnRender;
    Signal<> OnFrameEnd;  // last thing in a Step, after the deferred destroys
    Signal<bool> OnApplicationPause;

    // While alive, Awake/OnEnable of components added or activated are held back and
    // run (in order) when the outermost scope ends. Templates and scene loads use it.
    class AwakeBatch {
    public:
        explicit AwakeBatch(Engine& engine);
        ~AwakeBatch();
        AwakeBatch(const AwakeBatch&) = delete;
        AwakeBatch& operator=(const AwakeBatch&) = delete;

    private:
        Engine& m_engine;
    };

private:
    Handle<GameObject> FindFirst(const std::function<bool(const GameObject&)>& match) const;
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend class Scene;
    struct RoutineEntry;

    GameObject& CreateIn(Scene& scene, std::string name);
    void RegisterComponent(Component& component);
    void BecameActive(Component& component);
    void BecameInactive(Component& component);
    void UpdateActiveInHierarchy(GameObject& object);
    void SetComponentEnabled(Component& component, bool enabled);
    void FlushPendingAwake();
    void RunStarts();
    void ResumeRoutines(bool endOfFrame);
    bool RoutineReady(RoutineEntry& entry, bool endOfFrame);
    void ResumeEntry(size_t index);
    void ReleaseRoutine(size_t index);
    void CompactRoutines();
    void CompactComponents();
    // Out of the frame's lists, for good.
    void DropComponent(Component& component);
    void ProcessDestroyQueue();
    void DestroyObjectNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void DetachFromParentOrScene(GameObject& object);
    void FreeGameObject(GameObject& object);
    void FlushDestroysIfIdle();

    Time m_time;
    Input m_input;
    Screen m_screen;
    Application m_application;
    LayerTable m_layers;
    Random m_random;
    rx::FrameScheduler m_scheduler;
    rx::FrameScheduler* m_previousScheduler = nullptr;
    Engine* m_previousEngine = nullptr;

    std::vector<std::unique_ptr<GameObject>> m_objects;
    uint64_t m_treeVersion = 0;
    std::vector<Component*> m_components;  // update order (creation order); nulls compacted
    // The same order, less those known to have no Update (LateUpdate): a frame visits these.
    std::vector<Component*> m_updaters;
    std::vector<Component*> m_lateUpdaters;
    bool m_componentsDirty = false;  // nulls to compact, or components to leave out of a list
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<Ref<Component>> m_pendingAwake;
    int m_awakeBatchDepth = 0;
    std::vector<Ref<Object>> m_destroyQueue;

    std::vector<std::unique_ptr<RoutineEntry>> m_routines;
    uint64_t m_nextRoutineId = 1;
    bool m_routinesDirty = false;

    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<TemplateRegistry> m_templates;
    Scene* m_buildScene = nullptr;  // where new objects go while a scene builds

    std::vector<std::pair<const void*, std::shared_ptr<void>>> m_extensions;

    bool m_inStep = false;
    bool m_atSafePoint = false;  // inside Step but with no gameplay callback on the stack
    bool m_paused = false;
    bool m_quitRequested = false;
};

namespace detail {
template <class T>
const void* ExtensionKey() {
    static const char key = 0;
    return &key;
}
}  // namespace detail

template <class T>
T& Engine::GetExtension() {
    const void* key = detail::ExtensionKey<T>();
    for (auto& [k, value] : m_extensions)
        if (k == key) return *static_cast<T*>(value.get());
    auto made = std::make_shared<T>(*this);
    T& result = *made;
    m_extensions.emplace_back(key, std::move(made));
    return result;
}

}  // namespace platform
