/*
 * Carries out the changes to a game object that its engine must hear about, and finds its scene by
 * climbing to the root.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/engine.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name)
    : m_engine(engine), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() = default;

Scene& GameObject::GetScene() const {
    const Transform* t = &m_transform;
    while (t->Parent()) t = t->Parent();
    return *t->GetGameObject().m_scene;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    m_engine.UpdateActiveInHierarchy(*this);
}

void GameObject::SetName(std::string name) {
    m_name = std::move(name);
    ++m_engine.m_treeVersion;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Ownership moves into the list before the engine is told, so code run during registration can
    // already find the component.
    m_components.push_back(std::move(component));
    ++m_engine.m_treeVersion;
    m_engine.RegisterComponent(c);
}

}  // namespace platform
