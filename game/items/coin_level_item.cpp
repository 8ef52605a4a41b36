#include "game/items/coin_level_item.h"

#include "game/level/quelmo_level_info.h"
#include "game/pencil/pencil.h"
#include "game/player/player_controller.h"
#include "game/pencil/pencil_layers.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"

namespace game {

void CoinLevelItem::Init(QuelmoLevelInfo& levelInfo) {
    LevelItem::Init(levelInfo);
    m_isCollected = false;
}

void CoinLevelItem::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.IsTrigger || m_isCollected || !m_levelInfo) return;
    platform::GameObject& object = other.GetGameObject();
    if (!object.CompareTag(pencil::PencilLayers::PencilTag)) return;
    auto* p = object.GetComponentInParent<pencil::Pencil>(true);
    if (!p) return;
    const auto state = p->CurrentState();
    if (state == pencil::Pencil::State::LevelItem || state == pencil::Pencil::State::Broken) return;
    m_isCollected = true;
    m_levelInfo->OnCoinCollected(*this);
    const auto curve = m_desc.ScaleOnCollectCurve;
    platform::Handle<platform::GameObject> self = GetGameObject().GetHandle();
    platform::Engine* engine = &GetEngine();
    platform::tween::Scale(GetTransform(), 0.0f, kCollectTime)
        ->SetEase([curve](float t) { return curve.Evaluate(t); })
        .OnComplete([self, engine] {
            if (platform::GameObject* go = self.Get()) engine->Destroy(*go);
        });
}

}  // namespace game
