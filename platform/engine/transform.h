#pragma once
// Position, rotation and scale of a game object, relative to its parent, plus the
// parent/child links. Every GameObject has exactly one Transform (it is not a
// component). World values are derived from the chain of parents and cached: the
// matrix, rotation and scale are worked out together on the first read after a change.

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class GameObject;

// Something that derives state from a transform's world values or its object's layer
// (a collider's world shape). It is told once when they may have changed, and again only
// after the transform's world values were read: a watcher that reads them on its way
// hears of the next change.
class ITransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~ITransformWatcher() = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : m_gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return m_gameObject; }

    // Local values (relative to the parent).
    glm::vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(glm::vec3 p);
    glm::quat LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(glm::quat r);
    glm::vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(glm::vec3 s);
    void SetLocalPositionAndRotation(glm::vec3 p, glm::quat r);

    // World values.
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    void SetPositionAndRotation(glm::vec3 world, glm::quat rotation);
    // World scale read back from the matrix; exact without skew from rotated, non-uniform parents.
    glm::vec3 LossyScale() const;

    // Changes whenever the world values of this transform may have changed (its own local
    // values, an ancestor's, or its parent): a reader that kept the number can tell
    // whether what it derived from the world values is still current.
    uint32_t Version() const { return m_version; }
    // Changes with every re-parenting anywhere in the process: what depends on the chain
    // of ancestors (a collider's body) is looked up again.
    static uint64_t HierarchyVersion() { return s_hierarchyVersion; }

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::mat4 LocalMatrix() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    // Directions ignore scale and position; vectors ignore position only.
    glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }
    glm::vec3 InverseTransformDirection(glm::vec3 world) const { return glm::inverse(Rotation()) * world; }
    glm::vec3 TransformVector(glm::vec3 local) const;
    glm::vec3 InverseTransformVector(glm::vec3 world) const;

    // Hierarchy. SetParent(nullptr) makes the object a root of its current scene.
    Transform* Parent() const { return m_parent; }
    Transform& Root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return m_children.size(); }
    Transform* GetChild(size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return m_children; }
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // Order among siblings (or among the scene's roots for a root object).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Direct child by name, or a path of names ("Body/Arm/Hand"). Null when absent.
    Transform* Find(std::string_view nameOrPath) const;

    // Watchers are told of changes until removed; one watcher is listed once.
    void AddWatcher(ITransformWatcher& watcher);
    void RemoveWatcher(ITransformWatcher& watcher);
    // Tells the watchers now, whatever the state of the world values (the object's layer
    // changed, or what sits above its colliders); with `descendants` those of the whole
    // subtree too.
    void TellWatchers(bool descendants);

private:
    friend class Engine;
    void MarkDirty();
    void Recompute() const;
    std::vector<Transform*>* SiblingList() const;

    GameObject& m_gameObject;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    std::vector<ITransformWatcher*> m_watchers;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable glm::mat4 m_localToWorld{1.0f};
    mutable glm::quat m_worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 m_lossyScale{1.0f};
    mutable bool m_dirty = true;
    uint32_t m_version = 0;
    static inline uint64_t s_hierarchyVersion = 0;
};

}  // namespace platform
