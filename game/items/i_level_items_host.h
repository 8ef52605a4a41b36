#pragma once
// What the level items need of the level that initialises them: the squad they feed,
// the container and root they make pencils with and under, the colouring phase the
// pencil case waits for, and the reports of what was collected.

#include "game/controls/i_level_controls.h"

namespace platform {
class Transform;
namespace di {
class Container;
}
}  // namespace platform

namespace game {

class CoinLevelItem;
class ColoringManager;
class KeyLevelItem;
class PencilCaseItem;
class PencilRewardConfig;
namespace player {
class PlayerController;
}

class ILevelItemsHost {
public:
    virtual ~ILevelItemsHost() = default;

    // Null before the squad is spawned and after the level let it go.
    virtual player::PlayerController* Player() const = 0;
    // The container the level was made with; null before it was constructed.
    virtual platform::di::Container* Container() const = 0;
    // The level's root: pencils the items make are placed under it.
    virtual platform::Transform& RootTransform() = 0;

    // True from the finish until the colouring ends.
    virtual bool IsColoring() const = 0;
    // The level's colouring phase; null when it has none.
    virtual ColoringManager* GetColoringManager() const = 0;
    // The level as its panels reach it (the pencil-case offer's panel).
    virtual LevelControlsRef Controls() = 0;
    // The case the level offers at the end of the colouring.
    virtual void SetPencilCase(PencilCaseItem* pencilCase) = 0;

    // The squad crossed the finish (the finish trigger fires once).
    virtual void OnFinished() = 0;
    virtual void OnCoinCollected(CoinLevelItem& coin) = 0;
    virtual void OnKeyPartCollected(KeyLevelItem& key) = 0;
    virtual void OnBonusPencilCollected(const PencilRewardConfig& config) = 0;
};

}  // namespace game
