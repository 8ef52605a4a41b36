#pragma once
// The base of the small components of a level template that the level root initialises
// at the start of a level and de-initialises when the level ends: coin, key part, epic
// pencil, finish trigger, pencil case, and the colour item of every scene pencil.
// Items reach the level only as ILevelItemsHost.

#include "game/items/i_level_items_host.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace game {

class LevelItem : public platform::Component {
public:
    virtual void Init(ILevelItemsHost& levelInfo) { m_levelInfo = &levelInfo; }
    // Hides the item and forgets the level.
    virtual void DeInitialize() {
        GetGameObject().SetActive(false);
        m_levelInfo = nullptr;
    }
    ILevelItemsHost* LevelInfo() const { return m_levelInfo; }

protected:
    ILevelItemsHost* m_levelInfo = nullptr;
};

}  // namespace game
