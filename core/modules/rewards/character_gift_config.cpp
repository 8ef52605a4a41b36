#include "core/modules/rewards/character_gift_config.h"

namespace core {

std::shared_ptr<IItem> CharacterGiftConfig::GetRewardItem() const {
    // A document may say "m_item": null; the gift is still a character.
    auto item = m_item ? std::make_shared<CharacterItem>(*m_item) : std::make_shared<CharacterItem>();
    item->SetId(Id());
    item->SetValue(1.0);
    return item;
}

}  // namespace core
