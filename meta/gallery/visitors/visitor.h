#pragma once
// One figure of a room's crowd: stands at a point facing its picture, idles, shows a
// reaction over its head, walks to another free point; a reveal interrupts it with a
// surprise and sends it to the new picture. One behaviour runs at a time.

#include <string>

#include "game/utils/min_max_float.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class GameObject;
namespace anim {
class Animator;
}
namespace nav {
class NavAgent;
}
}  // namespace platform

namespace meta {
class PictureItem;
}

namespace meta::gallery {

class VisitorPoint;
class VisitorsController;

struct VisitorDesc {
    game::MinMaxFloat IdleTimeBeforeBubble;
    game::MinMaxFloat BubbleLifetime;
    game::MinMaxFloat IdleTimeAfterBubble;
    game::MinMaxFloat PictureUnlockedAnimationTime;
    int IdleAnimationsCount = 1;
    int WalkAnimationsCount = 1;
    // A walk that has not arrived by then gives up its point and picks another.
    float WalkTimeout = 20.0f;
};

class Visitor : public platform::Component {
public:
    // Animator parameters.
    static constexpr const char* kWalk = "Walk";
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kNewPicture = "NewPicture";
    static constexpr const char* kWalkType = "WalkType";
    static constexpr const char* kIdleType = "IdleType";
    static constexpr float kArriveDistance = 0.2f;
    static constexpr float kTurnSeconds = 0.3f;

    explicit Visitor(VisitorDesc desc = {}) : m_desc(desc) {}
    const VisitorDesc& Desc() const { return m_desc; }

    void SetParts(platform::anim::Animator* animator, platform::nav::NavAgent* agent, platform::GameObject* headTag);

    void Init(VisitorsController& controller);
    void DeInit() {}
    void SetPoint(VisitorPoint* point);
    void PictureUnlocked(const PictureItem& picture);

    VisitorPoint* CurrentPoint() const;
    bool IsWalking() const { return m_walking; }
    platform::nav::NavAgent* Agent() const;
    platform::GameObject* HeadTag() const;
    const std::string& Name() const;

private:
    void Run(platform::Routine routine);
    void Trigger(const char* name);
    void SetInt(const char* name, int value);
    void TurnNow();
    platform::Routine Walk();
    platform::Routine Turn();
    platform::Routine Idle();
    platform::Routine Reveal(int pictureId);
    VisitorsController* Controller() const;

    VisitorDesc m_desc;
    platform::Ref<platform::anim::Animator> m_animator;
    platform::Ref<platform::nav::NavAgent> m_navMeshAgent;
    platform::Handle<platform::GameObject> m_headTag;
    platform::Ref<VisitorsController> m_visitorsController;
    platform::Ref<VisitorPoint> m_currentPoint;
    bool m_newPictureOpened = false;
    bool m_walking = false;
};

}  // namespace meta::gallery
