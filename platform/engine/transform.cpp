/*
 * Keeps local position, rotation and scale as the source of truth and derives a cached world
 * matrix, rotation and scale from the parent chain. Local setters end in MarkDirty, which
 * invalidates the subtree and informs watchers; the next world read runs Recompute, which pulls
 * clean values from the parent first. World setters convert through the parent and then use the
 * local ones. Re-parenting and reordering edit the list that SiblingList picks, so a linked
 * transform must stand in exactly that list.
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace platform {

namespace {
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

void Transform::MarkDirty() {
    // A dirty transform's descendants are always dirty too (computing a child cleans
    // its parents first), so the walk can stop early.
    if (m_dirty) return;
    // Set before the watchers run, so one that reads world values gets fresh ones and, by clearing
    // the flag, hears of the next change. Callbacks must not add or remove watchers here, as the
    // loop walks the live list.
    m_dirty = true;
    ++m_version;
    for (ITransformWatcher* w : m_watchers) w->OnTransformChanged();
    for (Transform* c : m_children) c->MarkDirty();
}

void Transform::AddWatcher(ITransformWatcher& watcher) {
    if (std::find(m_watchers.begin(), m_watchers.end(), &watcher) == m_watchers.end()) m_watchers.push_back(&watcher);
}

void Transform::RemoveWatcher(ITransformWatcher& watcher) {
    auto it = std::find(m_watchers.begin(), m_watchers.end(), &watcher);
    if (it != m_watchers.end()) m_watchers.erase(it);
}

// Unlike MarkDirty, this leaves the flag and version alone and does not stop at transforms that
// are already dirty.
void Transform::TellWatchers(bool descendants) {
    for (ITransformWatcher* w : m_watchers) w->OnTransformChanged();
    if (descendants)
        for (Transform* c : m_children) c->TellWatchers(true);
}

void Transform::SetLocalPosition(glm::vec3 p) {
    m_localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(glm::quat r) {
    // Recompute uses the transpose of the rotation matrix as its inverse, which holds only for
    // unit quaternions.
    m_localRotation = glm::normalize(r);
    MarkDirty();
}
void Transform::SetLocalScale(glm::vec3 s) {
    m_localScale = s;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(glm::vec3 p, glm::quat r) {
    m_localPosition = p;
    m_localRotation = glm::normalize(r);
    MarkDirty();
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position
// (5,0,0), the point (1,0,0) lands on (7,0,0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), m_localPosition) * glm::mat4_cast(m_localRotation);
    return glm::scale(m, m_localScale);
}

void Transform::Recompute() const {
    if (m_parent) {
        // LocalToWorld() cleans the parent, so this must come before the direct read of its
        // m_worldRotation below.
        m_localToWorld = m_parent->LocalToWorld() * LocalMatrix();
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
    } else {
        m_localToWorld = LocalMatrix();
        m_worldRotation = m_localRotation;
    }
    // Undo the world rotation; what is left on the diagonal is the scale.
    const glm::mat3 scaled = glm::transpose(glm::mat3_cast(m_worldRotation)) * glm::mat3(m_localToWorld);
    // Skew off the diagonal is dropped. Under a parent scaled (2,1,1), a unit-scale child turned
    // 90 degrees about z gets (1,2,1).
    m_lossyScale = {scaled[0][0], scaled[1][1], scaled[2][2]};
    m_dirty = false;
}

// The reference points into the cache, so its contents change with a later recompute; copy the
// matrix to keep it.
const glm::mat4& Transform::LocalToWorld() const {
    if (m_dirty) Recompute();
    return m_localToWorld;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(glm::vec3 world) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(world) : world);
}

glm::quat Transform::Rotation() const {
    if (m_dirty) Recompute();
    return m_worldRotation;
}

void Transform::SetRotation(glm::quat world) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * world : world);
}

// Both values are converted through the parent alone, so neither step depends on the other.
void Transform::SetPositionAndRotation(glm::vec3 world, glm::quat rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

glm::vec3 Transform::LossyScale() const {
    if (m_dirty) Recompute();
    return m_lossyScale;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f)); }

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformVector(glm::vec3 local) const { return glm::mat3(LocalToWorld()) * local; }

glm::vec3 Transform::InverseTransformVector(glm::vec3 world) const {
    return glm::inverse(glm::mat3(LocalToWorld())) * world;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

// Null for a root that has no scene; callers must handle that.
std::vector<Transform*>* Transform::SiblingList() const {
    if (m_parent) return &m_parent->m_children;
    Scene* scene = m_gameObject.m_scene;
    return scene ? &scene->m_roots : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // IsChildOf is also true for the transform itself, so this refuses self-parenting too. A cycle
    // would make the walks up the parents endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error(Str("Transform: cannot parent '", m_gameObject.Name(), "' under its own descendant"));
        return;
    }
    // World values must be read while the old parent is still linked.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    Scene* scene = &m_gameObject.GetScene();

    // SiblingList chooses by m_parent, so the removal has to precede the assignment below.
    if (auto* siblings = SiblingList()) siblings->erase(std::find(siblings->begin(), siblings->end(), this));
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
    } else {
        m_gameObject.m_scene = scene;
        scene->m_roots.push_back(this);
    }

    if (worldPositionStays) {
        if (parent) {
            m_localPosition = parent->InverseTransformPoint(worldPosition);
            m_localRotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
            const glm::vec3 ps = parent->LossyScale();
            // World scale 6 under a parent scale of 2 becomes 3; a zero parent scale gives 0
            // instead of a division by zero.
            m_localScale = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y), SafeDivide(worldScale.z, ps.z)};
        } else {
            m_localPosition = worldPosition;
            m_localRotation = worldRotation;
            m_localScale = worldScale;
        }
    }
    ++s_hierarchyVersion;
    ++m_gameObject.GetEngine().m_treeVersion;
    m_dirty = false;  // force the walk below to reach every descendant
    MarkDirty();
    m_gameObject.GetEngine().UpdateActiveInHierarchy(m_gameObject);
}

int Transform::GetSiblingIndex() const {
    const auto* siblings = SiblingList();
    if (!siblings) return 0;
    return static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* siblings = SiblingList();
    if (!siblings || siblings->empty()) return;
    // The index is the final place, after removal: moving A to 2 in A,B,C,D gives B,C,A,D.
    index = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    siblings->erase(std::find(siblings->begin(), siblings->end(), this));
    siblings->insert(siblings->begin() + index, this);
    // Ancestors and world values stay the same, so neither s_hierarchyVersion nor the dirty flag
    // is touched.
    ++m_gameObject.GetEngine().m_treeVersion;
}

void Transform::SetAsLastSibling() {
    if (auto* siblings = SiblingList()) SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

// Takes the first child with each name and never backtracks to a later namesake. Empty segments
// are skipped, so "Body//Arm" equals "Body/Arm", while "" and "/" give null.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (!nameOrPath.empty()) {
        const size_t slash = nameOrPath.find('/');
        const std::string_view name = nameOrPath.substr(0, slash);
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* c : current->m_children) {
            if (c->m_gameObject.Name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

}  // namespace platform
