#pragma once
// The finish line: once the squad's world z passes the trigger's, the level is told
// (once) and the trigger switches itself off.

#include "game/items/level_item.h"

namespace game {

class FinishTrigger final : public LevelItem {
public:
    bool HasFired() const { return m_fired; }

protected:
    void Update() override;

private:
    bool m_fired = false;
};

}  // namespace game
