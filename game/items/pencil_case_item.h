#pragma once
// The pencil case beside the picture: tapped during the colouring (or offered at its
// end) it opens for a rewarded video and hands its pencils to the squad or the gun.

#include <functional>

#include "game/items/level_item.h"

namespace game {

class PencilCaseItem : public LevelItem {
public:
    enum class PencilsReceiver { Player = 0, PencilsGun = 1 };

    void Init(QuelmoLevelInfo& levelInfo) override;
    bool IsOpened() const { return m_isOpened; }
    void PanelShow();
    void PanelHide();
    void Open(PencilsReceiver receiver, std::function<void()> onComplete);

protected:
    bool m_isOpened = false;
};

}  // namespace game
