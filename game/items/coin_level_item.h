#pragma once
// A coin on the track: the first squad or flying pencil to touch it takes it once (scene
// and broken pencils do not); it shrinks away and is destroyed. The touches of a physics
// step are weighed once the step's messages are all in, so a pencil that breaks in the
// step it meets the coin leaves it, whichever message comes first.

#include <utility>
#include <vector>

#include "game/items/level_item.h"
#include "platform/anim/animation_curve.h"
#include "platform/common/subscription.h"
#include "platform/engine/ref.h"
#include "platform/signal/signal.h"

namespace platform::physics {
class Collider;
}

namespace game {

namespace pencil {
class Pencil;
}

struct CoinLevelItemDesc {
    int MoneyCount = 5;
    platform::anim::AnimationCurve ScaleOnCollectCurve = platform::anim::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

class CoinLevelItem final : public LevelItem {
public:
    static constexpr float kCollectTime = 0.5f;

    explicit CoinLevelItem(CoinLevelItemDesc desc = {}) : m_desc(std::move(desc)) {}
    const CoinLevelItemDesc& Desc() const { return m_desc; }

    void Init(ILevelItemsHost& levelInfo) override;
    int MoneyCount() const { return m_desc.MoneyCount; }
    bool IsCollected() const { return m_isCollected; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::physics::Collider& other) override;

private:
    static bool CanTake(const pencil::Pencil& pencil);
    // At the end of each physics step: the first touching pencil still able to take it does.
    void TakeIfTouched();
    void Collect();

    CoinLevelItemDesc m_desc;
    bool m_isCollected = false;
    std::vector<platform::Ref<pencil::Pencil>> m_touched;
    platform::Subscription m_physicsStep;
};

}  // namespace game
