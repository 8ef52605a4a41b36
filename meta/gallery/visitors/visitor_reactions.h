#pragma once
// Particle reactions over the visitors' heads, pooled per reaction template.

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace meta::gallery {

struct VisitorReactionRequest {
    platform::Handle<platform::GameObject> Tag;  // what the reaction sits on (a head)
    bool IsSpecificForNewPicture = false;
    float Lifetime = 0.0f;  // the visitor's own wait; the reaction lasts as its particles do
};

struct VisitorReactionViewDesc {
    bool ForNewPictureOpened = false;  // made for a freshly revealed picture
};

class VisitorReactionView : public platform::Component {
public:
    explicit VisitorReactionView(VisitorReactionViewDesc desc = {}) : m_desc(desc) {}
    const VisitorReactionViewDesc& Desc() const { return m_desc; }
    bool ForNewPictureOpened() const { return m_desc.ForNewPictureOpened; }

    void SetParts(platform::ParticleSystem* particles);

    // Plays the particles; in progress for their start lifetime.
    void Show();
    void Hide();
    bool InProgress() const { return m_inProgress; }

private:
    platform::Routine Progress(float seconds);

    VisitorReactionViewDesc m_desc;
    platform::Ref<platform::ParticleSystem> m_particles;
    platform::RoutineHandle m_progress;
    bool m_inProgress = false;
};

struct VisitorReactionsControllerDesc {
    std::vector<std::string> Reactions;  // template keys of the reactions
};

class VisitorReactionsController : public platform::Component {
public:
    explicit VisitorReactionsController(VisitorReactionsControllerDesc desc = {}) : m_desc(std::move(desc)) {}
    const VisitorReactionsControllerDesc& Desc() const { return m_desc; }

    // Where idle instances wait (this object when unset).
    void SetParts(platform::GameObject* root);

    void Initialize();
    void DeInitialize();
    void PlayReaction(const VisitorReactionRequest& request);

    // Idle instances of the reaction template with that key.
    size_t PooledCount(const std::string& key) const;

private:
    struct Prototype {
        std::string Key;
        bool ForNewPictureOpened = false;
        std::deque<platform::Ref<VisitorReactionView>> Pool;
    };

    platform::GameObject& Root() const;
    VisitorReactionView* Create(const std::string& key);
    void ReturnToPool(Prototype& prototype, VisitorReactionView& view);
    platform::Routine Play(size_t prototype, platform::Handle<platform::GameObject> tag);

    VisitorReactionsControllerDesc m_desc;
    platform::Handle<platform::GameObject> m_root;
    std::vector<Prototype> m_reactionsPool;
    std::vector<platform::Handle<platform::GameObject>> m_instances;  // every one made, for DeInitialize
};

}  // namespace meta::gallery
