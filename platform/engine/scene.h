#pragma once
// A loaded scene: a named set of root objects. Owned by the SceneManager; a Scene&
// stays valid until SceneUnloaded has been raised for it, so keep names (or build
// indices) rather than references across loads.

#include <string>
#include <vector>

namespace platform {

class Engine;
class GameObject;
class Transform;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex, int handle)
        : m_engine(engine), m_name(std::move(name)), m_buildIndex(buildIndex), m_handle(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    int BuildIndex() const { return m_buildIndex; }
    // Unique per load, so two loads of the same scene can be told apart.
    int SceneHandle() const { return m_handle; }
    bool IsLoaded() const { return m_loaded; }
    Engine& GetEngine() const { return m_engine; }

    size_t RootCount() const { return m_roots.size(); }
    // Roots in order (their sibling order). Pointers are good for this frame.
    std::vector<GameObject*> GetRootGameObjects() const;

    // A new root object in this scene (whatever the active scene is).
    GameObject& CreateGameObject(std::string name = "GameObject");

private:
    friend class Engine;
    friend class SceneManager;
    friend class Transform;

    Engine& m_engine;
    std::string m_name;
    int m_buildIndex;
    int m_handle;
    bool m_loaded = true;
    std::vector<Transform*> m_roots;
};

}  // namespace platform
