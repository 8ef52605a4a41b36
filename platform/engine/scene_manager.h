#pragma once
// Loads and unloads scenes built in code. A scene is registered as a builder
// function with a name and a build index; loading runs the builder into a fresh
// Scene. Single mode unloads every other loaded scene (objects marked
// DontDestroyOnLoad live in a separate kept scene that is never unloaded);
// Additive adds the scene beside the others. Awake runs for the scene's objects
// after its builder has finished.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/async_operation.h"
#include "platform/engine/scene.h"
#include "platform/signal/signal.h"

namespace platform {

class Engine;
class GameObject;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void RegisterScene(std::string name, int buildIndex, Builder builder);
    bool HasScene(std::string_view name) const;
    bool HasScene(int buildIndex) const { return FindEntry(buildIndex) != nullptr; }
    // Scenes registered for the build.
    int SceneCountInBuildSettings() const { return static_cast<int>(m_entries.size()); }

    // Synchronous: the scene is built and active (in Single mode) when this returns.
    // Objects of unloaded scenes are destroyed at once outside a frame, or at the end of
    // the current frame when called from gameplay code. Null for an unknown scene.
    Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Done on the next Step (its Completed signal fires there).
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (and an error logged) when the scene is not loaded or is the last loaded one.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    Scene& GetActiveScene() const { return *m_active; }
    bool SetActiveScene(Scene& scene);
    // Loaded scenes only (the DontDestroyOnLoad scene is not counted).
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    int SceneCount() const { return static_cast<int>(m_loaded.size()); }
    Scene& GetSceneAt(int index) const { return *m_loaded.at(static_cast<size_t>(index)); }
    Scene& DontDestroyOnLoadScene() const { return *m_dontDestroy; }

    // Moves a root object (with its children) to another loaded scene.
    void MoveGameObjectToScene(GameObject& object, Scene& scene);
    // Keeps the object's root across Single loads.
    void DontDestroyOnLoad(GameObject& object);

    Signal<Scene&, LoadSceneMode> SceneLoaded;
    Signal<Scene&> SceneUnloaded;
    Signal<Scene&, Scene&> ActiveSceneChanged;  // (previous, next)

private:
    friend class Engine;
    struct Entry {
        std::string Name;
        int BuildIndex;
        Builder Build;
    };
    struct Pending {
        std::shared_ptr<AsyncOperation> Op;
        bool Unload;
        size_t EntryIndex;  // load
        int SceneHandle;    // unload
        LoadSceneMode Mode;
    };
    const Entry* FindEntry(std::string_view name) const;
    const Entry* FindEntry(int buildIndex) const;
    Scene* Load(const Entry& entry, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> QueueLoad(const Entry* entry, std::string_view what, LoadSceneMode mode);
    void BeginUnload(Scene& scene);
    // Engine hooks: run queued async work (start of Step) and release scenes whose
    // objects are gone (after the destroy pass).
    void ProcessPending();
    void FinishUnloads();
    void DestroyAll();

    Engine& m_engine;
    std::vector<Entry> m_entries;
    std::vector<std::unique_ptr<Scene>> m_scenes;  // every live scene, loaded or unloading
    std::vector<Scene*> m_loaded;
    std::vector<Scene*> m_unloading;
    Scene* m_active = nullptr;
    Scene* m_dontDestroy = nullptr;
    std::vector<Pending> m_pending;
    int m_nextHandle = 1;
};

}  // namespace platform
