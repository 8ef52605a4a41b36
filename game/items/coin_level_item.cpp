/*
 * Gathers pencil touches in m_touched as trigger messages arrive and settles them after the
 * physics step, when each pencil's state is final for that step. OnTriggerEnter filters and
 * queues, TakeIfTouched picks the taker, and Collect reports to the level and plays the shrink.
 */
#include "game/items/coin_level_item.h"

#include <utility>

#include "game/pencil/pencil.h"
#include "game/player/player_controller.h"
#include "game/pencil/pencil_layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tweens.h"

namespace game {

void CoinLevelItem::Init(ILevelItemsHost& levelInfo) {
    LevelItem::Init(levelInfo);
    m_isCollected = false;
    // Touches left from before the reset must not take the fresh coin.
    m_touched.clear();
}

void CoinLevelItem::Awake() {
    // The world subscribes to the physics step when it is made: make sure it is, so this
    // handler runs after the world has stepped and sent its messages.
    platform::Engine& engine = GetEngine();
    platform::physics::PhysicsWorld::Of(engine);
    m_physicsStep = engine.OnPhysicsStep.Connect([this](float) { TakeIfTouched(); });
}

void CoinLevelItem::OnDestroy() { m_touched.clear(); }

// Asked twice, at the touch and again after the step, because a pencil can break in between.
bool CoinLevelItem::CanTake(const pencil::Pencil& pencil) {
    const auto state = pencil.CurrentState();
    return state != pencil::Pencil::State::LevelItem && state != pencil::Pencil::State::Broken;
}

void CoinLevelItem::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.IsTrigger || m_isCollected || !m_levelInfo) return;
    platform::GameObject& object = other.GetGameObject();
    if (!object.CompareTag(pencil::PencilLayers::PencilTag)) return;
    // The tagged collider may sit on a child object, so the pencil is looked for up the hierarchy.
    auto* p = object.GetComponentInParent<pencil::Pencil>(true);
    if (!p || !CanTake(*p)) return;
    m_touched.emplace_back(*p);
}

void CoinLevelItem::TakeIfTouched() {
    if (m_touched.empty()) return;
    // Empties the queue before anything else happens, so no touch carries over to the next step
    // and the loop runs over a list that nothing else changes.
    const auto touched = std::exchange(m_touched, {});
    if (m_isCollected || !m_levelInfo) return;
    for (const auto& ref : touched) {
        const pencil::Pencil* p = ref.Get();
        if (p && CanTake(*p)) {
            Collect();
            return;
        }
    }
}

void CoinLevelItem::Collect() {
    // Set first, because the coin stays in the scene for the half-second shrink and further
    // touches must not count.
    m_isCollected = true;
    m_levelInfo->OnCoinCollected(*this);
    const auto curve = m_desc.ScaleOnCollectCurve;
    // The callbacks hold a handle and a copy of the curve, not this component. If the coin is
    // destroyed early, the handle gives null and nothing is destroyed twice.
    platform::Handle<platform::GameObject> self = GetGameObject().GetHandle();
    platform::Engine* engine = &GetEngine();
    platform::tween::Scale(GetTransform(), 0.0f, kCollectTime)
        ->SetEase([curve](float t) { return curve.Evaluate(t); })
        .OnComplete([self, engine] {
            if (platform::GameObject* go = self.Get()) engine->Destroy(*go);
        });
}

}  // namespace game
