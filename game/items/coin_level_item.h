#pragma once
// A coin on the track: the first squad or flying pencil to touch it takes it once (scene
// and broken pencils do not); it shrinks away and is destroyed.

#include "game/items/level_item.h"
#include "platform/anim/animation_curve.h"

namespace platform::physics {
class Collider;
}

namespace game {

struct CoinLevelItemDesc {
    int MoneyCount = 5;
    platform::anim::AnimationCurve ScaleOnCollectCurve = platform::anim::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

class CoinLevelItem final : public LevelItem {
public:
    static constexpr float kCollectTime = 0.5f;

    CoinLevelItem() = default;
    explicit CoinLevelItem(CoinLevelItemDesc desc) : m_desc(std::move(desc)) {}

    void Init(QuelmoLevelInfo& levelInfo) override;
    int MoneyCount() const { return m_desc.MoneyCount; }
    bool IsCollected() const { return m_isCollected; }

protected:
    void OnTriggerEnter(platform::physics::Collider& other) override;

private:
    CoinLevelItemDesc m_desc;
    bool m_isCollected = false;
};

}  // namespace game
