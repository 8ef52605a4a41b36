/*
 * Snapshots a scene's roots into a fresh list, so callers may destroy or move them mid-loop, and
 * forwards object creation to the engine.
 */
#include "platform/engine/scene.h"

#include "platform/engine/engine.h"

namespace platform {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (Transform* t : m_roots) out.push_back(&t->GetGameObject());
    return out;
}

GameObject& Scene::CreateGameObject(std::string name) { return m_engine.CreateIn(*this, std::move(name)); }

}  // namespace platform
