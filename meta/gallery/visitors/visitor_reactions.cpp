/*
 * Shows particle reactions over heads and reuses their instances. Initialize makes one instance
 * per template key; PlayReaction picks a template at random and starts Play, which takes an idle
 * view from the pool or creates one, moves it with the head until its time is up, and returns it.
 * A view is either in its pool or held by a running Play. Initialize has to run before
 * PlayReaction, because until then there is nothing to choose from.
 */
#include "meta/gallery/visitors/visitor_reactions.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/particle_system.h"

namespace meta::gallery {

void VisitorReactionView::SetParts(platform::ParticleSystem* particles) {
    m_particles = platform::Ref<platform::ParticleSystem>(particles);
}

void VisitorReactionView::Show() {
    float lifetime = 0.0f;
    if (platform::ParticleSystem* particles = m_particles.Get()) {
        particles->Play();
        // The longest particle lifetime decides how long the view counts as in progress. Without
        // particles it stays 0, and the reaction ends almost at once.
        lifetime = particles->Main().StartLifetime.Max;
    }
    // An earlier timer must go first, or it would clear the flag in the middle of this showing.
    StopRoutine(m_progress);
    m_inProgress = true;
    m_progress = StartRoutine(Progress(lifetime));
    // If the timer did not start, nothing would lower the flag, and Play would wait for it without
    // end.
    if (!m_progress) m_inProgress = false;
}

void VisitorReactionView::Hide() {
    StopRoutine(m_progress);
    m_progress = {};
    m_inProgress = false;
    if (platform::ParticleSystem* particles = m_particles.Get(); particles && particles->IsPlaying()) particles->Stop();
}

platform::Routine VisitorReactionView::Progress(float seconds) {
    co_await platform::WaitSeconds{seconds};
    m_inProgress = false;
}

void VisitorReactionsController::SetParts(platform::GameObject* root) {
    m_root = root ? root->GetHandle() : platform::Handle<platform::GameObject>{};
}

platform::GameObject& VisitorReactionsController::Root() const {
    if (platform::GameObject* root = m_root.Get()) return *root;
    return GetGameObject();
}

VisitorReactionView* VisitorReactionsController::Create(const std::string& key) {
    platform::Handle<platform::GameObject> made = GetEngine().GetTemplates().Instantiate(key, &Root().GetTransform());
    platform::GameObject* object = made.Get();
    if (!object) {
        platform::Log::Error("VisitorReactionsController: no reaction template " + key);
        return nullptr;
    }
    // The instance is recorded before its view is looked up, so one that turns out to have no view
    // is still destroyed by DeInitialize.
    m_instances.push_back(made);
    VisitorReactionView* view = object->GetComponentInChildren<VisitorReactionView>(true);
    if (!view) platform::Log::Error("VisitorReactionsController: template " + key + " has no VisitorReactionView");
    object->SetActive(false);
    return view;
}

void VisitorReactionsController::Initialize() {
    // Clearing first makes a repeated call start afresh instead of doubling the pools.
    DeInitialize();
    for (const std::string& key : m_desc.Reactions) {
        Prototype prototype{key, false, {}};
        if (VisitorReactionView* view = Create(key)) {
            prototype.ForNewPictureOpened = view->ForNewPictureOpened();
            prototype.Pool.emplace_back(view);
        }
        // A key whose template failed still gets an entry, with an empty pool and the flag false.
        // A Play that picks it tries Create again.
        m_reactionsPool.push_back(std::move(prototype));
    }
}

void VisitorReactionsController::DeInitialize() {
    // Running Play routines index into m_reactionsPool, so they must stop before it is cleared.
    StopAllRoutines();
    for (const auto& instance : m_instances)
        if (platform::GameObject* object = instance.Get()) GetEngine().Destroy(*object);
    m_instances.clear();
    m_reactionsPool.clear();
}

// References to destroyed views are left out of the count, and a key listed twice has its pools
// added together.
size_t VisitorReactionsController::PooledCount(const std::string& key) const {
    size_t count = 0;
    for (const Prototype& p : m_reactionsPool)
        if (p.Key == key)
            count += static_cast<size_t>(std::count_if(p.Pool.begin(), p.Pool.end(), [](const auto& v) { return bool(v); }));
    return count;
}

// A new-picture request is limited to flagged templates, while an ordinary one draws from the
// whole list, flagged ones included.
void VisitorReactionsController::PlayReaction(const VisitorReactionRequest& request) {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < m_reactionsPool.size(); ++i)
        if (!request.IsSpecificForNewPicture || m_reactionsPool[i].ForNewPictureOpened) candidates.push_back(i);
    if (candidates.empty()) {
        platform::Log::Error("There is no reactions in list!");
        return;
    }
    // The upper bound of Range is exclusive: three candidates give 0, 1 or 2.
    const size_t pick = candidates[static_cast<size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(candidates.size())))];
    StartRoutine(Play(pick, request.Tag));
}

void VisitorReactionsController::ReturnToPool(Prototype& prototype, VisitorReactionView& view) {
    view.Hide();
    platform::GameObject& object = view.GetGameObject();
    object.GetTransform().SetParent(&Root().GetTransform(), false);
    object.SetActive(false);
    prototype.Pool.emplace_back(view);
}

// The instance follows the tag instead of hanging under it, so a visitor destroyed while
// its reaction plays does not take the pooled instance with it: the reaction ends and
// goes back to the pool.
platform::Routine VisitorReactionsController::Play(size_t index, platform::Handle<platform::GameObject> tag) {
    platform::Ref<VisitorReactionView> view;
    {
        Prototype& prototype = m_reactionsPool[index];
        // Views destroyed while they waited are dropped here, until a live one turns up or the
        // pool runs dry.
        while (!prototype.Pool.empty() && !view) {
            view = prototype.Pool.front();
            prototype.Pool.pop_front();
        }
        // The pool grows on demand: a second reaction of the same kind, started while the first
        // still plays, gets a new instance that later joins the pool.
        if (!view) view = platform::Ref<VisitorReactionView>(Create(prototype.Key));
    }
    if (!view) co_return;
    // Copies the head's position and rotation to the view. False means the head is gone or
    // inactive, which ends the reaction early. The captured locals live in the coroutine's frame,
    // so they stay valid across the waits.
    auto follow = [&]() {
        platform::GameObject* head = tag.Get();
        if (!head || !head->ActiveInHierarchy()) return false;
        view->GetTransform().SetPositionAndRotation(head->GetTransform().Position(), head->GetTransform().Rotation());
        return true;
    };
    view->GetGameObject().SetActive(true);
    if (follow()) {
        co_await platform::NextFrame{};
        if (view && follow()) {
            view->Show();
            while (view && follow() && view->InProgress()) co_await platform::NextFrame{};
        }
    }
    // Reached also when the head vanished before anything was shown, so the view is not lost. The
    // pool is looked up by index again because no reference to it is kept across the waits.
    if (view) ReturnToPool(m_reactionsPool[index], *view);
}

}  // namespace meta::gallery
