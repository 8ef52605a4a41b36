/*
 * Drives one visitor as a chain of coroutines: Idle waits, shows a reaction and asks the
 * controller for another point, SetPoint hands over to Walk, and Walk ends in Turn and Idle again.
 * PictureUnlocked cuts into that chain with Reveal, which rejoins it through SetPoint, Walk or
 * Idle. Behaviours are switched through Run, which stops the old routine before starting the new
 * one. The state of the current point is shared with the other visitors: Reserved during a walk,
 * HasVisitor during idling, Empty once left. SetParts and Init should come before the first
 * SetPoint.
 */
#include "meta/gallery/visitors/visitor.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "meta/gallery/slots/picture_item.h"
#include "meta/gallery/visitors/visitor_point.h"
#include "meta/gallery/visitors/visitor_reactions.h"
#include "meta/gallery/visitors/visitors_controller.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_agent.h"

namespace meta::gallery {

namespace {

// A random integer from 1 to count (1 when count is below 1).
int PickType(platform::Random& random, int count) { return count > 1 ? random.Range(1, count + 1) : 1; }

float Pick(const game::MinMaxFloat& range, platform::Random& random) { return range.GetRandom(random); }

}  // namespace

// The parts are checked at each use, so a missing one is tolerated. Without an animator the
// triggers do nothing; without an agent the first point is taken by setting the position, and a
// later walk gives up at its first check.
void Visitor::SetParts(platform::anim::Animator* animator, platform::nav::NavAgent* agent, platform::GameObject* headTag) {
    m_animator = platform::Ref<platform::anim::Animator>(animator);
    m_navMeshAgent = platform::Ref<platform::nav::NavAgent>(agent);
    m_headTag = headTag ? headTag->GetHandle() : platform::Handle<platform::GameObject>{};
}

void Visitor::Init(VisitorsController& controller) { m_visitorsController = platform::Ref<VisitorsController>(controller); }

VisitorPoint* Visitor::CurrentPoint() const { return m_currentPoint.Get(); }
platform::nav::NavAgent* Visitor::Agent() const { return m_navMeshAgent.Get(); }
platform::GameObject* Visitor::HeadTag() const { return m_headTag.Get(); }
const std::string& Visitor::Name() const { return GetGameObject().Name(); }
VisitorsController* Visitor::Controller() const { return m_visitorsController.Get(); }

void Visitor::Run(platform::Routine routine) {
    StopAllRoutines();
    // A stopped Walk cannot clear this flag itself, so it is cleared here for whichever behaviour
    // comes next.
    m_walking = false;
    StartRoutine(std::move(routine));
}

// The latest behaviour wins: a trigger still pending from the one it interrupts is dropped.
void Visitor::Trigger(const char* name) {
    platform::anim::Animator* animator = m_animator.Get();
    if (!animator) return;
    for (const char* other : {kWalk, kIdle, kNewPicture})
        if (other != name && animator->HasParameter(other)) animator->ResetTrigger(other);
    animator->SetTrigger(name);
}

void Visitor::SetInt(const char* name, int value) {
    if (platform::anim::Animator* animator = m_animator.Get()) animator->SetInteger(name, value);
}

// The first point is taken at once, with no walk: the figure is placed there, turned to the
// picture and left idling. Later points are walked to. A null point is logged and changes nothing.
void Visitor::SetPoint(VisitorPoint* point) {
    if (!point) {
        platform::Log::Error("Visitor " + Name() + ": no point to go to");
        return;
    }
    VisitorPoint* previous = m_currentPoint.Get();
    m_currentPoint = platform::Ref<VisitorPoint>(point);
    if (!previous) {
        const glm::vec3 at = point->GetTransform().Position();
        platform::nav::NavAgent* agent = Agent();
        // Warp is preferred because it moves the agent along with the figure; the plain position
        // is the fallback when there is no agent or the warp fails.
        if (!agent || !agent->Warp(at)) GetTransform().SetPosition(at);
        TurnNow();
        Run(Idle());
        return;
    }
    // The old point is freed for others, unless the figure is sent to the same point again, which
    // it still holds.
    if (previous != point) previous->State = VisitorPointState::Empty;
    Run(Walk());
}

void Visitor::PictureUnlocked(const PictureItem& picture) { Run(Reveal(picture.PictureId())); }

// The rotation that looks at the point's picture, level (the height difference dropped).
static bool LookAtPicture(const platform::Transform& from, const VisitorPoint* point, glm::quat& rotation) {
    const PictureItem* picture = point ? point->Picture() : nullptr;
    if (!picture) return false;
    glm::vec3 to = picture->GetTransform().Position() - from.Position();
    to.y = 0.0f;
    // With the picture straight above or below there is no level direction to face, so the caller
    // keeps its rotation.
    if (glm::length(to) < 1e-5f) return false;
    // The order x, z makes +z the forward direction: a picture along +z gives angle 0, one along
    // +x a quarter turn about the y axis.
    rotation = glm::angleAxis(std::atan2(to.x, to.z), glm::vec3(0.0f, 1.0f, 0.0f));
    return true;
}

void Visitor::TurnNow() {
    glm::quat target;
    if (LookAtPicture(GetTransform(), CurrentPoint(), target)) GetTransform().SetRotation(target);
}

platform::Routine Visitor::Turn() {
    glm::quat target;
    if (!LookAtPicture(GetTransform(), CurrentPoint(), target)) co_return;
    const glm::quat start = GetTransform().Rotation();
    float elapsed = 0.0f;
    while (elapsed < kTurnSeconds) {
        // After 0.15 of the 0.3 seconds the figure is halfway round. The loop ends before the
        // factor is applied at 1, so the line after it sets the exact target.
        GetTransform().SetRotation(glm::slerp(start, target, elapsed / kTurnSeconds));
        co_await platform::NextFrame{};
        elapsed += GetTime().DeltaTime();
    }
    GetTransform().SetRotation(target);
}

platform::Routine Visitor::Walk() {
    VisitorPoint* point = CurrentPoint();
    if (!point) co_return;
    // Reserved makes CanBeReserved refuse the point while the figure is still on its way.
    point->State = VisitorPointState::Reserved;
    // The variant is set before the trigger, so it is already in place when the walk state begins.
    SetInt(kWalkType, PickType(GetEngine().GetRandom(), m_desc.WalkAnimationsCount));
    Trigger(kWalk);
    m_walking = true;
    // The walk spans many frames and the point may be destroyed meanwhile, so it is held by a Ref
    // and tested before its name is used.
    platform::Ref<VisitorPoint> target(point);
    if (platform::nav::NavAgent* agent = Agent()) {
        agent->SetStopped(false);
        agent->SetDestination(point->GetTransform().Position());
    }
    co_await platform::NextFrame{};
    float elapsed = 0.0f;
    for (;;) {
        platform::nav::NavAgent* agent = Agent();
        if (agent) {
            const float remaining = agent->RemainingDistance();
            // Being near is not enough: the path must be complete and the distance finite. A
            // partial path therefore runs into the timeout instead of counting as an arrival.
            if (std::isfinite(remaining) && agent->PathStatus() == platform::nav::NavPathStatus::Complete &&
                remaining <= kArriveDistance)
                break;
        }
        elapsed += GetTime().DeltaTime();
        if (!agent || elapsed >= m_desc.WalkTimeout) {
            // The point cannot be reached: give it up and try another one.
            platform::Log::Warning("Visitor " + Name() + " cannot reach " + (target ? target->Name() : std::string("its point")) +
                                   ", picks another point");
            if (agent) {
                agent->ResetPath();
                agent->SetStopped(true);
            }
            m_walking = false;
            VisitorsController* controller = Controller();
            VisitorPoint* next = controller ? controller->GetNextPoint(target.Get(), nullptr) : nullptr;
            if (next) {
                // SetPoint stops this routine and starts another walk, so nothing may follow it
                // here but the return.
                SetPoint(next);
                co_return;
            }
            break;  // nowhere else free: stay with this point
        }
        co_await platform::NextFrame{};
    }
    // The path is dropped before Turn, so the agent has nothing left to follow while the figure
    // rotates. The case with no other free point also comes through here and idles where the
    // figure stands.
    if (platform::nav::NavAgent* agent = Agent()) {
        agent->ResetPath();
        agent->SetStopped(true);
    }
    m_walking = false;
    co_await platform::NextFrame{};
    co_await Turn();
    co_await Idle();
}

// Each round is a wait, a reaction with its own wait, a second wait and a request for a new point.
// The loop repeats when no point is offered.
platform::Routine Visitor::Idle() {
    for (;;) {
        VisitorPoint* point = CurrentPoint();
        if (!point) co_return;
        point->State = VisitorPointState::HasVisitor;
        platform::Random& random = GetEngine().GetRandom();
        SetInt(kIdleType, PickType(random, m_desc.IdleAnimationsCount));
        Trigger(kIdle);
        co_await platform::WaitSeconds{Pick(m_desc.IdleTimeBeforeBubble, random)};

        const float lifetime = Pick(m_desc.BubbleLifetime, random);
        VisitorsController* controller = Controller();
        if (VisitorReactionsController* reactions = controller ? controller->ReactionsController() : nullptr)
            reactions->PlayReaction({m_headTag, m_newPictureOpened, lifetime});
        // The flag is used up by one reaction: the first bubble after a reveal asks for a
        // new-picture reaction, later ones do not.
        m_newPictureOpened = false;
        co_await platform::WaitSeconds{lifetime};
        co_await platform::WaitSeconds{Pick(m_desc.IdleTimeAfterBubble, random)};

        // The controller is fetched again because it may have gone during the waits.
        controller = Controller();
        VisitorPoint* next = controller ? controller->GetNextPoint(CurrentPoint(), nullptr) : nullptr;
        if (next) {
            SetPoint(next);
            co_return;
        }
        // No free point: keep this one and idle again.
    }
}

platform::Routine Visitor::Reveal(int pictureId) {
    // The flag outlives this routine on purpose: it is read by the Idle round that eventually
    // follows, even after a walk in between.
    m_newPictureOpened = true;
    platform::Log::Debug("PictureUnlockedState starts " + Name());
    platform::nav::NavAgent* agent = Agent();
    // The figure halts to show its surprise but keeps its path; Walk releases the agent again and
    // sets the destination anew.
    if (agent && agent->HasPath() && !agent->IsStopped()) agent->SetStopped(true);
    Trigger(kNewPicture);
    co_await platform::WaitSeconds{Pick(m_desc.PictureUnlockedAnimationTime, GetEngine().GetRandom())};
    platform::Log::Debug("PictureUnlockedState anim finished " + Name());

    VisitorPoint* point = CurrentPoint();
    const PictureItem* facing = point ? point->Picture() : nullptr;
    VisitorPoint* next = nullptr;
    // A figure already assigned to the new picture keeps its point. Others ask for one, and accept
    // a point at a different picture too, since the match is merely logged.
    if (!facing || facing->PictureId() != pictureId) {
        platform::Log::Debug("PictureUnlockedState my point is bad, request new" + Name());
        if (VisitorsController* controller = Controller()) next = controller->NextPoint(point, pictureId);
        if (next) {
            const PictureItem* nextPicture = next->Picture();
            const bool matching = nextPicture && nextPicture->PictureId() == pictureId;
            platform::Log::Debug("new point is " + next->Name() + ", picture matching is " + (matching ? "True" : "False"));
            SetPoint(next);
            co_return;
        }
        // Nowhere free: carry on with the point it has.
    }
    if (!point) co_return;
    const bool good = facing && facing->PictureId() == pictureId;
    // HasVisitor means the figure was standing at its point when interrupted, so it can idle
    // again. In another state, such as Reserved, it was still on its way and has to resume the
    // walk.
    if (point->State == VisitorPointState::HasVisitor) {
        if (good)
            platform::Log::Debug("PictureUnlockedState my point is good, stay in idle" + Name());
        co_await Idle();
    } else {
        if (good)
            platform::Log::Debug("PictureUnlockedState my point is good, walk to it" + Name());
        co_await Walk();
    }
}

}  // namespace meta::gallery
