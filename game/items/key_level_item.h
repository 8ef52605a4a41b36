#pragma once
// A key part on the track. The part shown is the next one the player needs (none while
// a key is held); a pencil touching it collects it: "max_key_parts" parts make a key.

#include <vector>

#include "core/ui/injectable_component.h"
#include "game/items/level_item.h"
#include "platform/engine/ref.h"

namespace core {
class IAnalytics;
}
namespace platform::physics {
class Collider;
}

namespace game {

class CommonGameConfig;
class GameDataModel;

class KeyLevelItem final : public LevelItem, public core::IInjectableComponent {
public:
    // One object per key part, in the order they are collected.
    void SetParts(std::vector<platform::GameObject*> parts);
    void Construct(platform::di::Container& container) override;

    void Init(ILevelItemsHost& levelInfo) override;
    bool IsCollected() const { return m_isCollected; }
    // The index of the part object shown, or -1.
    int ShownPart() const;
    // The parts that make a key: "max_key_parts", clamped to the authored parts.
    int MaxKeyParts() const;
    // A pencil touched the item.
    void Collect();

protected:
    void OnTriggerEnter(platform::physics::Collider& other) override;

private:
    std::vector<platform::Handle<platform::GameObject>> m_parts;
    GameDataModel* m_gameData = nullptr;
    CommonGameConfig* m_config = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    bool m_isCollected = false;
};

}  // namespace game
