/*
 * Drives the game world frame by frame: Step runs each phase in turn, and the activation,
 * destruction and routine code below supplies the callbacks those phases trigger. Callbacks may
 * create, disable or destroy nearly anything, so loops go by index, removed entries leave null
 * slots until a compaction point, and handles are checked again after a callback. Activation
 * passes through BecameActive and BecameInactive, whose flags pair OnEnable with OnDisable.
 * Requested destroys wait in a queue, while the immediate path first runs the callbacks and then
 * frees memory. State is shared without locks, so calls belong on one thread.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "platform/common/type_name.h"
#include "platform/log/log.h"

namespace platform {

namespace {

// An error thrown by one component's frame callback is logged and the frame goes on,
// so one faulty object cannot stop the game.
template <class Fn>
void RunGuarded(Component& component, const char* what, Fn&& fn) {
    // Start, Update and LateUpdate go through here. Awake, OnEnable, OnDisable and OnDestroy are
    // called directly, so an exception from one of those reaches whoever triggered it.
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Exception(Str(what, " of ", DemangledName(typeid(component)), " failed: ", ex.what()));
    } catch (...) {
        Log::Exception(Str(what, " of ", DemangledName(typeid(component)), " failed"));
    }
}

}  // namespace

namespace {
// Works as a stack: each engine remembers the one it replaced in m_previousEngine and puts it back
// when it ends.
Engine* g_current = nullptr;
// Slack for rounding in summed clocks. Ten additions of 0.1 give 0.9999999999999999, so a wait
// with target 1.0 would take one frame too many without it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

namespace detail {
// These three read the same clocks that RoutineReady tests, so a frame number or time taken
// through them can be compared there directly.
int64_t RoutineFrameCount(const Engine& engine) { return engine.GetTime().FrameCount(); }
double RoutineScaledTime(const Engine& engine) { return engine.GetTime().ScaledTime(); }
double RoutineRealtime(const Engine& engine) { return engine.GetTime().RealtimeSinceStartup(); }
}  // namespace detail

// Held by unique_ptr because the coroutine's promise keeps a pointer to State, which must not move
// when m_routines grows. Running is true while the coroutine is on the call stack; Stopped then
// asks for its release as soon as control comes back.
struct Engine::RoutineEntry {
    uint64_t Id = 0;
    Ref<Component> Owner;
    Routine Root;
    detail::RoutineState State;
    bool Running = false;
    bool Stopped = false;
};

// ---------------------------------------------------------------- life of the engine

Engine::Engine(EngineOptions options) {
    if (options.RealClock) m_time.SetRealClock(std::move(options.RealClock));
    if (options.WallClock) m_time.SetWallClock(std::move(options.WallClock));
    // The scheduler and engine are published before the scene manager and template registry are
    // built, so both can already be found through the Current() accessors during that
    // construction.
    m_previousScheduler = rx::FrameScheduler::Current();
    rx::FrameScheduler::SetCurrent(&m_scheduler);
    m_previousEngine = g_current;
    g_current = this;
    m_scenes = std::make_unique<SceneManager>(*this);
    m_templates = std::make_unique<TemplateRegistry>(*this);
}

Engine::~Engine() {
    // Objects go first, while scenes, templates and extensions still exist, because OnDestroy
    // handlers may use them.
    DestroyAllObjects();
    m_templates.reset();
    m_scenes.reset();
    // Newest first: a later extension may lean on an earlier one.
    while (!m_extensions.empty()) m_extensions.pop_back();
    // Restored only if this engine's scheduler is still the current one; if another has been
    // published since, it stays in place. The engine pointer below follows the same rule.
    if (rx::FrameScheduler::Current() == &m_scheduler) rx::FrameScheduler::SetCurrent(m_previousScheduler);
    if (g_current == this) g_current = m_previousEngine;
}

void Engine::DestroyAllObjects() {
    // Components still waiting for Awake are forgotten, so a later flush cannot wake them during
    // the teardown.
    m_pendingAwake.clear();
    m_scenes->DestroyAll();
    // OnDestroy may have made new objects; give them a few rounds, then drop the rest.
    for (int round = 0; round < 4 && !m_objects.empty(); ++round) {
        // Collected as handles because destroying one root reorders m_objects and its callbacks
        // may destroy other roots in the list.
        std::vector<Handle<GameObject>> roots;
        for (auto& o : m_objects)
            if (!o->GetTransform().Parent()) roots.push_back(o->GetHandle());
        for (auto& h : roots)
            if (GameObject* go = h.Get()) DestroyObjectNow(*go);
    }
    // The three component lists hold raw pointers, so they are emptied before m_objects frees what
    // they point to.
    m_components.clear();
    m_updaters.clear();
    m_lateUpdaters.clear();
    m_objects.clear();
    m_routines.clear();
    m_destroyQueue.clear();
}

Engine* Engine::Current() { return g_current; }

// ---------------------------------------------------------------- frame

void Engine::Step(float deltaSeconds) {
    // A nested frame would compact the lists that the outer frame is walking by index.
    if (m_inStep) {
        Log::Error("Engine: Step called from inside a frame");
        return;
    }
    m_inStep = true;
    // Compaction moves slots, so it is done here, before this frame's loops take their counts and
    // indexes.
    CompactComponents();
    m_input.BeginFrame();
    m_time.BeginFrame(deltaSeconds);

    // Scene work comes before the flush and the starts, so components it brings in can get Awake,
    // Start and their first Update within this same frame.
    m_scenes->ProcessPending();
    FlushPendingAwake();
    RunStarts();

    const float fixedDelta = m_time.FixedDeltaTime();
    for (int steps = m_time.TakeFixedSteps(); steps > 0; --steps) {
        OnFixedStep.Raise(fixedDelta);
        OnPhysicsStep.Raise(fixedDelta);
    }

    // The count is fixed up front, so components added by an Update are not visited in this pass.
    // Indexes stay usable when the vector reallocates, and a component destroyed meanwhile leaves
    // a null that the loop skips.
    const size_t count = m_updaters.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_updaters[i];
        if (c && !c->m_noUpdate && c->m_started && c->m_activeAndEnabled) RunGuarded(*c, "Update", [c] { c->Update(); });
    }

    ResumeRoutines(false);
    m_scheduler.Advance(m_time.DeltaTime(), m_time.UnscaledDeltaTime());

    // This count includes components added since the Update pass, but m_started holds them back
    // until RunStarts has reached them in a later frame.
    const size_t lateCount = m_lateUpdaters.size();
    for (size_t i = 0; i < lateCount; ++i) {
        Component* c = m_lateUpdaters[i];
        if (c && !c->m_noLateUpdate && c->m_started && c->m_activeAndEnabled)
            RunGuarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
    }

    OnRender.Raise();
    ResumeRoutines(true);

    // Destroying stops routines and leaves null slots behind, so routine compaction follows it,
    // once both resume passes are over.
    ProcessDestroyQueue();
    m_scenes->FinishUnloads();
    CompactRoutines();
    OnFrameEnd.Raise();
    m_inStep = false;
}

void Engine::RunStarts() {
    // Index loop: a Start may enable or add components that should start this frame too.
    for (size_t i = 0; i < m_pendingStart.size(); ++i) {
        Component* c = m_pendingStart[i].Get();
        if (!c) continue;
        // Cleared before the checks: a component enabled and then disabled again before its turn
        // is skipped here, and must be free to enter the queue when it is next enabled.
        c->m_startQueued = false;
        if (c->m_started || !c->m_activeAndEnabled) continue;
        // Set before the call, so a Start that switches its own component off and on does not
        // queue a second Start.
        c->m_started = true;
        RunGuarded(*c, "Start", [c] { c->Start(); });
    }
    m_pendingStart.clear();
}

void Engine::CompactComponents() {
    // Packs each list in place, keeping its order, and rewrites the stored indexes that
    // DropComponent relies on. [A, null, C] becomes [A, C], and C's index goes from 2 to 1.
    if (!m_componentsDirty) return;
    size_t out = 0;
    for (Component* c : m_components) {
        if (!c) continue;
        c->m_updateIndex = out;
        m_components[out++] = c;
    }
    m_components.resize(out);
    out = 0;
    for (Component* c : m_updaters) {
        // A component left out for having no Update keeps its old m_updaterIndex, which
        // DropComponent has to allow for.
        if (!c || c->m_noUpdate) continue;
        c->m_updaterIndex = out;
        m_updaters[out++] = c;
    }
    m_updaters.resize(out);
    out = 0;
    for (Component* c : m_lateUpdaters) {
        if (!c || c->m_noLateUpdate) continue;
        c->m_lateUpdaterIndex = out;
        m_lateUpdaters[out++] = c;
    }
    m_lateUpdaters.resize(out);
    m_componentsDirty = false;
}

void Engine::DropComponent(Component& component) {
    // Slots are nulled rather than erased, since a frame loop may be walking the list right now.
    // The pointer comparison guards against stale indexes: if B is left out of [A, B, C], the list
    // is [A, C] while B still says 1, and dropping B must not clear C.
    auto drop = [&](std::vector<Component*>& list, size_t index) {
        if (index < list.size() && list[index] == &component) list[index] = nullptr;
    };
    drop(m_components, component.m_updateIndex);
    drop(m_updaters, component.m_updaterIndex);
    drop(m_lateUpdaters, component.m_lateUpdaterIndex);
    m_componentsDirty = true;
}

// ---------------------------------------------------------------- objects

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
    // The parent's scene wins over the scene being built, which wins over the active one.
    Scene* scene = m_buildScene ? m_buildScene : &m_scenes->GetActiveScene();
    if (parent) scene = &parent->GetGameObject().GetScene();
    GameObject& go = CreateIn(*scene, std::move(name));
    if (parent) go.GetTransform().SetParent(parent, false);
    return go;
}

GameObject& Engine::CreateIn(Scene& scene, std::string name) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& go = *object;
    go.m_scene = &scene;
    // Must equal the object's position in m_objects; FreeGameObject uses it to remove the object
    // without searching.
    go.m_storageIndex = m_objects.size();
    scene.m_roots.push_back(&go.m_transform);
    ++m_treeVersion;
    m_objects.push_back(std::move(object));
    return go;
}

Handle<GameObject> Engine::Instantiate(const GameObject& source, Transform* parent) {
    // The whole source tree is listed first: `parent` may lie inside it, and the clone
    // must not pick up its own new objects.
    struct Item {
        const GameObject* Source;
        size_t Parent;  // index into the list; npos for the root
    };
    constexpr size_t kNone = static_cast<size_t>(-1);
    // Filled breadth first, so a parent's copy exists before its children need it. A root with
    // children A and B, where A has a child A1, gives root (kNone), A (0), B (0), A1 (1).
    std::vector<Item> items{{&source, kNone}};
    for (size_t i = 0; i < items.size(); ++i)
        for (Transform* child : items[i].Source->GetTransform().Children()) items.push_back({&child->GetGameObject(), i});

    std::vector<Handle<GameObject>> copies;
    copies.reserve(items.size());
    Handle<GameObject> root;
    {
        // Holds back Awake and OnEnable until the whole tree is copied. They run when this scope
        // closes, so the returned handle may already be null if an Awake destroyed the new root.
        AwakeBatch batch(*this);
        for (const Item& item : items) {
            const GameObject& from = *item.Source;
            Transform* under = item.Parent == kNone ? parent : &copies[item.Parent]->GetTransform();
            GameObject& copy = CreateGameObject(from.Name(), under);
            copies.push_back(copy.GetHandle());
            copy.SetTag(from.Tag());
            copy.SetLayer(from.Layer());
            const Transform& t = from.GetTransform();
            copy.GetTransform().SetLocalPositionAndRotation(t.LocalPosition(), t.LocalRotation());
            copy.GetTransform().SetLocalScale(t.LocalScale());
            // Before any component is added, so an inactive source gives an inactive copy.
            copy.SetActive(from.ActiveSelf());
            for (size_t c = 0; c < from.ComponentCount(); ++c) {
                const Component& original = *from.GetComponentAt(c);
                // Whatever CloneInto adds lands from this index on, which lets a refused copy be
                // removed again without touching components cloned earlier.
                const size_t before = copy.ComponentCount();
                const bool cloned = original.CloneInto(copy);
                Component* added = copy.GetComponentAt(before);
                // An inherited CloneInto would add an object of the base class; comparing the
                // exact types catches that, and the partial copy is destroyed below.
                if (cloned && added && typeid(*added) == typeid(original)) {
                    added->m_enabled = original.m_enabled;  // still batched: nothing ran yet
                    continue;
                }
                while (copy.ComponentCount() > before) DestroyComponentNow(*copy.GetComponentAt(copy.ComponentCount() - 1));
                Log::Warning(Str("Instantiate: ", DemangledName(typeid(original)), " on '", from.Name(),
                                 "' cannot be cloned; the copy goes without it"));
            }
        }
        root = copies.front();
        // Raised inside the batch, so listeners can prepare the new root before its components
        // wake.
        if (root) m_templates->OnInstantiated.Raise(*root);
    }
    return root;
}

Handle<GameObject> Engine::FindFirst(const std::function<bool(const GameObject&)>& match) const {
    const SceneManager& scenes = *m_scenes;
    const int count = scenes.SceneCount();
    // The extra round, i == count, stands for the DontDestroyOnLoad scene. With two loaded scenes,
    // 0 and 1 are those scenes and 2 is the extra one.
    for (int i = 0; i <= count; ++i) {
        const Scene& scene = i < count ? scenes.GetSceneAt(i) : scenes.DontDestroyOnLoadScene();
        for (GameObject* root : scene.GetRootGameObjects()) {
            GameObject* found = nullptr;
            // Returning true ends the walk at the first match.
            root->VisitTree(false, [&](GameObject& go) {
                if (!match(go)) return false;
                found = &go;
                return true;
            });
            if (found) return found->GetHandle();
        }
    }
    return {};
}

Handle<GameObject> Engine::Find(std::string_view name) const {
    return FindFirst([&](const GameObject& go) { return go.Name() == name; });
}

Handle<GameObject> Engine::FindWithTag(std::string_view tag) const {
    return FindFirst([&](const GameObject& go) { return go.Tag() == tag; });
}

// ---------------------------------------------------------------- activation

void Engine::RegisterComponent(Component& component) {
    // Each new component enters all three lists, since whether it has an Update is learned only by
    // calling it; CompactComponents later leaves out those marked as having none.
    component.m_updateIndex = m_components.size();
    m_components.push_back(&component);
    component.m_updaterIndex = m_updaters.size();
    m_updaters.push_back(&component);
    component.m_lateUpdaterIndex = m_lateUpdaters.size();
    m_lateUpdaters.push_back(&component);
    // On an active object this runs Awake and OnEnable before returning, unless a batch is open.
    if (component.GetGameObject().m_activeInHierarchy) BecameActive(component);
}

void Engine::BecameActive(Component& c) {
    if (c.m_destroying) return;
    // The same component may be queued more than once; the flags tested below keep its callbacks
    // from repeating.
    if (m_awakeBatchDepth > 0) {
        m_pendingAwake.emplace_back(c);
        return;
    }
    Ref<Component> alive(c);
    GameObject& go = c.GetGameObject();
    if (!c.m_awoken) {
        // Set before the call, so a re-entrant activation cannot run Awake twice. Awake runs even
        // for a disabled component, as m_enabled is tested only afterwards.
        c.m_awoken = true;
        c.Awake();
        // Awake may have destroyed the component or deactivated its object; in either case
        // OnEnable must not follow.
        if (!alive || !go.m_activeInHierarchy) return;
    }
    // Both flags are read after Awake, which may have disabled the component, or toggled it so
    // that a nested call already ran OnEnable.
    if (c.m_enabled && !c.m_activeAndEnabled) {
        c.m_activeAndEnabled = true;
        if (!c.m_started && !c.m_startQueued) {
            c.m_startQueued = true;
            m_pendingStart.emplace_back(c);
        }
        // Comes last because OnEnable may destroy the component, after which c must not be
        // touched.
        c.OnEnable();
    }
}

void Engine::BecameInactive(Component& c) {
    if (c.m_activeAndEnabled) {
        // Cleared before the callback, so an OnDisable that disables its own component does not
        // trigger itself again.
        c.m_activeAndEnabled = false;
        c.OnDisable();
    }
    StopAllRoutines(c);
}

void Engine::SetComponentEnabled(Component& c, bool enabled) {
    if (c.m_enabled == enabled) return;
    c.m_enabled = enabled;
    // On an inactive object only the flag changes; BecameActive reads it when the object comes
    // back.
    if (!c.GetGameObject().m_activeInHierarchy) return;
    if (enabled) {
        BecameActive(c);
    } else if (c.m_activeAndEnabled) {
        // BecameInactive is deliberately not used: disabling a component leaves its routines
        // running, while deactivating its object stops them.
        c.m_activeAndEnabled = false;
        c.OnDisable();
    }
}

void Engine::UpdateActiveInHierarchy(GameObject& object) {
    Transform* parent = object.GetTransform().Parent();
    const bool parentActive = parent ? parent->GetGameObject().m_activeInHierarchy : true;
    const bool now = parentActive && object.m_activeSelf && !object.m_destroying;
    // Without a change the subtree is not visited. A child whose parent is inactive stays inactive
    // whatever its own m_activeSelf says, so toggling that flag ends here.
    if (now == object.m_activeInHierarchy) return;
    // Stored before the callbacks, so a nested change compares against the new state.
    object.m_activeInHierarchy = now;

    Handle<GameObject> alive(object);
    // Index loops: callbacks may add components or children.
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        Component& c = *object.m_components[i];
        if (now) BecameActive(c);
        else BecameInactive(c);
        // A callback destroyed the object or flipped it back; that call did the rest.
        if (!alive || object.m_activeInHierarchy != now) return;
    }
    // Copied to handles, as callbacks may destroy or move children during the loop; a child that
    // now has another parent is skipped.
    std::vector<Handle<GameObject>> children;
    for (Transform* t : object.GetTransform().Children()) children.push_back(t->GetGameObject().GetHandle());
    for (auto& h : children) {
        GameObject* child = h.Get();
        if (child && child->GetTransform().Parent() == &object.GetTransform()) UpdateActiveInHierarchy(*child);
        if (!alive) return;
    }
}

Engine::AwakeBatch::AwakeBatch(Engine& engine) : m_engine(engine) { ++m_engine.m_awakeBatchDepth; }

Engine::AwakeBatch::~AwakeBatch() {
    // Scopes nest by count, and only the outermost one flushes. An Instantiate called inside an
    // open batch therefore wakes nothing by itself.
    if (--m_engine.m_awakeBatchDepth == 0) m_engine.FlushPendingAwake();
}

void Engine::FlushPendingAwake() {
    if (m_awakeBatchDepth > 0) return;
    // An Awake that opens and closes its own batch flushes this same list from inside the loop.
    // That inner call handles the remaining entries and clears the list, so the outer loop ends at
    // its next size check.
    for (size_t i = 0; i < m_pendingAwake.size(); ++i) {
        Component* c = m_pendingAwake[i].Get();
        if (c && c->GetGameObject().m_activeInHierarchy) BecameActive(*c);
    }
    m_pendingAwake.clear();
}

void Engine::SetPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    OnApplicationPause.Raise(paused);
    // Listeners of the signal hear first. Components added by these callbacks lie beyond the count
    // and are not told about this change.
    const size_t count = m_components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_components[i];
        if (c && c->m_activeAndEnabled) c->OnApplicationPause(paused);
    }
}

// ---------------------------------------------------------------- destruction

void Engine::Destroy(GameObject& object) {
    // The pending flag keeps an object from being queued twice.
    if (object.m_pendingDestroy || object.m_destroying) return;
    object.m_pendingDestroy = true;
    m_destroyQueue.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.m_pendingDestroy || component.m_destroying) return;
    component.m_pendingDestroy = true;
    m_destroyQueue.emplace_back(&component);
}

void Engine::Destroy(Handle<GameObject> object) {
    if (GameObject* go = object.Get()) Destroy(*go);
}

void Engine::DestroyImmediate(GameObject& object) {
    // An object already queued is accepted too; its queue entry turns null and ProcessDestroyQueue
    // passes over it.
    if (!object.m_destroying) DestroyObjectNow(object);
}

void Engine::DestroyImmediate(Component& component) {
    if (!component.m_destroying) DestroyComponentNow(component);
}

void Engine::ProcessDestroyQueue() {
    // Destroys requested by OnDestroy handlers are honoured in the same pass.
    for (int round = 0; round < 16 && !m_destroyQueue.empty(); ++round) {
        std::vector<Ref<Object>> queue;
        // Swapped out so that handlers add to a fresh queue, which the next round takes. After 16
        // rounds the remainder waits for the next call, so handlers that keep requesting destroys
        // cannot hang the frame.
        queue.swap(m_destroyQueue);
        for (auto& ref : queue) {
            Object* o = ref.Get();
            if (!o || o->m_destroying) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyObjectNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(*c);
        }
    }
}

void Engine::FlushDestroysIfIdle() {
    // In the middle of a frame nothing is done, because objects could be freed under a running
    // callback; the end of Step handles the queue instead.
    if (m_inStep && !m_atSafePoint) return;
    ProcessDestroyQueue();
    m_scenes->FinishUnloads();
}

void Engine::DestroyObjectNow(GameObject& object) {
    std::vector<Handle<GameObject>> tree;
    object.VisitTree(true, [&](GameObject& go) {
        tree.push_back(go.GetHandle());
        return false;
    });
    // The whole tree is marked before any callback runs, so Destroy and DestroyImmediate calls on
    // its members return at once instead of freeing them under these loops.
    for (auto& h : tree) h->m_destroying = true;

    // OnDisable (and routines stopped) for everything that was running, then OnDestroy.
    for (auto& h : tree) {
        GameObject* go = h.Get();
        if (!go) continue;
        // Written directly, not through UpdateActiveInHierarchy, as this loop visits the
        // descendants itself. It also makes StartRoutine refuse new routines from OnDisable.
        go->m_activeInHierarchy = false;
        for (size_t i = 0; go && i < go->m_components.size(); ++i) {
            Component& c = *go->m_components[i];
            c.m_destroying = true;
            BecameInactive(c);
            go = h.Get();
        }
    }
    for (auto& h : tree) {
        GameObject* go = h.Get();
        for (size_t i = 0; go && i < go->m_components.size(); ++i) {
            Component& c = *go->m_components[i];
            // Marked again because an OnDisable may have added components after the loop above
            // passed.
            c.m_destroying = true;
            if (!c.m_awoken) continue;
            c.m_awoken = false;  // OnDestroy once
            Ref<Component> alive(c);
            c.OnDestroy();
            if (Component* still = alive.Get()) StopAllRoutines(*still);
            go = h.Get();
        }
    }
    // Children first, so every parent is still there when its child detaches.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        if (GameObject* go = it->Get()) FreeGameObject(*go);
    }
}

void Engine::DestroyComponentNow(Component& component) {
    Ref<Component> alive(component);
    component.m_destroying = true;
    // OnDisable and OnDestroy may each end up freeing the component, so the reference is tested
    // after both before being used again.
    BecameInactive(component);
    if (!alive) return;
    if (component.m_awoken) {
        component.m_awoken = false;
        component.OnDestroy();
        if (!alive) return;
        StopAllRoutines(component);
    }
    GameObject& go = component.GetGameObject();
    // Must precede the erase, which frees the component while the frame lists still hold raw
    // pointers to it.
    DropComponent(component);
    auto& list = go.m_components;
    // Searched for only now, since the callbacks may have changed the object's component list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
    if (it != list.end()) list.erase(it);
    ++m_treeVersion;
}

void Engine::DetachFromParentOrScene(GameObject& object) {
    Transform& t = object.m_transform;
    std::vector<Transform*>* siblings = t.SiblingList();
    if (siblings) {
        auto it = std::find(siblings->begin(), siblings->end(), &t);
        if (it != siblings->end()) siblings->erase(it);
    }
    t.m_parent = nullptr;
}

void Engine::FreeGameObject(GameObject& object) {
    // Children made during the callbacks above were not in the collected tree.
    while (!object.m_transform.m_children.empty()) {
        // Both branches end in FreeGameObject for the child, which detaches it from m_children, so
        // the loop makes progress.
        GameObject& child = object.m_transform.m_children.back()->GetGameObject();
        if (child.m_destroying) FreeGameObject(child);
        else DestroyObjectNow(child);
    }
    DetachFromParentOrScene(object);
    ++m_treeVersion;
    for (auto& c : object.m_components) DropComponent(*c);
    const size_t index = object.m_storageIndex;
    // The last object fills the gap: freeing index 1 of 4 moves the object at 3 into slot 1 and
    // updates its stored index. The order of m_objects is therefore not creation order.
    std::unique_ptr<GameObject> owned = std::move(m_objects[index]);
    if (index + 1 != m_objects.size()) {
        m_objects[index] = std::move(m_objects.back());
        m_objects[index]->m_storageIndex = index;
    }
    m_objects.pop_back();
    // Destruction waits until the list and indexes are consistent again, since destructors run
    // here.
    owned.reset();
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.GetGameObject().m_activeInHierarchy || owner.m_destroying) {
        Log::Error(Str("Engine: cannot start a routine on inactive object '", owner.GetGameObject().Name(), "'"));
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->Id = m_nextRoutineId++;
    entry->Owner = &owner;
    entry->Root = std::move(routine);
    entry->State.Owner = this;
    entry->State.Current = entry->Root.GetHandle();
    // The coroutine reports its waits, completion and errors through this pointer, so it must be
    // set before the first resume.
    entry->Root.GetHandle().promise().State = &entry->State;
    // Taken before the first resume, because a routine that finishes at once has its entry
    // released by the time ResumeEntry returns.
    const RoutineHandle handle{entry->Id};
    // Counted before the resume as well, since ReleaseRoutine takes the count down again.
    ++owner.m_routineCount;
    m_routines.push_back(std::move(entry));
    ResumeEntry(m_routines.size() - 1);
    return handle;
}

void Engine::ResumeEntry(size_t index) {
    // The entry pointer is kept instead of a reference to the slot, because the resumed code may
    // start routines and reallocate m_routines.
    RoutineEntry* e = m_routines[index].get();
    e->Running = true;
    e->State.Wait = {};
    e->State.Current.resume();
    e->Running = false;
    // An exception that ended the routine is logged here and goes no further, so the other
    // routines still get their turn.
    if (e->State.Done && e->State.Error) {
        try {
            std::rethrow_exception(e->State.Error);
        } catch (const std::exception& ex) {
            Log::Error(Str("Routine failed: ", ex.what()));
        } catch (...) {
            Log::Error("Routine failed with an unknown exception");
        }
    }
    if (e->State.Done || e->Stopped) ReleaseRoutine(index);
}

void Engine::ReleaseRoutine(size_t index) {
    // The slot is emptied before the coroutine frames die, so a destructor that stops routines
    // finds null here and cannot release this entry twice.
    std::unique_ptr<RoutineEntry> entry = std::move(m_routines[index]);
    if (!entry) return;
    m_routinesDirty = true;
    if (Component* owner = entry->Owner.Get()) --owner->m_routineCount;
    entry.reset();  // destroys the coroutine frames (locals' destructors may run here)
}

void Engine::CompactRoutines() {
    if (!m_routinesDirty) return;
    // Slots shift only here; ReleaseRoutine just leaves nulls, which keeps the indexes held by
    // ResumeRoutines and ResumeEntry correct.
    m_routines.erase(std::remove(m_routines.begin(), m_routines.end(), nullptr), m_routines.end());
    m_routinesDirty = false;
}

void Engine::StopRoutine(RoutineHandle handle) {
    if (!handle) return;
    for (size_t i = 0; i < m_routines.size(); ++i) {
        RoutineEntry* e = m_routines[i].get();
        if (!e || e->Id != handle.Id) continue;
        // A coroutine may be destroyed only while suspended, so one that stops itself is just
        // marked, and ResumeEntry releases it.
        if (e->Running) e->Stopped = true;  // released when it next suspends
        else ReleaseRoutine(i);
        return;
    }
}

void Engine::StopAllRoutines(Component& owner) {
    // The count spares a scan of every routine when the component has none, as when many objects
    // are deactivated together.
    if (owner.m_routineCount == 0) return;
    const ObjectId id = owner.Id();
    for (size_t i = 0; i < m_routines.size(); ++i) {
        RoutineEntry* e = m_routines[i].get();
        if (!e || e->Stopped || e->Owner.Id() != id) continue;
        if (e->Running) e->Stopped = true;
        else ReleaseRoutine(i);
    }
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
    // True for a routine that is merely waiting, not just one on the call stack.
    for (const auto& e : m_routines)
        if (e && e->Id == handle.Id) return !e->Stopped && !e->State.Done;
    return false;
}

size_t Engine::RoutineCount() const {
    return static_cast<size_t>(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto& e) { return e && !e->Stopped; }));
}

bool Engine::RoutineReady(RoutineEntry& e, bool endOfFrame) {
    const detail::RoutineWait& w = e.State.Wait;
    // Each wait belongs to one of the two passes: EndOfFrame to the late one, the other kinds to
    // the one after Update.
    if (w.Kind == detail::WaitKind::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    switch (w.Kind) {
        case detail::WaitKind::None:
        case detail::WaitKind::NextFrame: return m_time.FrameCount() >= w.Frame;
        case detail::WaitKind::Seconds:
            // Both conditions must hold, so a wait whose time has already come still holds until
            // frame w.Frame.
            return m_time.FrameCount() >= w.Frame && m_time.ScaledTime() + kTimeEpsilon >= w.Target;
        case detail::WaitKind::SecondsRealtime:
            return m_time.FrameCount() >= w.Frame && m_time.RealtimeSinceStartup() + kTimeEpsilon >= w.Target;
        case detail::WaitKind::Until: return w.Predicate();
        case detail::WaitKind::While: return !w.Predicate();
        case detail::WaitKind::EndOfFrame: break;
    }
    return false;
}

void Engine::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass already ran their first part; they wait for the next.
    const size_t count = m_routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* e = m_routines[i].get();
        if (!e || e->Stopped || e->Running) continue;
        // The owner is gone, so the routine is dropped instead of running on behalf of a destroyed
        // component.
        if (!e->Owner) {
            ReleaseRoutine(i);
            continue;
        }
        if (RoutineReady(*e, endOfFrame)) ResumeEntry(i);
    }
}

}  // namespace platform
