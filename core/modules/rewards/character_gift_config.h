#pragma once
// A character as a gift: the config carries the character item it grants.
//
// JSON (embedded where a config names a RewardConfig):
//   {"$type": "Modules.Rewards.CharacterGiftConfig", "m_name": "robot",
//    "m_item": {"IsEquipable": true}}

#include <memory>

#include "core/modules/rewards/reward_config.h"
#include "core/modules/user/items.h"

namespace core {

// An owned character; one is equipped at a time.
class CharacterItem final : public Item {
public:
    CharacterItem() : Item(true) {}
    std::shared_ptr<IItem> Clone() const override { return std::make_shared<CharacterItem>(*this); }
    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
    }
};

class CharacterGiftConfig final : public RewardConfig {
public:
    // A copy of the carried item with the config's id and amount 1: the user keeps what
    // it is given, so two grants (or a grant and the config) never share one object.
    std::shared_ptr<IItem> GetRewardItem() const override;

    const std::shared_ptr<CharacterItem>& Character() const { return m_item; }
    void SetCharacter(std::shared_ptr<CharacterItem> item) { m_item = std::move(item); }

    template <class V>
    void Visit(V& v) {
        RewardConfig::Visit(v);
        v("m_item", m_item);
    }

private:
    std::shared_ptr<CharacterItem> m_item = std::make_shared<CharacterItem>();
};

}  // namespace core
