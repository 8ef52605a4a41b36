#pragma once
// Object templates built in code: a builder fills a fresh root object (adding
// components and children). Instantiate builds one; Awake/OnEnable for everything
// the builder added run after OnInstantiated, so a hook there (e.g. injection) sees
// the finished object before any component's Awake.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/ref.h"
#include "platform/signal/signal.h"

namespace platform {

class Engine;
class GameObject;
class Transform;

class TemplateRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    explicit TemplateRegistry(Engine& engine) : m_engine(engine) {}

    // Replaces an earlier builder with the same key.
    void Register(std::string key, Builder builder);
    bool Has(std::string_view key) const;
    // The builder under the key (a layer above may wrap it); null when there is none.
    const Builder* Find(std::string_view key) const;

    // The root is named after the key and placed under `parent` keeping its local
    // transform (or as a root of the active scene). Null handle for an unknown key.
    Handle<GameObject> Instantiate(std::string_view key, Transform* parent = nullptr);

    // Raised for each new root after its builder ran and before Awake; also for the
    // root of each Engine::Instantiate clone, so injection reaches clones too.
    Signal<GameObject&> OnInstantiated;

private:
    Engine& m_engine;
    std::unordered_map<std::string, Builder> m_builders;
};

}  // namespace platform
