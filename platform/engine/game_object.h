#pragma once
// A named thing in a scene: a Transform, an active flag, a layer, a tag and a list
// of components. Created and destroyed through the Engine; keep a Handle<GameObject>
// (GetHandle()) rather than a pointer when holding one across frames.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

namespace platform {

class Engine;
class Scene;

class GameObject final : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& GetEngine() const { return m_engine; }
    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    Handle<GameObject> GetHandle() { return Handle<GameObject>(this); }
    // The scene of the object's root.
    Scene& GetScene() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name);
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) {
        if (layer == m_layer) return;
        m_layer = layer;
        m_transform.TellWatchers(false);  // colliders sort themselves by layer
    }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // Components. AddComponent runs Awake and OnEnable right away when the object is
    // active (unless the engine is batching awakes, e.g. while a template builds).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object first, then descendants depth-first; inactive objects are
    // skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    size_t ComponentCount() const { return m_components.size(); }
    Component* GetComponentAt(size_t i) const { return i < m_components.size() ? m_components[i].get() : nullptr; }

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManager;
    void AttachComponent(std::unique_ptr<Component> component);
    // Calls visit(GameObject&) depth-first, pre-order; stops early when visit returns true.
    template <class Visit>
    bool VisitTree(bool includeInactive, Visit&& visit) const;

    Engine& m_engine;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    Scene* m_scene = nullptr;  // meaningful for roots; children use their root's
    size_t m_storageIndex = 0;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
};

namespace detail {
// Lets the Component base constructor find its owner, so even a component's
// constructor can reach its GameObject and Engine.
class ComponentConstruction {
public:
    explicit ComponentConstruction(GameObject& owner) : m_previous(Current()) { Current() = &owner; }
    ~ComponentConstruction() { Current() = m_previous; }
    static GameObject*& Current() {
        static thread_local GameObject* owner = nullptr;
        return owner;
    }

private:
    GameObject* m_previous;
};
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    std::unique_ptr<T> component;
    {
        detail::ComponentConstruction scope(*this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T& result = *component;
    AttachComponent(std::move(component));
    return result;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class Visit>
bool GameObject::VisitTree(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !m_activeInHierarchy) return false;
    if (visit(const_cast<GameObject&>(*this))) return true;
    for (Transform* child : m_transform.Children()) {
        if (child->GetGameObject().VisitTree(includeInactive, visit)) return true;
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](GameObject& go) { return (found = go.GetComponent<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](GameObject& go) {
        for (T* t : go.GetComponents<T>()) out.push_back(t);
        return false;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &m_transform; t; t = t->Parent()) {
        const GameObject& go = t->GetGameObject();
        if (!includeInactive && !go.ActiveInHierarchy()) continue;
        if (T* found = go.GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}

}  // namespace platform
