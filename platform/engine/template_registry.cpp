/*
 * Keeps builders by key and runs them on fresh root objects. Instantiate creates the root, builds
 * it and raises OnInstantiated, all inside one AwakeBatch so that Awake waits until the batch
 * closes.
 */
#include "platform/engine/template_registry.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace platform {

void TemplateRegistry::Register(std::string key, Builder builder) { m_builders[std::move(key)] = std::move(builder); }

bool TemplateRegistry::Has(std::string_view key) const { return m_builders.find(std::string(key)) != m_builders.end(); }

// The pointer leads into the map's own builder, so registering the same key again changes what it
// refers to.
const TemplateRegistry::Builder* TemplateRegistry::Find(std::string_view key) const {
    const auto it = m_builders.find(std::string(key));
    return it == m_builders.end() ? nullptr : &it->second;
}

Handle<GameObject> TemplateRegistry::Instantiate(std::string_view key, Transform* parent) {
    auto it = m_builders.find(std::string(key));
    if (it == m_builders.end()) {
        Log::Error(Str("TemplateRegistry: no template '", key, "'"));
        return {};
    }
    // Copy: a builder may register templates and rehash the map.
    const Builder build = it->second;
    Handle<GameObject> root;
    {
        Engine::AwakeBatch batch(m_engine);
        GameObject& go = m_engine.CreateGameObject(std::string(key), parent);
        root = go.GetHandle();
        build(go);
        // The builder may have destroyed its own root; the handle then reads null and the signal
        // is skipped.
        if (root) OnInstantiated.Raise(*root);
    }
    return root;
}

}  // namespace platform
