#pragma once
// The base of the small components of a level template that the level root initialises
// at the start of a level and de-initialises when the level ends: coin, key part, epic
// pencil, finish trigger, pencil case, and the colour item of every scene pencil.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace game {

class QuelmoLevelInfo;

class LevelItem : public platform::Component {
public:
    virtual void Init(QuelmoLevelInfo& levelInfo) { m_levelInfo = &levelInfo; }
    // Hides the item and forgets the level.
    virtual void DeInitialize() {
        GetGameObject().SetActive(false);
        m_levelInfo = nullptr;
    }
    QuelmoLevelInfo* LevelInfo() const { return m_levelInfo; }

protected:
    QuelmoLevelInfo* m_levelInfo = nullptr;
};

}  // namespace game
