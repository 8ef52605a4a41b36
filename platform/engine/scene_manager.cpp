/*
 * Loads, unloads and switches scenes, owning every Scene in m_scenes while m_loaded and
 * m_unloading point at those in use or on their way out. A load creates the scene, retires the old
 * ones in Single mode, runs the builder and then raises SceneLoaded. Async calls only queue a
 * Pending, which ProcessPending later sends through the same Load and BeginUnload. Unloading takes
 * two steps: BeginUnload destroys the roots, and FinishUnloads frees the scene once its root list
 * is empty.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace platform {

SceneManager::SceneManager(Engine& engine) : m_engine(engine) {
    m_scenes.push_back(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1, m_nextHandle++));
    m_dontDestroy = m_scenes.back().get();
    // There is always a scene to put objects in, even before the first load.
    m_scenes.push_back(std::make_unique<Scene>(engine, "Untitled", -1, m_nextHandle++));
    m_active = m_scenes.back().get();
    // The kept scene (handle 1) stays out of m_loaded, which hides it from lookups, SceneCount and
    // Single unloads. The placeholder (handle 2) is an ordinary loaded scene, so the first Single
    // load retires it.
    m_loaded.push_back(m_active);
}

SceneManager::~SceneManager() = default;

// Registering a known name replaces its entry in place, so positions in m_entries never shift and
// a load already queued for it runs the new builder. A shared build index is only warned about;
// lookups by index then find the earlier entry.
void SceneManager::RegisterScene(std::string name, int buildIndex, Builder builder) {
    for (Entry& e : m_entries) {
        if (e.Name == name) {
            e.BuildIndex = buildIndex;
            e.Build = std::move(builder);
            return;
        }
        if (e.BuildIndex == buildIndex)
            Log::Warning(Str("SceneManager: build index ", buildIndex, " used by '", e.Name, "' and '", name, "'"));
    }
    m_entries.push_back(Entry{std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) const { return FindEntry(name) != nullptr; }

// The result points into m_entries and can dangle once another registration grows the vector, so
// it must not be kept.
const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
    for (const Entry& e : m_entries)
        if (e.Name == name) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
    for (const Entry& e : m_entries)
        if (e.BuildIndex == buildIndex) return &e;
    return nullptr;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const Entry* e = FindEntry(name);
    if (!e) {
        Log::Error(Str("SceneManager: no scene '", name, "'"));
        return nullptr;
    }
    return Load(*e, mode);
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const Entry* e = FindEntry(buildIndex);
    if (!e) {
        Log::Error(Str("SceneManager: no scene with build index ", buildIndex));
        return nullptr;
    }
    return Load(*e, mode);
}

Scene* SceneManager::Load(const Entry& entry, LoadSceneMode mode) {
    const Builder build = entry.Build;  // the builder may register scenes
    auto owned = std::make_unique<Scene>(m_engine, entry.Name, entry.BuildIndex, m_nextHandle++);
    Scene* scene = owned.get();
    m_scenes.push_back(std::move(owned));

    std::vector<Scene*> old;
    // Copied before the new scene joins m_loaded, so the new scene is not among those unloaded,
    // and m_loaded never runs empty while the old ones leave.
    if (mode == LoadSceneMode::Single) old = m_loaded;
    m_loaded.push_back(scene);
    if (mode == LoadSceneMode::Single) {
        Scene* previous = m_active;
        // Switching here, before the old scenes unload, means BeginUnload no longer finds any of
        // them active and does not raise ActiveSceneChanged a second time.
        m_active = scene;
        if (previous) ActiveSceneChanged.Raise(*previous, *scene);
    }
    // Old objects go first (at once when no gameplay code is on the stack), so their
    // OnDestroy runs before the new scene's Awake.
    for (Scene* s : old) BeginUnload(*s);
    m_engine.FlushDestroysIfIdle();

    // Handles are not reused, whereas a freed scene's address could be, so the check after the
    // build compares handles rather than pointers.
    const int handle = scene->SceneHandle();
    {
        Engine::AwakeBatch batch(m_engine);
        // Saved and restored because a builder may itself load a scene; the outer build then
        // carries on with its own scene as the target.
        Scene* previousBuild = m_engine.m_buildScene;
        m_engine.m_buildScene = scene;
        if (build) build(*scene);
        m_engine.m_buildScene = previousBuild;
    }
    // A builder or Awake could have unloaded it again.
    auto it = std::find_if(m_loaded.begin(), m_loaded.end(), [&](Scene* s) { return s->SceneHandle() == handle; });
    if (it == m_loaded.end()) return nullptr;
    SceneLoaded.Raise(*scene, mode);
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::QueueLoad(const Entry* entry, std::string_view what, LoadSceneMode mode) {
    if (!entry) {
        Log::Error(Str("SceneManager: no scene ", what));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // Stores the entry's position instead of its pointer, since scenes registered before the queue
    // runs may reallocate m_entries. Entries are never removed, so the position keeps naming the
    // same scene.
    m_pending.push_back(Pending{op, false, static_cast<size_t>(entry - m_entries.data()), 0, mode});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return QueueLoad(FindEntry(name), Str("'", name, "'"), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return QueueLoad(FindEntry(buildIndex), Str("with build index ", buildIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    const bool loaded = std::find(m_loaded.begin(), m_loaded.end(), &scene) != m_loaded.end();
    if (!loaded || m_loaded.size() <= 1) {
        Log::Error(Str("SceneManager: cannot unload scene '", scene.Name(), "'",
                       loaded ? " (the last loaded scene)" : " (not loaded)"));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The scene could be gone by the time the queue runs, so its handle is kept and looked up
    // again then.
    m_pending.push_back(Pending{op, true, 0, scene.SceneHandle(), LoadSceneMode::Single});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Error(Str("SceneManager: cannot unload scene '", name, "' (not loaded)"));
        return nullptr;
    }
    return UnloadSceneAsync(*scene);
}

// Takes the scene out of m_loaded first, so lookups and handlers no longer see it as loaded, and
// does nothing for one already unloading. The Scene itself lives on until FinishUnloads.
void SceneManager::BeginUnload(Scene& scene) {
    auto it = std::find(m_loaded.begin(), m_loaded.end(), &scene);
    if (it == m_loaded.end()) return;
    m_loaded.erase(it);
    scene.m_loaded = false;
    m_unloading.push_back(&scene);
    for (GameObject* root : scene.GetRootGameObjects()) m_engine.Destroy(*root);
    if (m_active == &scene && !m_loaded.empty()) {
        // The longest-loaded remaining scene takes over, so GetActiveScene keeps referring to a
        // loaded one.
        m_active = m_loaded.front();
        ActiveSceneChanged.Raise(scene, *m_active);
    }
}

void SceneManager::ProcessPending() {
    if (m_pending.empty()) return;
    std::vector<Pending> pending;
    // Swapping the queue out lets handlers and builders queue more work without disturbing this
    // loop; that work waits for the next call.
    pending.swap(m_pending);
    m_engine.m_atSafePoint = true;
    for (Pending& p : pending) {
        bool ok = false;
        if (p.Unload) {
            auto it = std::find_if(m_loaded.begin(), m_loaded.end(),
                                   [&](Scene* s) { return s->SceneHandle() == p.SceneHandle; });
            // Checked again because earlier items may have changed the count. With two scenes
            // loaded and both queued for unload, the first succeeds and the second is refused,
            // completing with false.
            if (it != m_loaded.end() && m_loaded.size() > 1) {
                BeginUnload(**it);
                m_engine.FlushDestroysIfIdle();
                ok = true;
            } else {
                Log::Error("SceneManager: scene to unload is gone or the last one loaded");
            }
        } else if (p.EntryIndex < m_entries.size()) {
            ok = Load(m_entries[p.EntryIndex], p.Mode) != nullptr;
        }
        p.Op->Complete(ok);
    }
    m_engine.m_atSafePoint = false;
}

// Frees each unloading scene whose roots are gone; one that still has roots gets them destroyed
// again and stays listed for a later call.
void SceneManager::FinishUnloads() {
    for (size_t i = 0; i < m_unloading.size();) {
        Scene* scene = m_unloading[i];
        if (!scene->m_roots.empty()) {
            // Objects moved or made here after the unload began: they go too.
            for (GameObject* root : scene->GetRootGameObjects()) m_engine.Destroy(*root);
            ++i;
            continue;
        }
        // Erasing moves the next scene into position i, so i does not advance on this path.
        m_unloading.erase(m_unloading.begin() + static_cast<long>(i));
        SceneUnloaded.Raise(*scene);
        // Handlers have just run with the scene still alive and may have loaded others, so its
        // slot is searched for only now.
        auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& p) { return p.get() == scene; });
        if (it != m_scenes.end()) m_scenes.erase(it);
    }
}

bool SceneManager::SetActiveScene(Scene& scene) {
    // The kept scene fails this test too, so it can never become the active one.
    if (std::find(m_loaded.begin(), m_loaded.end(), &scene) == m_loaded.end()) {
        Log::Error(Str("SceneManager: cannot activate scene '", scene.Name(), "' (not loaded)"));
        return false;
    }
    if (m_active == &scene) return true;
    Scene* previous = m_active;
    m_active = &scene;
    ActiveSceneChanged.Raise(*previous, scene);
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (Scene* s : m_loaded)
        if (s->Name() == name) return s;
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (Scene* s : m_loaded)
        if (s->BuildIndex() == buildIndex) return s;
    return nullptr;
}

void SceneManager::MoveGameObjectToScene(GameObject& object, Scene& scene) {
    if (object.GetTransform().Parent()) {
        Log::Error(Str("SceneManager: only root objects move between scenes ('", object.Name(), "')"));
        return;
    }
    if (object.m_scene == &scene) return;
    const bool target = &scene == m_dontDestroy || std::find(m_loaded.begin(), m_loaded.end(), &scene) != m_loaded.end();
    if (!target) {
        Log::Error(Str("SceneManager: scene '", scene.Name(), "' is not loaded"));
        return;
    }
    // The object is a root here, so its transform is expected in the old scene's list; the erase
    // relies on finding it. It joins the end of the new scene's roots.
    auto& roots = object.m_scene->m_roots;
    roots.erase(std::find(roots.begin(), roots.end(), &object.GetTransform()));
    object.m_scene = &scene;
    scene.m_roots.push_back(&object.GetTransform());
    ++m_engine.m_treeVersion;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.GetTransform().Root();
    if (&root != &object.GetTransform())
        Log::Warning(Str("SceneManager: DontDestroyOnLoad on child '", object.Name(), "' keeps its whole root"));
    MoveGameObjectToScene(root.GetGameObject(), *m_dontDestroy);
}

void SceneManager::DestroyAll() {
    m_pending.clear();
    // Handles rather than pointers, because destroying one root may take others with it; those
    // then read as null and are skipped. Kept and unloading scenes are covered as well.
    std::vector<Handle<GameObject>> roots;
    for (auto& scene : m_scenes)
        for (GameObject* root : scene->GetRootGameObjects()) roots.push_back(root->GetHandle());
    for (auto& h : roots)
        if (GameObject* go = h.Get()) m_engine.DestroyObjectNow(*go);
}

}  // namespace platform
